#!/usr/bin/env bash
# Makes the items, weapons, bullets, goods and hand-held props, and the icons of the skins.
set -euo pipefail
cd "$(dirname "$0")"

../python.sh make.py
