/*
 * Maps system-style message box flags to a QMessageBox and the pressed button back to a system
 * answer, unless a hook installed by SetMessageBoxHook answers first. The low four flag bits
 * choose the button set and the next four the icon; unknown values fall back to a lone OK button
 * and no icon.
 */
#include "platform/component/MessageBox.h"

#include <QMessageBox>

namespace vc::platform {
namespace {

// A function-local static, so the hook exists before the first call and is shared by both
// functions below.
TMessageBoxHook& CurrentHook() {
  static TMessageBoxHook hook;
  return hook;
}

QMessageBox::Icon IconOf(unsigned icon) {
  switch (icon) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

struct ButtonAnswer {
  QMessageBox::StandardButton button;
  int answer;
};

// Order matters: the first entry becomes the default button, and a trailing Cancel becomes the
// escape button.
std::vector<ButtonAnswer> ButtonsOf(unsigned buttons) {
  switch (buttons) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
      return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
      return {{QMessageBox::Ok, IDOK}};
  }
}

}  // namespace

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
  TMessageBoxHook previous = std::move(CurrentHook());
  CurrentHook() = std::move(hook);
  return previous;
}

int ShowMessageBox(const TMessageBoxRequest& request) {
  if (CurrentHook()) return CurrentHook()(request);
  QMessageBox box(IconOf(request.Icon()), request.Caption, request.Text);
  box.setWindowModality(Qt::ApplicationModal);
  const std::vector<ButtonAnswer> buttons = ButtonsOf(request.Buttons());
  for (const ButtonAnswer& b : buttons) box.addButton(b.button);
  box.setDefaultButton(buttons.front().button);
  // Closing the box with Esc or the close button answers like the system does.
  const bool canCancel = buttons.size() > 1 && buttons.back().answer == IDCANCEL;
  if (canCancel) box.setEscapeButton(buttons.back().button);
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const ButtonAnswer& b : buttons)
    if (b.button == pressed) return b.answer;
  // Fallback when the result matches no listed button: IDCANCEL for a set ending in Cancel,
  // otherwise the first button's answer.
  return canCancel ? IDCANCEL : buttons.front().answer;
}

}  // namespace vc::platform
