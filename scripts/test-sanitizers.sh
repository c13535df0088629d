#!/usr/bin/env bash
# Builds everything into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer (the
# "asan" preset of CMakePresets.json) and runs the whole suite there. Any report fails the run:
# errors abort, and leaks count unless they are the libraries' own (scripts/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh
# The fuzzer is sanitized already and runs in the plain build.
cmake --preset asan -DSTOLBIK_FUZZ=OFF >/dev/null
cmake --build --preset asan
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
ctest --preset asan
