#!/usr/bin/env bash
# Runs clang-tidy over the given source files, or over all of src/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset debug >/dev/null
cmake --build build/debug --target precompiled_file >/dev/null
if [ $# -gt 0 ]; then printf '%s\0' "$@"; else find src -name '*.cpp' -print0; fi |
    xargs -0 -P "$(nproc)" -n 8 clang-tidy-19 --quiet -p build/debug
