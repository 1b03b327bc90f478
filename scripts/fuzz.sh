#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a
# bounded time (FUZZ_SECONDS, default 60). A crash, leak or sanitizer report
# fails the script. Seeds are the language files of build/ (run build.sh first).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTACAST_FUZZ=ON >/dev/null
cmake --build build-fuzz --target lcf_fuzzer

mkdir -p build-fuzz/corpus/lcf build-fuzz/seeds/lcf
cp build/tests/support/languages/*.lcf build/app/vistacast.lcf build-fuzz/seeds/lcf/
log=build-fuzz/lcf_fuzzer.log
if ! QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=fuzz/lsan.supp ./build-fuzz/fuzz/lcf_fuzzer -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus/lcf build-fuzz/seeds/lcf >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "lcf_fuzzer: failed (log: $log)"
  exit 1
fi
echo "lcf_fuzzer: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log"), no crash in ${seconds} s"
