#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh
tools/build.sh release mubble-heist
exec build/release/bin/mubble-heist
