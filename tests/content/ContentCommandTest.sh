#!/usr/bin/env bash
# Drives `qelmo-cli content check/export` as an outside tool would: exit codes, the stdout
# export, and stderr messages that name the file and JSON path.
set -u
cli="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run NAME EXPECTED_EXIT ARGS... : runs the cli, keeps stdout/stderr in $work/NAME.{out,err}
run() {
    local name="$1" expected="$2"
    shift 2
    "$cli" "$@" >"$work/$name.out" 2>"$work/$name.err"
    local code=$?
    [ "$code" -eq "$expected" ] || fail "$name: exit $code, expected $expected: $(head -3 "$work/$name.err")"
}

run check-game 0 content check "$source_dir/content/default"
grep -q "; 0 warnings$" "$work/check-game.out" || fail "check-game: the game's own pack has warnings"

run check-default 0 content check "$source_dir/tests/packs/starter"
grep -q ': ok: ' "$work/check-default.out" || fail "check-default: no ok line"

run export-default 0 content export "$source_dir/tests/packs/starter"
head -1 "$work/export-default.out" | grep -q '^{"id":"CHAR_KNIGHT","category":"Warrior","itemTier":{' ||
    fail "export-default: first line is not the first item"
tail -1 "$work/export-default.out" | grep -qx '{"id":"STAGE_FORMATION_C"}' ||
    fail "export-default: last line is not the last formation"
grep -qx '{"id":"GOLD","startAmount":1000}' "$work/export-default.out" ||
    fail "export-default: no gold currency line"
[ ! -s "$work/export-default.err" ] || fail "export-default: unexpected stderr"

# Broken packs: NAME, database.json text, text stderr must hold.
bad_pack() {
    local name="$1" text="$2" expected="$3"
    mkdir -p "$work/$name"
    printf '%s' "$text" >"$work/$name/database.json"
    for command in check export; do
        run "$name-$command" 1 content "$command" "$work/$name"
        grep -qF "$work/$name/database.json: $expected" "$work/$name-$command.err" ||
            fail "$name-$command: stderr lacks '$expected': $(head -3 "$work/$name-$command.err")"
        [ ! -s "$work/$name-$command.out" ] || fail "$name-$command: wrote to stdout"
    done
}
bad_pack unknown-field '{"items": [{"class": "Item", "id": "a", "colour": 1}]}' \
    '/items/0/colour: unknown field "colour"'
bad_pack dangling '{"unlockStages": ["STAGE_X"]}' '/unlockStages/0: "STAGE_X" names no stage'
bad_pack bad-json '{"items": [}' '/items/0: invalid JSON'

# Hostile packs: exit 1, nothing on stdout, and every stderr line is a whole message (an
# error line or the verdict), so no message is broken over lines and nothing crashed.
hostile_pack() {
    local name="$1" text="$2"
    mkdir -p "$work/$name"
    printf '%s' "$text" >"$work/$name/database.json"
    for command in check export; do
        run "$name-$command" 1 content "$command" "$work/$name"
        [ ! -s "$work/$name-$command.out" ] || fail "$name-$command: wrote to stdout"
        local stray
        stray="$(grep -vE '^(\[error\] |qelmo-cli: content )' "$work/$name-$command.err" | head -1)"
        [ -z "$stray" ] || fail "$name-$command: stray stderr line: $stray"
    done
}
hostile_pack not-json 'hello'
hostile_pack empty-file ''
hostile_pack deep-nesting "$(printf '{"a":%.0s' $(seq 1 5000))"
hostile_pack line-feed-in-name '{"ite\nms": [], "k\u0000": 1}'
hostile_pack wrong-types-everywhere '{"items": {}, "stages": [1], "softCurrency": [], "playerExpTable": "x",
    "stageStamina": {"recoverUnit": "Weeks"}, "revivePrice": 1e400, "languages": [{"dataList": 3}]}'
hostile_pack huge-numbers '{"playerMaxLevel": 99999999999999999999999, "minAtkVaryRate": 1e39}'
hostile_pack include-escape '{"include": ["../../../../../../etc/passwd", "/etc/hostname", "."]}'

# An endless device in place of the file: refused at once instead of read until memory ends.
mkdir -p "$work/device"
ln -s /dev/zero "$work/device/database.json"
run device-check 1 content check "$work/device"
grep -qF "$work/device/database.json: is not a regular file" "$work/device-check.err" ||
    fail "device-check: $(head -1 "$work/device-check.err")"

# A full disk must not pass for a complete export.
if [ -w /dev/full ]; then
    "$cli" content export "$source_dir/tests/packs/starter" >/dev/full 2>"$work/full.err"
    code=$?
    [ "$code" -eq 1 ] || fail "export-to-full-disk: exit $code, expected 1"
    grep -q 'cannot write the export' "$work/full.err" || fail "export-to-full-disk: $(head -1 "$work/full.err")"
fi

run no-arguments 1 content
run unknown-sub-command 1 content frobnicate "$source_dir/tests/packs/starter"
run missing-directory 1 content check "$work/nowhere"

[ "$failures" -eq 0 ] && echo "all content command cases passed"
exit "$failures"
