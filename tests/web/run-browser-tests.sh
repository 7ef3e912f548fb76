#!/usr/bin/env bash
# Plays the page build (build-web/, from scripts/build-web.sh) in headless Chromium, drawing
# through SwiftShader with no display: every kept driver script, checked against the store
# taken out of the page by the native qelmo-cli exactly as the desktop runs are checked; the
# first stage and the management screens on a 390x844 phone at 3 device pixels per CSS pixel,
# played by taps, and a user name typed on its on-screen keyboard; and a reload that must
# resume the stored sign-in. Then prints the page's figures (page-figures.mjs).
# Screenshots from the page are kept in build-web/screenshots/ for people to look at.
#
#   tests/web/run-browser-tests.sh QELMO_CLI
set -u
cli="$(realpath "$1")"
cd "$(dirname "$0")/../.."
page="$PWD/build-web"
browser="$PWD/tests/web/qelmo-in-browser.mjs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/figures"
export QELMO_WEB_PAGE="$page"
failures=0

# Runs one of the desktop's play tests (or a function) with the page in the program's place.
play() {
  local name="$1"
  shift
  echo "== $name"
  if QELMO_WEB_MEASURE="$work/figures/$name.json" QELMO_WEB_SHOTS="$page/screenshots/$name" "$@"; then
    echo "== $name: passed"
  else
    echo "== $name: FAILED"
    failures=$((failures + 1))
  fi
}

# Plays sign-in.drive in the page, with the settings given (VARIABLE=VALUE ...), and checks
# that the store taken out of it holds the signed-in player, named as the script names it.
sign_in() {
  local name="$1" pack="$PWD/tests/packs/starter"
  shift
  env "$@" "$browser" --content "$pack" --data "$work/$name" --seed 1 \
    --drive tests/game/scripts/sign-in.drive >"$work/$name.out" 2>"$work/$name.err" ||
    { grep "drive:\|qelmo-in-browser" "$work/$name.err"; return 1; }
  printf '%s\n' '{"op":"ValidateLoginToken","args":{"refreshToken":false}}' |
    "$cli" service --content "$pack" --db "$work/$name/qelmoDb.sqlite3" \
      --prefs "$work/$name/preferences.json" 2>/dev/null | grep -q '"profileName":"Tester"' ||
    { echo "the store taken out of the page holds no signed-in player"; return 1; }
}

# Plays phone-keyboard.drive on the phone while the browser types "Tester" on the page's
# keyboard; the script checks that the user name input shows it.
keyboard() {
  QELMO_WEB_DEVICE=phone QELMO_WEB_KEYBOARD=Tester "$browser" --content "$PWD/tests/packs/starter" \
    --data "$work/phone-keyboard" --seed 1 --drive tests/web/phone-keyboard.drive \
    >"$work/phone-keyboard.out" 2>"$work/phone-keyboard.err" ||
    { grep "drive:\|qelmo-in-browser" "$work/phone-keyboard.err"; return 1; }
}

for script in first-stage-win helper-friend-request battle-targets; do
  play "$script" tests/game/PlayScriptsTest.sh "$browser" "$cli" "$PWD" "$script.drive"
done
play win-screen-stays tests/game/PlayScriptsTest.sh "$browser" "$cli" "$PWD" win-screen-stays.drive \
  "$PWD/tests/game/packs/fourth"
play lose-revive-win tests/game/PlayScriptsTest.sh "$browser" "$cli" "$PWD" lose-revive-win.drive \
  "$PWD/tests/game/packs/revive"
play inventory-and-shop tests/game/PlayInventoryAndShopTest.sh "$browser" "$cli" "$PWD"
play road-to-stage-5 tests/game/PlayScriptsTest.sh "$browser" "$cli" "$PWD" road-to-stage-5.drive \
  "$PWD/content/default"
# A phone held upright: the first stage played by taps, from the consent to the win screen,
# checked against the store like the desktop runs; then a user name typed on the phone's
# on-screen keyboard (the page's own input), which must reach the game's input.
play phone-first-stage-win env QELMO_WEB_DEVICE=phone \
  tests/game/PlayScriptsTest.sh "$browser" "$cli" "$PWD" first-stage-win.drive
play phone-keyboard keyboard
# The management screens on the phone: the inventory, a level-up, a piece put on and a loot
# box, tapped on the tall screen and checked against the store.
play phone-management env QELMO_WEB_DEVICE=phone tests/game/PlayPhoneManagementTest.sh \
  "$browser" "$cli" "$PWD"
# Signed in once, the page is loaded again and must start as the same player.
play reload-resumes-sign-in sign_in reload-resumes-sign-in \
  QELMO_WEB_RELOAD="$PWD/tests/web/resume.drive"

node tests/web/page-figures.mjs "$page" "$work/figures"
[ "$failures" -eq 0 ] && echo "browser tests: passed"
exit "$failures"
