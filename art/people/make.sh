#!/usr/bin/env bash
# Remakes assets/Models/People: one model a person, and the clips that they all share.
set -euo pipefail
cd "$(dirname "$0")"
../python.sh build.py
