#!/usr/bin/env bash
# Installs the Debian packages that building the game needs, and any named as arguments, unless they are there.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
    libglm-dev libbullet-dev libfreetype-dev fonts-comfortaa nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev
    libstb-dev libgtest-dev libgmock-dev libbenchmark-dev
    "$@"
)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Make sure you have the equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | sort -u) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
