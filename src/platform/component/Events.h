#pragma once
// Event handler types: plain callables that a window assigns to a component's
// event (OnClick, OnTimer, OnChange...).
#include <functional>

namespace vc::platform {

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace vc::platform
