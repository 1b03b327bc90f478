// The main window's tray icon callback and tray menu.
#include "console/TfrmPrincipal.h"
#include "console/TrayMenuImages.h"
#include "platform/shell/CursorPosition.h"

namespace vc::console {

using namespace vc::platform;

void TfrmPrincipal::ConnectTrayEvents() {
  TimerPopup->SetOnTimer([this](TObject* sender) { TimerPopupTimer(sender); });
  PopupTrayIcon->OnPopup = [this](TObject* sender) { PopupTrayIconPopup(sender); };
  MenuOcultar_Restaurar->OnClick = [this](TObject* sender) { MenuOcultar_RestaurarClick(sender); };
  Fechar1->OnClick = [this](TObject* sender) { Fechar1Click(sender); };
}

// A left press shows or hides the window at once; a right press opens the
// tray menu a moment later (a second press meanwhile changes nothing).
void TfrmPrincipal::WMTrayIcon(TMessage& Message) {
  if (Message.LParam == WM_LBUTTONDOWN) {
    if (Visible())
      Hide();
    else
      ShowInFront();
  } else if (Message.LParam == WM_RBUTTONDOWN) {
    TimerPopup->SetEnabled(true);
  }
}

void TfrmPrincipal::TimerPopupTimer(TObject*) {
  TimerPopup->SetEnabled(false);
  POINT cursor;
  GetCursorPos(&cursor);
  PopupTrayIcon->Popup(cursor.x, cursor.y);
}

void TfrmPrincipal::PopupTrayIconPopup(TObject*) {
  const bool shown = Visible();
  MenuOcultar_Restaurar->SetCaption((shown ? lblOcultar : lblRestaurar)->Caption());
  MenuOcultar_Restaurar->SetImageIndex(shown ? kHideImage : kRestoreImage);
}

void TfrmPrincipal::MenuOcultar_RestaurarClick(TObject*) {
  if (Visible())
    BOcultarClick(this);
  else
    ShowInFront();
}

void TfrmPrincipal::Fechar1Click(TObject*) { BSairClick(this); }

void TfrmPrincipal::ShowInFront() {
  Show();
  BringToFront();
}

}  // namespace vc::console
