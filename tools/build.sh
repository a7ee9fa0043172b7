#!/usr/bin/env bash
# usage: tools/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
[[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
ninja -C "build/$preset" "$@"
