#!/usr/bin/env bash
# Plays phone-management.drive through the game as a process, headless, in a window taller
# than wide (a phone held upright, tapped), on a fresh data directory, and checks what the
# screens showed at the end against the player store (read back through qelmo-cli's service
# console): the knight's level, the gold, the one pull and the sword the knight wears.
# `qelmo` may be any program that takes qelmo's command line (the browser page's runner too).
source "$(dirname "$0")/PlayHarness.sh"
pack="$source_dir/tests/game/packs/manage"

play_script phone-management.drive "$pack" --window 390x844 --touch

# Played upright, the detail sits under the list at the window's left edge, not beside it.
detail_x="$(grep -o '"name":"inventory.detail",[^]]*' "$work/out" | tail -1 | grep -o '"rect":\[[0-9.]*' |
    grep -o '[0-9.]*$')"
[ -n "$detail_x" ] && [ "${detail_x%%.*}" -lt 100 ] ||
    fail "the inventory's detail is not under its list (at x $detail_x): not laid out upright"

items="$(console | tail -1)"
knight="$(grep -o '"id":"[^"]*","playerId":"[^"]*","dataId":"CHAR_KNIGHT"' <<<"$items" | head -1 |
    sed 's/"id":"\([^"]*\)".*/\1/')"
[ -n "$knight" ] || fail "the store holds no knight"
stored_level="$(console "{\"op\":\"Inspect\",\"args\":{\"itemId\":\"$knight\"}}" | tail -1 |
    grep -o '"Level":[0-9]*' | cut -d: -f2)"
shown_level="$(shown inventory.detail.info | grep -o '^Level [0-9]*' | cut -d' ' -f2)"
[ -n "$stored_level" ] && [ "$shown_level" = "$stored_level" ] ||
    fail "the inventory shows the knight at level $shown_level, the store at $stored_level"
[ "${stored_level:-0}" -ge 2 ] || fail "the knight did not level up: level $stored_level"
echo "knight: shown level $shown_level, stored level $stored_level"

gold="$(console '{"op":"GetCurrencyList"}' | tail -1 | grep -o '"dataId":"GOLD","amount":[0-9]*' |
    grep -o '[0-9]*$')"
shown_gold="$(shown topbar.gold.amount | tr -d ',')"
# 5,000 to start, 10 for the level-up and 1,000 for the box.
[ "$shown_gold" = "$gold" ] || fail "the top bar shows $shown_gold gold, the store holds $gold"
[ "$gold" = "3990" ] || fail "the store holds $gold gold, not 3,990"
echo "GOLD: shown $shown_gold, stored $gold"

pulls="$(console '{"op":"GetLootBoxPullList"}' | tail -1 | grep -o '"dataId":"LOOTBOX_GOLD"' | wc -l)"
[ "$pulls" -eq 1 ] || fail "the store keeps $pulls pulls, not one"
grep -q "\"dataId\":\"EQUIP_SWORD\",\"amount\":1,\"exp\":[0-9]*,\"equipItemId\":\"$knight\",\"equipPosition\":\"WEAPON\"" <<<"$items" ||
    fail "the iron sword is not worn by the knight as a weapon in the store"

[ "$failures" -eq 0 ] && echo "phone-management.drive: passed"
exit "$failures"
