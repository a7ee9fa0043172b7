#!/usr/bin/env bash
# Fails when a folder includes from a layer that is not below it, or a native library leaks out of the engine.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A below=(
    [engine]=""
    [sdk]="engine"
    [services]="engine sdk"
    [player]="engine sdk services"
    [heist]="engine sdk services player"
    [mubbles]="engine sdk services player"
    [guidance]="engine sdk services player heist mubbles"
    [scene]="engine sdk services player heist mubbles guidance"
    [app]="engine sdk services player heist mubbles guidance scene"
)
native='#include *<(SDL|GLES|EGL|GL/|bt|Bullet|LinearMath|ft2build|freetype|curl|stb)'
status=0

breach() {
    if [[ -n $2 ]]; then
        printf '%s:\n%s\n' "$1" "$2" >&2
        status=1
    fi
}

includes() { grep -rnE --include='*.cpp' --include='*.hpp' "$@" || true; }

for layer in "${!below[@]}"; do
    [[ -d $layer ]] || continue
    allowed=$(xargs <<<"$layer ${below[$layer]}" | tr ' ' '|')
    breach "$layer/ may include only from $allowed" "$(includes '#include *"' "$layer" | grep -vE "#include \"($allowed)/" || true)"
    [[ $layer == engine ]] && continue

    breach "only engine/ may include native libraries" "$(includes "$native" "$layer")"
    # An engine header that includes a native library is private to the engine.
    for header in $(grep -rlE --include='*.hpp' "$native" engine); do
        breach "$header is private to the engine" "$(includes "#include \"$header\"" "$layer")"
    done
done
exit $status
