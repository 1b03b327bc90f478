#include "platform/core/ThreadArenas.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace vc::platform {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kLibraryAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kLibraryAllocator = false;
#else
constexpr bool kLibraryAllocator = true;
#endif
#else
constexpr bool kLibraryAllocator = true;
#endif

// The arenas the C library reports, one "<heap nr=" element each.
int ArenaCount() {
  char* text = nullptr;
  size_t size = 0;
  FILE* report = open_memstream(&text, &size);
  malloc_info(0, report);
  std::fclose(report);
  int count = 0;
  for (std::string rest(text, size); rest.find("<heap nr=") != std::string::npos; ++count)
    rest.erase(0, rest.find("<heap nr=") + 1);
  std::free(text);
  return count;
}

TEST(ThreadArenas, ThreadsBeyondTheLibrarysOwnLimitEachKeepAnArena) {
  if (!kLibraryAllocator) GTEST_SKIP() << "a sanitizer's allocator stands in for the C library's";
  GiveEveryThreadItsOwnArena();
  // The library's own limit is eight arenas a processor.
  const int threads = 8 * static_cast<int>(std::thread::hardware_concurrency()) + 8;
  std::barrier allHoldMemory(threads + 1);
  std::barrier counted(threads + 1);
  std::vector<std::thread> running;
  for (int i = 0; i < threads; ++i)
    running.emplace_back([&] {
      // Written through, so that the allocation cannot be left out.
      auto* held = static_cast<volatile char*>(std::malloc(1024));
      held[0] = 1;
      allHoldMemory.arrive_and_wait();
      counted.arrive_and_wait();
      std::free(const_cast<char*>(held));
    });
  allHoldMemory.arrive_and_wait();
  const int arenas = ArenaCount();
  counted.arrive_and_wait();
  for (std::thread& thread : running) thread.join();
  EXPECT_GE(arenas, threads + 1);  // the main thread's and one for each other
}

}  // namespace
}  // namespace vc::platform
