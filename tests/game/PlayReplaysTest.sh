#!/usr/bin/env bash
# Plays kept driver scripts whose fights the player steers (a skill and a target chosen by
# hand; a lost fight revived), each on a fresh data directory with the game's fight log on,
# then fights every kept replay again, headless with qelmo-cli replay and in the game with
# qelmo --replay: both logs must be the game's, byte for byte. A replay kept with one pack is
# refused on another by both.
source "$(dirname "$0")/PlayHarness.sh"

# Plays SCRIPT on PACK and replays its kept fight; the kept file's path goes to kept_file.
kept_file=/dev/null
play() {
    local script="$1" pack="$2" data="$work/$1"
    kept_file=/dev/null
    "$qelmo" --content "$pack" --data "$data" --seed 1 --headless --fight-log "$data.log" \
        --drive "$source_dir/tests/game/scripts/$script" >"$data.out" 2>"$data.err" ||
        { fail "$script: $(grep 'drive:' "$data.err")"; return; }
    local kept=("$data"/replays/fight-*.qreplay)
    [ "${#kept[@]}" -eq 1 ] && [ -f "${kept[0]}" ] ||
        { fail "$script: ${#kept[@]} kept fights instead of one"; return; }
    "$cli" replay "${kept[0]}" --content "$pack" >"$data.replayed" 2>"$data.replay-err" ||
        { fail "$script: replay: $(tail -1 "$data.replay-err")"; return; }
    cmp -s "$data.replayed" "$data.log" ||
        fail "$script: the replay's log is not the fight's: $(diff "$data.log" "$data.replayed" | head -3)"
    [ -s "$data.log" ] || fail "$script: the game kept no fight log"
    "$qelmo" --content "$pack" --replay "${kept[0]}" --headless --fight-log "$data.watched" \
        --drive "$source_dir/tests/game/scripts/replay-watch.drive" >"$data.watch-out" \
        2>"$data.watch-err" || fail "$script: qelmo --replay: $(grep 'drive:\|qelmo:' "$data.watch-err")"
    cmp -s "$data.watched" "$data.log" ||
        fail "$script: the fight shown again is not the fight: $(diff "$data.log" "$data.watched" | head -3)"
    kept_file="${kept[0]}"
}

play battle-targets.drive "$source_dir/tests/packs/starter"
by_hand="$kept_file"
grep -q '^action ' "$by_hand" || fail "battle-targets.drive: the choice made by hand is not kept"
play lose-revive-win.drive "$source_dir/tests/game/packs/revive"
grep -q '^revive ' "$kept_file" || fail "lose-revive-win.drive: the revive is not kept"

# A fight exported from the replay list plays back as it was fought.
play replay-list.drive "$source_dir/tests/packs/starter"
exported=("$work/replay-list.drive/exports"/fight-*.qreplay)
if [ -f "${exported[0]}" ]; then
    cmp -s "${exported[0]}" "$kept_file" || fail "the export is not the kept fight"
    "$qelmo" --content "$source_dir/tests/packs/starter" --replay "${exported[0]}" --headless \
        --fight-log "$work/exported.log" --drive "$source_dir/tests/game/scripts/replay-watch.drive" \
        >/dev/null 2>"$work/exported.err" || fail "the export does not play: $(tail -1 "$work/exported.err")"
    cmp -s "$work/exported.log" "$work/replay-list.drive.log" || fail "the export plays another fight"
else
    fail "replay-list.drive exported nothing"
fi

refused="$("$cli" replay "$by_hand" --content "$source_dir/tests/game/packs/revive" 2>&1 >/dev/null)"
grep -q "the fight was kept with the content 'starter'" <<<"$refused" ||
    fail "a replay of other content was not refused: $refused"

refused="$("$qelmo" --content "$source_dir/tests/game/packs/revive" --replay "$by_hand" --headless \
    --drive "$source_dir/tests/game/scripts/replay-watch.drive" 2>&1 >/dev/null)"
code=$?
[ "$code" -eq 1 ] && grep -q "the fight was kept with the content 'starter'" <<<"$refused" ||
    fail "qelmo --replay showed a replay of other content: exit $code: $refused"

[ "$failures" -eq 0 ] || exit 1
echo "ok: the kept fights and the export replay line for line"
