#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."

./python.sh -m places.make
