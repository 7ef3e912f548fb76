#!/usr/bin/env bash
# Installs, builds and runs every test with CTest. Rendering tests need a display;
# without one the whole run goes under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir build --output-on-failure -j "$(nproc)"
fi
exec ctest --test-dir build --output-on-failure -j "$(nproc)"
