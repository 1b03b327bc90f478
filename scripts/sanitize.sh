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
# The run has a network namespace of its own (when unshare may make one), so the
# fixed loopback ports the end-to-end tests serve on never meet another run's.
# VC_TEST_TIME_SCALE stretches the tests' deadlines for the sanitizers' slowdown.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VC_SANITIZE_PRIVATE_NETWORK:-}" ]; then
  ./scripts/install-deps.sh
  if unshare -n true 2>/dev/null; then
    export VC_SANITIZE_PRIVATE_NETWORK=1
    exec unshare -n bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
  fi
  echo "no private network namespace here: the fixed test ports are shared with other runs" >&2
fi
jobs="${JOBS:-3}"
supp="$PWD/scripts/sanitizers"
kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(asan tsan)

build_and_test() {
  local dir="$1" flags="$2" options="$3"
  shift 3
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $options \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
  nice -n 5 cmake --build "$dir" -j "$jobs"
  QT_QPA_PLATFORM=offscreen nice -n 5 xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$dir" --output-on-failure --timeout 1500 -j "$jobs" "$@"
}

# The encoder's rate over each window and the spacing of its pictures hold only
# while it keeps up with the clock: slowed down, it leaves pictures out and the
# figures drop below the profile's. The plain suite measures them; the
# sanitizer builds leave them out (the pacer's own decisions run in both).
real_time_figures='EncoderRateTest\.|EncoderPacingTest\.'

for kind in "${kinds[@]}"; do
  case "$kind" in
    asan)
      # QtWebEngine, which any test that shows a page loads, deletes one of its own
      # objects through a pointer of another size; that one check is off.
      export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:new_delete_type_mismatch=0"
      export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
      export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
      export VC_TEST_TIME_SCALE=5
      build_and_test build-asan "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" "" \
        -E "$real_time_figures"
      ;;
    tsan)
      # The libraries are not instrumented: their own memory accesses go unwatched,
      # and the order GLib's locks and Qt's queued calls give is made visible
      # (VISTACAST_THREAD_SANITIZER).
      export TSAN_OPTIONS="suppressions=$supp/tsan.supp:ignore_noninstrumented_modules=1:second_deadlock_stack=1:print_suppressions=0"
      export VC_TEST_TIME_SCALE=10
      # ThreadSanitizer's runtime (clang 14) aborts a process after it forks or
      # clones a child (CHECK in tsan_rtl.cpp): the crash test forks its savers, and
      # the sound tests start a private sound server through QProcess. The ASan
      # build runs them; the saver is single-threaded anyway.
      build_and_test build-tsan "-fsanitize=thread -fno-omit-frame-pointer" -DVISTACAST_THREAD_SANITIZER=ON \
        -E "^(SettingsCrash\\.|SystemCaptureHardwareTest\\.|SystemSoundSources\\.|CaptureSound\\.|StartupTest\\.TheMediaLibraryWaits)|$real_time_figures"
      ;;
    *)
      echo "unknown sanitizer build: $kind (asan or tsan)" >&2
      exit 2
      ;;
  esac
done
