#!/usr/bin/env bash
# Trains the digit reader, which takes several minutes. Training is seeded, but a processor with
# other vector instructions rounds differently and so gives different, equally good weights.
set -euo pipefail
cd "$(dirname "$0")"

# The sheet is taken out of its package because the rest is large, and because slim systems skip
# /usr/share/doc when they install.
sheet=./usr/share/doc/opencv-doc/examples/data/digits.png
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && apt-get download opencv-doc && dpkg-deb --fsys-tarfile ./*.deb | tar x "$sheet")

# Spinning threads slow training badly on a busy machine.
export OMP_WAIT_POLICY=passive
../python.sh train.py "$scratch/$sheet" ../../assets/Models/Digits/DigitReader.onnx
