#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test: under the
# sanitizers, but for those labelled "long", which run in the release build, and the fuzz targets.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/setup.sh play test
tools/format.sh --check

for preset in sanitize release; do
    cmake --preset "$preset" -DBUILD_TESTING=ON
    cmake --build "build/$preset"
done

# The readers of outside input, each fuzzed for a few seconds from a fixed seed.
cmake --preset fuzz -DBUILD_TESTING=ON
cmake --build build/fuzz --target fuzzers

ctest --test-dir build/release --output-on-failure -j "$(nproc)" -L long --no-tests=ignore
ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" -LE long --no-tests=error
ctest --test-dir build/fuzz --output-on-failure -j "$(nproc)" -L fuzz --no-tests=error
