#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed on: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/setup.sh" play
[ -f "$root/build/release/build.ninja" ] || cmake -S "$root" --preset release -DBUILD_TESTING=OFF >&2
cmake --build "$root/build/release" --target brassholt >&2
exec "$root/build/release/brassholt" "$@"
