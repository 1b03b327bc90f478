#pragma once
// Message boxes as the system shows them: text, caption, one icon and a set of
// buttons chosen by flags; the answer is the pressed button's identifier.
// Tests install a hook that answers in place of a person.
#include <functional>

#include "platform/core/Text.h"

namespace vc::platform {

enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_ICONERROR = 0x10,
  MB_ICONSTOP = MB_ICONERROR,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONEXCLAMATION = MB_ICONWARNING,
  MB_ICONINFORMATION = 0x40,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDRETRY = 4, IDYES = 6, IDNO = 7 };

struct TMessageBoxRequest {
  UnicodeString Text;
  UnicodeString Caption;
  unsigned Flags = MB_OK;

  unsigned Buttons() const { return Flags & 0xF; }
  unsigned Icon() const { return Flags & 0xF0; }
};

using TMessageBoxHook = std::function<int(const TMessageBoxRequest& request)>;

// Replaces the box by a hook (tests); returns the hook it replaced. An empty
// hook shows real boxes again.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);

// Shows a box modal for the whole application (timers keep firing meanwhile)
// and returns the button pressed.
int ShowMessageBox(const TMessageBoxRequest& request);

}  // namespace vc::platform
