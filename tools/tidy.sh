#!/usr/bin/env bash
# Runs clang-tidy over the given source files, or over all of src/ and the registration units that
# the build writes, which alone include some component headers. JOBS says how many run at once; by
# default, one a processor.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset debug >/dev/null
cmake --build build/debug --target precompiled_file >/dev/null
if [ $# -gt 0 ]; then
    printf '%s\0' "$@"
else
    find src build/debug/registration -name '*.cpp' -print0
fi | xargs -0 -P "${JOBS:-$(nproc)}" -n 8 clang-tidy-19 --quiet -p build/debug
