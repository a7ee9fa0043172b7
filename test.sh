#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# usage: ./test.sh [PRESET [CTEST OPTION...]]      the presets are in CMakePresets.json; the default is release
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
tools/install_packages.sh xvfb xdotool
tools/build.sh "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
