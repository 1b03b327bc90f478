#include "platform/core/ThreadArenas.h"

#include <malloc.h>

namespace vc::platform {
namespace {
// Far above the threads the program runs at once (the media pipelines' and the
// web engine's); an arena costs only address space until its thread allocates.
constexpr int kArenaLimit = 1024;
}  // namespace

void GiveEveryThreadItsOwnArena() {
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, kArenaLimit);
#endif
}

}  // namespace vc::platform
