#!/usr/bin/env bash
# Builds everything into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole suite there. Any report fails the run: errors abort, and leaks count unless they are
# the libraries' own (scripts/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The fuzzer is sanitized already and runs in the plain build.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSTOLBIK_FUZZ=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1 $sanitize" -DCMAKE_C_FLAGS_DEBUG="-g -O1 $sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
cd build-asan
ctest --output-on-failure --timeout 600
