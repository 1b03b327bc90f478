/*
 * Handlers for the file list grid, each reaching the table and its controls through the window.
 * Button states follow the state of dtsArquivos. ConfirmDelete and CheckRow stop the pending
 * delete or post through Abort or Refuse, and both pass silently while FSettingsLoaded is false.
 */
#include "console/FileListEditor.h"

#include <QDir>

#include "console/FilePathRules.h"
#include "console/ProgramMessageBox.h"
#include "console/Refusal.h"
#include "console/TfrmPrincipal.h"

namespace vc::console::file_list_editor {
namespace {

using namespace vc::platform;

// Only insert and edit count as a row being typed; dsSetKey counts as pending only for the
// buttons.
bool Editing(TDataSetState state) { return state == dsEdit || state == dsInsert; }

void FocusGrid(TfrmPrincipal& window) {
  // The grid is focused only when it can take the focus, for example not while its panel is
  // hidden.
  if (window.grdCadArquivos->CanFocus()) window.grdCadArquivos->SetFocus();
}

}  // namespace

void SetInPlaceEditing(TfrmPrincipal& window, bool editing) {
  window.grdCadArquivosDados->SetEditing(editing);
  window.grdCadArquivosDados->SetCellSelect(editing);
}

void EnableButtons(TfrmPrincipal& window) {
  const TDataSetState state = window.dtsArquivos->State();
  const bool pending = Editing(state) || state == dsSetKey;
  window.BSalvarArquivo->SetEnabled(pending);
  window.BCancelarArquivo->SetEnabled(pending);
  window.BNovoArquivo->SetEnabled(!pending);
  window.BAlterarArquivo->SetEnabled(!pending);
  window.BExcluirArquivo->SetEnabled(!pending);
}

void NewRow(TfrmPrincipal& window) {
  window.cdsArquivos->Append();
  FocusGrid(window);
}

void EditRow(TfrmPrincipal& window) {
  window.cdsArquivos->Edit();
  FocusGrid(window);
}

void ConfirmDelete(TfrmPrincipal& window) {
  if (!window.FSettingsLoaded) return;
  // Any answer but Yes aborts the deletion.
  if (ProgramMessageBox(window.lblDesejaRealmenteExcluirEsseArquivo->Caption(), MB_YESNO | MB_ICONQUESTION) != IDYES)
    Abort();
}

void CheckRow(TfrmPrincipal& window) {
  if (!window.FSettingsLoaded) return;
  const UnicodeString path = window.cdsArquivosEndereco->AsString();
  // Refuse ends the check, so a blank path gets only its own warning and never reaches the file
  // test.
  if (IsBlankPath(path)) Refuse(*window.lblEnderecoArquivoDeveSerInformado);
  if (!NamesExistingFile(path)) Refuse(*window.lblEnderecoArquivoInformadoInvalido);
}

void BrowseForFile(TfrmPrincipal& window) {
  // Outside insert or edit there is no pending row whose path could take the pick.
  if (!Editing(window.cdsArquivos->State())) return;
  TOpenDialog& dialog = *window.dlgAbrirArquivo;
  // Without an existing folder the dialog keeps the one an earlier browse gave it.
  const UnicodeString folder = FolderPart(window.cdsArquivosEndereco->AsString());
  // For "C:\videos\a.mp4" the dialog starts in "C:\videos\" if that folder exists.
  if (!folder.isEmpty() && QDir(folder).exists()) dialog.SetInitialDir(folder);
  // A cancelled dialog leaves the typed path as it was.
  if (dialog.Execute()) window.cdsArquivosEndereco->SetAsString(dialog.FileName());
}

}  // namespace vc::console::file_list_editor
