#!/usr/bin/env bash
# Remakes assets/ from the scripts here: art/make.sh [subject...], by default every subject.
# A subject is a folder with a make.sh. What is missing of packages.txt is installed first.
set -euo pipefail
cd "$(dirname "$0")"

install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2> /dev/null) == installed ]] ||
            missing+=("$package")
    done < packages.txt
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

subjects=("$@")
if ((${#subjects[@]} == 0)); then
    for script in */make.sh; do
        subjects+=("${script%/make.sh}")
    done
fi
for subject in "${subjects[@]}"; do
    [[ -f $subject/make.sh ]] || { echo "art/make.sh: no subject \"$subject\"" >&2; exit 2; }
done

install_packages
for subject in "${subjects[@]}"; do
    echo "Making $subject"
    bash "$PWD/$subject/make.sh"
done
