#pragma once
// A refusal: the warning box with a message label's caption and ".", the
// focus on the control to correct when it can take it, then the silent abort.
namespace vc::platform {
class TLabel;
class TWinControl;
}  // namespace vc::platform

namespace vc::console {

[[noreturn]] void Refuse(const platform::TLabel& message, platform::TWinControl* focus = nullptr);

}  // namespace vc::console
