#!/usr/bin/env bash
# Runs `qelmo` as a player or a script would: --help, every kind of bad option (one stderr
# line, exit 1), and a driver script that passes and one that fails at a named line.
set -u
qelmo="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pack="$source_dir/tests/packs/starter"

"$qelmo" --help >"$work/help.out" 2>&1 || fail "--help: exit $?"
grep -q -- "--drive" "$work/help.out" || fail "--help does not list --drive"

bad_option() {
    local expected="$1"
    shift
    "$qelmo" "$@" >"$work/bad.out" 2>"$work/bad.err"
    local code=$?
    [ "$code" -eq 1 ] || fail "$*: exit $code, expected 1"
    [ "$(wc -l <"$work/bad.err")" -eq 1 ] || fail "$*: stderr is not one line: $(cat "$work/bad.err")"
    grep -q "^qelmo: .*$expected" "$work/bad.err" || fail "$*: stderr lacks '$expected': $(cat "$work/bad.err")"
    [ ! -s "$work/bad.out" ] || fail "$*: wrote to stdout"
}
bad_option "unknown option '--colour'" --colour
bad_option "unexpected argument 'now'" now
bad_option "--seed needs a whole number" --seed -3 --headless --drive x
bad_option "--seed needs a whole number" --seed 18446744073709551616
bad_option "--window needs WIDTHxHEIGHT" --window 100x100
bad_option "--data" --data
bad_option "--headless needs --drive" --headless
bad_option "--screenshots needs --drive" --screenshots "$work"
bad_option "--frames and --screenshot belong to --engine-demo" --frames 3
bad_option "needs --frames" --engine-demo --screenshot "$work/x.png"
bad_option "not a readable file" --content "$pack" --data "$work/data0" --headless --drive "$work/missing.drive"
printf 'dump\n' >"$work/dump.drive"
"$qelmo" --content "$work/nowhere" --headless --drive "$work/dump.drive" 2>"$work/pack.err"
[ $? -eq 1 ] || fail "a broken pack does not end with exit 1"
tail -1 "$work/pack.err" | grep -q "^qelmo: the content pack .* has errors" ||
    fail "a broken pack: $(tail -1 "$work/pack.err")"

# Without a display the game says so instead of running where nobody can see it.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$qelmo" --content "$pack" \
    --data "$work/nodisplay" >/dev/null 2>"$work/nodisplay.err"
code=$?
[ "$code" -eq 1 ] || fail "without a display: exit $code, expected 1"
tail -1 "$work/nodisplay.err" | grep -q "^qelmo: no" || fail "without a display: $(tail -1 "$work/nodisplay.err")"

"$qelmo" --content "$pack" --data "$work/data1" --seed 1 --headless \
    --drive "$source_dir/tests/game/scripts/sign-in.drive" >"$work/drive.out" 2>"$work/drive.err"
code=$?
[ "$code" -eq 0 ] || fail "sign-in script: exit $code: $(grep 'drive:' "$work/drive.err")"
grep -q "shot privacy.png skipped" "$work/drive.out" || fail "headless shots are not noted"
[ "$(stat -c %a "$work/data1")" = "700" ] || fail "the data directory is not owner-only"

printf 'until login.start 2\nclick login.start\nclick no.such.button\n' >"$work/fails.drive"
"$qelmo" --content "$pack" --data "$work/data1" --headless --drive "$work/fails.drive" \
    >"$work/fails.out" 2>"$work/fails.err"
code=$?
[ "$code" -eq 1 ] || fail "failing script: exit $code, expected 1"
line="$(grep 'drive:' "$work/fails.err")"
[[ "$line" == "qelmo: drive: line 3: click no.such.button: no such control on screen; on screen: "* ]] ||
    fail "failing script: $line"

# The checks that only look: each fails at its line with what it saw.
while IFS='|' read -r step message; do
    printf 'until login.start 2\n%s\n' "$step" >"$work/check.drive"
    "$qelmo" --content "$pack" --data "$work/data1" --headless --drive "$work/check.drive" \
        >/dev/null 2>"$work/check.err"
    line="$(grep 'drive:' "$work/check.err")"
    [[ "$line" == "qelmo: drive: line 2: $step: $message; on screen: "* ]] || fail "$step: $line"
done <<'EOF'
absent login.start|the control is on screen
selected login.start|the control is not picked
selected no.such.card|no such control on screen
EOF

[ "$failures" -eq 0 ] && echo "all qelmo command-line cases passed"
exit "$failures"
