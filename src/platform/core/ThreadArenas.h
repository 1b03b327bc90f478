#pragma once

namespace vc::platform {

// Lets every thread keep an allocation arena of its own. Past eight threads a
// processor the C library has new threads share the arenas there are, the
// user-interface thread's among them; a streaming thread that is preempted
// while it holds that arena's lock then stalls the window (tens of
// milliseconds on a busy machine). To be called first in main, before any
// other thread allocates: the library takes its arena limit once, when the
// first other thread needs an arena, and heeds no later one.
void GiveEveryThreadItsOwnArena();

}  // namespace vc::platform
