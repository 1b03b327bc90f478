#pragma once
#include <functional>

class QObject;
class QWidget;

namespace vc::platform {

// Runs `action` once from the event loop after `window` has first been drawn
// (at the next turn of the loop when it already has been): for work that must
// not delay the first window. Nothing runs once `context` is gone.
void RunAfterFirstDraw(QWidget* window, QObject* context, std::function<void()> action);

}  // namespace vc::platform
