# What the play tests share, sourced by each of them: the three arguments every one takes
# (the game, qelmo-cli, the source tree), a scratch folder removed at exit, the count of
# failures, and the ways to play a kept driver script and to read back what its screens
# showed and what the player store holds.
set -u
qelmo="$1"
cli="$2"
source_dir="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Plays SCRIPT (a file of tests/game/scripts/) on PACK, headless, on the fresh data
# directory $work/data, with any further options of qelmo after them; the dumps go to
# $work/out. A script that fails ends the test.
play_script() {
    local script="$1" pack="$2" code
    shift 2
    "$qelmo" --content "$pack" --data "$work/data" --seed 1 --headless "$@" \
        --drive "$source_dir/tests/game/scripts/$script" >"$work/out" 2>"$work/err"
    code=$?
    [ "$code" -eq 0 ] || { fail "$script: exit $code: $(grep 'drive:' "$work/err")"; exit 1; }
}

# The text of a control in the script's last dump.
shown() { grep -o "\"name\":\"$1\",\"text\":\"[^\"]*\"" "$work/out" | tail -1 | sed 's/.*"text":"//; s/"$//'; }

# The service console's answers on the played data directory over the test's $pack: the
# stored sign-in resumed, the item list, then one answer per request given.
console() {
    printf '%s\n' '{"op":"ValidateLoginToken","args":{"refreshToken":false}}' '{"op":"GetItemList"}' "$@" |
        "$cli" service --content "$pack" --db "$work/data/qelmoDb.sqlite3" \
            --prefs "$work/data/preferences.json" 2>/dev/null
}
