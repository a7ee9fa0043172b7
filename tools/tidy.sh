#!/usr/bin/env bash
# Runs clang-tidy over every source file, or over the files named. The unity builds hide files from the compilation
# database, so this configures the dev preset for its list.
# usage: tools/tidy.sh [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh clang-tidy
[[ -f build/dev/compile_commands.json ]] || cmake --preset dev --log-level=WARNING >/dev/null
if (($#)); then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.cpp')
fi
status=0
printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p build/dev --quiet >build/dev/tidy.log 2>&1 || status=$?
grep -v -e '^[0-9]* warnings\( and [0-9]* errors\)\? generated\.$' -e '^Suppressed ' -e '^Use -header-filter' \
    build/dev/tidy.log || true
exit "$status"
