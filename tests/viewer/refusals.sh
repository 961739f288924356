#!/usr/bin/env bash
# Whatever keeps the viewer from starting is told in one line, with a failing exit code and no crash.
set -u
viewer=$1
status=0

refuses() {
    local expected=$1 output code
    shift
    output=$("$@" 2>&1)
    code=$?
    if ((code == 0 || code > 2)) || [[ $output != *"$expected"* || $output == *$'\n'* ]]; then
        echo "'$*' should fail with one line about '$expected', but gave $code and: $output"
        status=1
    fi
}

for program in "$viewer" ./run.sh; do
    refuses "Unknown option" "$program" --colour
    refuses "Unknown language 'xx'" "$program" --language xx
done
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$viewer"
refuses "OpenGL 3.3" scripts/virtual-display.sh env MESA_GL_VERSION_OVERRIDE=2.1 "$viewer"
refuses "OpenGL 3.3" scripts/virtual-display.sh env QT_XCB_GL_INTEGRATION=none "$viewer"
exit $status
