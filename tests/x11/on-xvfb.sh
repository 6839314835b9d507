#!/bin/sh
# Runs a test program on a virtual X server of its own, 1280 x 1024, whose
# screen memory is kept in a file: ZIBORA_XVFB_SCREEN names it, so that a
# test can read what reached the screen while the program draws.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export ZIBORA_XVFB_SCREEN="$dir/Xvfb_screen0"
xvfb-run -a -s "-screen 0 1280x1024x24 -fbdir $dir" "$@"
