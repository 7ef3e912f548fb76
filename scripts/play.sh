#!/usr/bin/env bash
# Installs, builds and starts the game. Extra arguments go to the game (qelmo --help lists
# them). Without a display it says how to play a script headless instead.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/qelmo "$@"
fi
echo "play: no display, and the game needs a window. To play a script headless instead:"
echo "  build/bin/qelmo --headless --data /tmp/qelmo-try --drive tests/game/scripts/sign-in.drive"
exit 1
