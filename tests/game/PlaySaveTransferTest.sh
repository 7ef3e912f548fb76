#!/usr/bin/env bash
# Carries a player between two data directories through the settings: the first device
# exports the save (save-export.drive), the second imports it and then deletes the account
# (save-import.drive). Between and after, the store is read back with qelmo-cli.
source "$(dirname "$0")/PlayHarness.sh"
pack="$source_dir/tests/packs/starter"
drive() {
    "$qelmo" --content "$pack" --data "$work/$1" --seed 1 --headless \
        --drive "$source_dir/tests/game/scripts/$2" >"$work/$1.out" 2>"$work/$1.err" ||
        { fail "$2: $(grep 'drive:' "$work/$1.err")"; exit 1; }
}
# Answers of the service console on a data directory, after resuming its stored sign-in.
console() {
    local data="$1"
    shift
    { echo '{"op":"ValidateLoginToken","args":{"refreshToken":false}}'; printf '%s\n' "$@"; } |
        "$cli" service --content "$pack" --db "$work/$data/qelmoDb.sqlite3" \
            --prefs "$work/$data/preferences.json" 2>/dev/null
}

drive first save-export.drive
exported=("$work"/first/saves/qelmo-save-*.json)
[ -f "${exported[0]}" ] || { fail "no save in $work/first/saves"; exit 1; }
grep -q '"format": "qelmo-save"' "${exported[0]}" || fail "the export is not a save file"
mkdir -p "$work/second/saves"
cp "${exported[0]}" "$work/second/saves/carried.json"

drive second save-import.drive
ls "$work"/second/backups/*/qelmoDb.sqlite3 >/dev/null 2>&1 ||
    fail "the import kept no backup of the save it replaced"
# The account is gone: the device holds no sign-in, and the store no player called Carrier.
console second | grep -q '"error":"ERROR_INVALID_LOGIN_TOKEN"' ||
    fail "the deleted account still signs in"
"$cli" save export "$work/after.json" --content "$pack" --data "$work/second" 2>/dev/null &&
    fail "a save could still be exported after the deletion"

# The first device still has its player, with the stage won.
console first '{"op":"GetClearStageList"}' | tail -1 | grep -q '"dataId":"STAGE_1"' ||
    fail "the exporting device lost its player"

# The same carried by qelmo-cli: an export of the first device imports on a third, and a
# truncated copy of it is refused there with nothing changed.
"$cli" save export "$work/cli.json" --content "$pack" --data "$work/first" >/dev/null ||
    fail "qelmo-cli save export failed"
"$cli" save import "$work/cli.json" --content "$pack" --data "$work/third" >"$work/import.out" ||
    fail "qelmo-cli save import failed"
grep -q 'imported the save of "Carrier"' "$work/import.out" || fail "the import did not name the player"
console third '{"op":"GetClearStageList"}' | tail -1 | grep -q '"dataId":"STAGE_1"' ||
    fail "the third device does not have the carried player's cleared stage"
head -c 200 "$work/cli.json" >"$work/truncated.json"
cp "$work/third/qelmoDb.sqlite3" "$work/store-before"
"$cli" save import "$work/truncated.json" --content "$pack" --data "$work/third" 2>"$work/refused.err" &&
    fail "a truncated save was imported"
grep -q "not a complete save file" "$work/refused.err" || fail "the refusal says: $(cat "$work/refused.err")"
cmp -s "$work/third/qelmoDb.sqlite3" "$work/store-before" || fail "a refused import changed the store"
"$cli" save rename "$work/cli.json" --content "$pack" --data "$work/third" 2>/dev/null &&
    fail "an unknown save action was accepted"

[ "$failures" -eq 0 ] && echo "save transfer: passed"
exit "$failures"
