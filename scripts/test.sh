#!/usr/bin/env bash
# Installs, builds and runs every test with CTest (build/). With --sanitize it builds the
# whole suite with AddressSanitizer and UndefinedBehaviorSanitizer instead (build-sanitize/),
# where any memory error, leak or undefined behaviour fails the test that meets it.
# Rendering tests need a display; without one each run goes under a virtual X server.
#
#   ./scripts/test.sh              the normal run (what CI does)
#   ./scripts/test.sh --sanitize   the sanitizer run
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizeOnly=false
case "${1:-}" in
  "") ;;
  --sanitize) sanitizeOnly=true ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 1 ;;
esac

run_ctest() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
  else
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
  fi
}

if [ "$sanitizeOnly" = false ]; then
  ./scripts/build.sh
  run_ctest build
  exit 0
fi

./scripts/install-deps.sh

cmake -S . -B build-sanitize -G Ninja -DQELMO_SANITIZE=ON -DQELMO_BUILD_BENCH=OFF
cmake --build build-sanitize
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
# SDL unloads the Mesa GL driver before the process ends, so the memory the driver keeps for
# the process's life would look leaked, from a library whose name is gone by then. Loaded
# first, the driver stays in memory and so does what it holds. The sanitizer runtime then
# is not the first library, which it accepts when told.
gl_driver="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)"
if [ -n "$gl_driver" ]; then
  export LD_PRELOAD="$gl_driver"
  export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
fi
run_ctest build-sanitize
