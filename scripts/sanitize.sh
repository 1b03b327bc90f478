#!/usr/bin/env bash
# Builds the whole test suite under AddressSanitizer with UndefinedBehaviorSanitizer
# (build-asan/) and under ThreadSanitizer (build-tsan/), each with clang, and runs it.
# Any sanitizer report fails the run. Heavy (several times the plain suite), so CI
# does not run it: run it by hand before a change to threads, lifetimes or memory
# handling lands.
#   scripts/sanitize.sh            both builds
#   scripts/sanitize.sh tsan       one of them (asan or tsan)
# JOBS (default 3) bounds build and test parallelism on a shared machine.
# Every suppression, with its reason, is in scripts/sanitizers/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="${JOBS:-3}"
supp="$PWD/scripts/sanitizers"
kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(asan tsan)

build_and_test() {
  local dir="$1" flags="$2"
  shift 2
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
  nice -n 5 cmake --build "$dir" -j "$jobs"
  QT_QPA_PLATFORM=offscreen nice -n 5 xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$dir" --output-on-failure --timeout 1500 -j "$jobs" "$@"
}

for kind in "${kinds[@]}"; do
  case "$kind" in
    asan)
      export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
      export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
      export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
      build_and_test build-asan "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
      ;;
    tsan)
      export TSAN_OPTIONS="suppressions=$supp/tsan.supp:second_deadlock_stack=1:print_suppressions=0"
      # The crash test kills forked savers mid-write, which aborts ThreadSanitizer's
      # own runtime (CHECK in tsan_rtl.cpp); the saver is single-threaded anyway.
      build_and_test build-tsan "-fsanitize=thread -fno-omit-frame-pointer" -E '^SettingsCrash\.'
      ;;
    *)
      echo "unknown sanitizer build: $kind (asan or tsan)" >&2
      exit 2
      ;;
  esac
done
