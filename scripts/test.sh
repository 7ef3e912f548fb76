#!/usr/bin/env bash
# Installs, builds and runs every test with CTest twice: the normal build (build/), then the
# whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/),
# where any memory error, leak or undefined behaviour fails the test that meets it.
# Rendering tests need a display; without one each run goes under a virtual X server.
# The normal run also builds the browser page (scripts/build-web.sh) and plays it in
# headless Chromium (tests/web/run-browser-tests.sh).
#
#   ./scripts/test.sh              both runs (what CI does)
#   ./scripts/test.sh --normal     the normal run only
#   ./scripts/test.sh --sanitize   the sanitizer run only
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  sed -n '2,11s/^# \{0,1\}//p' "$0"
}

runNormal=true
runSanitize=true
case "${1:-}" in
  "") ;;
  --normal) runSanitize=false ;;
  --sanitize) runNormal=false ;;
  -h | --help) usage; exit 0 ;;
  *) usage >&2; exit 1 ;;
esac

# -noreset: the virtual X server stays as it is when its last client leaves, instead of
# resetting and dropping whoever connects meanwhile (see QELMO_XVFB_ARGS in CMakeLists.txt).
run_ctest() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x720x24 -noreset" \
      ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
  else
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
  fi
}

if [ "$runNormal" = true ]; then
  ./scripts/build.sh
  run_ctest build
  ./scripts/build-web.sh
  tests/web/run-browser-tests.sh build/bin/qelmo-cli
fi

if [ "$runSanitize" = false ]; then
  exit 0
fi

./scripts/install-deps.sh
# The sanitizer build leaves the benchmarks out (they measure the normal build) and uses
# ccache when the machine has it. It optimises less and keeps only line tables for the
# sanitizers' stack traces, which halves its compile time on a small machine; the checks
# instrument the same operations at either level.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-sanitize -G Ninja -DQELMO_SANITIZE=ON -DQELMO_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "${launcher[@]}"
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
