#pragma once
// The pictures of the tray menu's image list `ListaImagemTray`, by index.
namespace vc::console {

enum TrayMenuImage : int {
  kCloseImage = 0,
  kHideImage = 1,
  kRestoreImage = 2,
  kStartImage = 3,
  kStopImage = 4,
};

}  // namespace vc::console
