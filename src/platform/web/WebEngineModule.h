#pragma once
// Loads the web engine module (once per process) and makes engine pages.
#include "platform/web/WebEnginePage.h"

namespace vc::platform {

// A new engine page inside `parent`, or none when the module cannot be
// loaded (the reason goes to the Qt log).
WebEnginePage* CreateWebEnginePage(QWidget* parent, WebEngineHost* host);

}  // namespace vc::platform
