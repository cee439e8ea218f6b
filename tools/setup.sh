#!/usr/bin/env bash
# Installs those packages of the named groups in packages.txt that are missing.
set -euo pipefail

groups=$(IFS='|'; echo "$*")
mapfile -t wanted < <(grep -E "^($groups) " "$(dirname "$0")/packages.txt" | cut -d' ' -f2- | tr ' ' '\n')

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    command -v clang++-19 >/dev/null && command -v cmake >/dev/null && exit 0
    echo "This system has no apt. Please install its equivalents of: ${wanted[*]}" >&2
    exit 1
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null || true)
    [[ " $status" == *" installed "* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing ${missing[*]}" >&2
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo to install them with. As root, run:" >&2
        echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" >&2
