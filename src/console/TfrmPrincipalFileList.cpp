// The main window's handlers of the file list editor: its five buttons, the
// table's events, the path column's browse button and the state reports.
#include "console/FileListEditor.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using platform::TDataSet;
using platform::TObject;

// The dataset events frame each edit. BeforeInsert and BeforeEdit turn in-place editing on, and
// AfterPost and AfterCancel turn it off. BeforePost and BeforeDelete run the row check and the
// delete confirmation.
void TfrmPrincipal::ConnectFileListEvents() {
  BNovoArquivo->OnClick = [this](TObject* sender) { BNovoArquivoClick(sender); };
  BAlterarArquivo->OnClick = [this](TObject* sender) { BAlterarArquivoClick(sender); };
  BSalvarArquivo->OnClick = [this](TObject* sender) { BSalvarArquivoClick(sender); };
  BCancelarArquivo->OnClick = [this](TObject* sender) { BCancelarArquivoClick(sender); };
  BExcluirArquivo->OnClick = [this](TObject* sender) { BExcluirArquivoClick(sender); };
  cdsArquivos->BeforeInsert = [this](TDataSet* dataSet) { cdsArquivosBeforeInsert(dataSet); };
  cdsArquivos->BeforeEdit = [this](TDataSet* dataSet) { cdsArquivosBeforeEdit(dataSet); };
  cdsArquivos->AfterPost = [this](TDataSet* dataSet) { cdsArquivosAfterPost(dataSet); };
  cdsArquivos->AfterCancel = [this](TDataSet* dataSet) { cdsArquivosAfterCancel(dataSet); };
  cdsArquivos->BeforeDelete = [this](TDataSet* dataSet) { cdsArquivosBeforeDelete(dataSet); };
  cdsArquivos->BeforePost = [this](TDataSet* dataSet) { cdsArquivosBeforePost(dataSet); };
  grdCadArquivosDadosArquivo->Properties()->OnButtonClick = [this](TObject* sender, int button) {
    grdCadArquivosDadosArquivoPropertiesButtonClick(sender, button);
  };
  dtsArquivos->OnStateChange = [this](TObject* sender) { dtsArquivosStateChange(sender); };
}

void TfrmPrincipal::BNovoArquivoClick(TObject*) { file_list_editor::NewRow(*this); }

void TfrmPrincipal::BAlterarArquivoClick(TObject*) { file_list_editor::EditRow(*this); }

// Save, cancel and delete go straight to the dataset, so they pass through the events wired above.
// For example, Post runs CheckRow first and then turns in-place editing off.
void TfrmPrincipal::BSalvarArquivoClick(TObject*) { cdsArquivos->Post(); }

void TfrmPrincipal::BCancelarArquivoClick(TObject*) { cdsArquivos->Cancel(); }

void TfrmPrincipal::BExcluirArquivoClick(TObject*) { cdsArquivos->Delete(); }

// Insert and edit both switch in-place editing on before the dataset changes state.
void TfrmPrincipal::cdsArquivosBeforeInsert(TDataSet*) { file_list_editor::SetInPlaceEditing(*this, true); }

void TfrmPrincipal::cdsArquivosBeforeEdit(TDataSet*) { file_list_editor::SetInPlaceEditing(*this, true); }

// Editing is switched off only after a post or a cancel completes, so it stays on while
// BeforePost's check runs.
void TfrmPrincipal::cdsArquivosAfterPost(TDataSet*) { file_list_editor::SetInPlaceEditing(*this, false); }

void TfrmPrincipal::cdsArquivosAfterCancel(TDataSet*) { file_list_editor::SetInPlaceEditing(*this, false); }

// Runs before the row is removed, whether the delete came from the Excluir button or elsewhere.
void TfrmPrincipal::cdsArquivosBeforeDelete(TDataSet*) { file_list_editor::ConfirmDelete(*this); }

void TfrmPrincipal::cdsArquivosBeforePost(TDataSet*) { file_list_editor::CheckRow(*this); }

// The button index is ignored, so any button of the path column opens the file browse.
void TfrmPrincipal::grdCadArquivosDadosArquivoPropertiesButtonClick(TObject*, int) {
  file_list_editor::BrowseForFile(*this);
}

// Every state change of the data source (browse, insert, edit) re-evaluates which editor buttons
// are enabled.
void TfrmPrincipal::dtsArquivosStateChange(TObject*) { file_list_editor::EnableButtons(*this); }

}  // namespace vc::console
