#!/usr/bin/env bash
# Plays inventory-and-shop.drive through the game as a process, headless, on a fresh data
# directory, and checks what the screens showed at the end against the player store (read
# back through qelmo-cli's service console): the knight's level, the gold, the one pull, the
# greatsword worn and the knight in formation B.
source "$(dirname "$0")/PlayHarness.sh"
pack="$source_dir/tests/game/packs/manage"

play_script inventory-and-shop.drive "$pack"


knight="$(console | tail -1 | grep -o '"id":"[^"]*","playerId":"[^"]*","dataId":"CHAR_KNIGHT"' | head -1 |
    sed 's/"id":"\([^"]*\)".*/\1/')"
[ -n "$knight" ] || fail "the store holds no knight"
stored_level="$(console "{\"op\":\"Inspect\",\"args\":{\"itemId\":\"$knight\"}}" | tail -1 |
    grep -o '"Level":[0-9]*' | cut -d: -f2)"
shown_level="$(shown inventory.detail.info | grep -o '^Level [0-9]*' | cut -d' ' -f2)"
[ -n "$stored_level" ] && [ "$shown_level" = "$stored_level" ] ||
    fail "the inventory shows the knight at level $shown_level, the store at $stored_level"
[ "$stored_level" -ge 2 ] || fail "the knight did not level up: level $stored_level"
echo "knight: shown level $shown_level, stored level $stored_level"

gold="$(console '{"op":"GetCurrencyList"}' | tail -1 | grep -o '"dataId":"GOLD","amount":[0-9]*' |
    grep -o '[0-9]*$')"
shown_gold="$(shown topbar.gold.amount | tr -d ',')"
# 5,000 to start, 10 for the level-up, 500 for the evolution, 40 from the sale, 1,000 for the box.
[ "$shown_gold" = "$gold" ] || fail "the top bar shows $shown_gold gold, the store holds $gold"
[ "$gold" = "3530" ] || fail "the store holds $gold gold, not 3,530"
echo "GOLD: shown $shown_gold, stored $gold"

pulls="$(console '{"op":"GetLootBoxPullList"}' | tail -1 | grep -o '"dataId":"LOOTBOX_GOLD"' | wc -l)"
[ "$pulls" -eq 1 ] || fail "the store keeps $pulls pulls, not one"
evolved="$(console | tail -1 | grep -c 'EQUIP_GREATSWORD')"
[ "$evolved" -ge 1 ] || fail "no greatsword in the store"

items="$(console | tail -1)"
grep -q "\"dataId\":\"EQUIP_GREATSWORD\",\"amount\":1,\"exp\":[0-9]*,\"equipItemId\":\"$knight\",\"equipPosition\":\"WEAPON\"" <<<"$items" ||
    fail "the greatsword is not worn by the knight as a weapon in the store"
formations="$(console '{"op":"GetFormationList"}' | tail -1)"
grep -q "\"dataId\":\"STAGE_FORMATION_B\",\"position\":0,\"itemId\":\"$knight\"" <<<"$formations" ||
    fail "the knight is not in formation B's first slot in the store"

[ "$failures" -eq 0 ] && echo "inventory-and-shop.drive: passed"
exit "$failures"
