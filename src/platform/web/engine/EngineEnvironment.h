#pragma once

namespace vc::platform::web_engine {

// Readies the process for the engine; call before its first page.
void PrepareEngineEnvironment();

}  // namespace vc::platform::web_engine
