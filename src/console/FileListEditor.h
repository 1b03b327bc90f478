#pragma once
// The editor of the file list in the settings panel: a grid over the table of
// video file paths with the buttons Novo, Alterar, Salvar, Cancelar and
// Excluir, the path column's browse button, the question before a row goes
// and the check of a row before it is stored. The question and the check
// hold only while the settings are loaded, so the settings loader's own
// rebuild of the list passes unasked and unchecked.
namespace vc::console {

class TfrmPrincipal;

namespace file_list_editor {

// The grid edits in place and selects single cells exactly while a row is
// being inserted or edited.
void SetInPlaceEditing(TfrmPrincipal& window, bool editing);

// Salvar and Cancelar while a row is pending, Novo, Alterar and Excluir otherwise.
void EnableButtons(TfrmPrincipal& window);

// Novo: a new empty row at the end. Alterar: the current row into editing
// (a new row on an empty list). Both hand the focus to the grid.
void NewRow(TfrmPrincipal& window);
void EditRow(TfrmPrincipal& window);

// Asks before a row is deleted; "No" ends the deletion with the silent abort.
void ConfirmDelete(TfrmPrincipal& window);

// Refuses a blank path, then a path that names no file (a folder does not
// count), each with its warning and the silent abort; the row stays pending
// with the operator's text. A stored path is kept exactly as typed.
void CheckRow(TfrmPrincipal& window);

// While a row is pending: the open-file dialog, starting in the folder of the
// path typed so far when that folder exists; a picked file becomes the path.
void BrowseForFile(TfrmPrincipal& window);

}  // namespace file_list_editor
}  // namespace vc::console
