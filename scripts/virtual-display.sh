#!/usr/bin/env bash
# Runs a command on a display of its own, 1280 by 800 times QT_SCALE_FACTOR.
set -euo pipefail

screen=$(awk -v scale="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%dx%dx24", 1280 * scale, 800 * scale }')
export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run --auto-servernum --server-args="-screen 0 $screen -dpi 96 -noreset -wr" "$@"
