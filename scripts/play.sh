#!/usr/bin/env bash
# Installs, builds and starts the game. While the game itself is being built this opens the
# engine demo; without a display it shows what the command-line tools can do instead.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/qelmo --engine-demo
fi
echo "play: no display; run build/bin/qelmo --engine-demo --headless --frames 600 to step the demo"
exec build/bin/qelmo-cli --help
