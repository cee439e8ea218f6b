#!/usr/bin/env bash
# Formats all C++ files; with --check, only reports those that would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
find src tests benchmarks tools cmake \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format-19 "${mode[@]}"
