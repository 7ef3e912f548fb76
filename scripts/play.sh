#!/usr/bin/env bash
# Installs, builds and starts the game. The game client is not built yet, so for now this
# starts qelmo-cli, which shows what the command-line tools can do.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec build/bin/qelmo-cli --help
