#!/usr/bin/env bash
# Plays shop-odds.drive through the game as a process, headless, on a fresh data directory:
# each dumped odds window's rows, by reward and by rarity, add up to exactly 100.00% and
# list every reward of the box; the store (read back through qelmo-cli's service console)
# holds the one gem pull the player said yes to and the gems it cost.
source "$(dirname "$0")/PlayHarness.sh"
pack="$source_dir/tests/game/packs/manage"

play_script shop-odds.drive "$pack"

# One line per odds window dumped: its reward rows, their hundredths summed, and the
# rarity rows' hundredths summed. A dump prints one control per line, always starting with
# the same control, which so marks where the next dump begins.
odds="$(grep '^{"name":' "$work/out" | awk '
    function flush() { if (rewards > 0) print rewards, rewardSum, raritySum; rewards = rewardSum = raritySum = 0 }
    {
        name = $0; sub(/^\{"name":"/, "", name); sub(/".*/, "", name)
        if (NR == 1) first = name; else if (name == first) flush()
        text = $0; sub(/.*"text":"/, "", text)
        if (text !~ /^[0-9]+\.[0-9][0-9]%/) next
        hundredths = substr(text, 1, index(text, "%") - 1); sub(/\./, "", hundredths)
        if (name ~ /^odds\.reward\.[0-9]+$/) { rewards++; rewardSum += hundredths }
        if (name ~ /^odds\.rarity\.[0-9]+$/) raritySum += hundredths
    }
    END { flush() }')"

# The script's two odds windows, with the boxes' reward counts in the pack.
expected=("LOOTBOX_GOLD 4" "LOOTBOX_GEM 3")
index=0
while read -r listed rewardSum raritySum; do
    read -r box count <<<"${expected[$index]:-extra 0}"
    [ "$listed" -eq "$count" ] || fail "$box: $listed reward rows listed, the box has $count"
    [ "$rewardSum" -eq 10000 ] || fail "$box: the rewards add up to $rewardSum hundredths"
    [ "$raritySum" -eq 10000 ] || fail "$box: the rarities add up to $raritySum hundredths"
    echo "$box: $listed rewards; rewards and rarities each add up to 100.00%"
    index=$((index + 1))
done <<<"$odds"
[ "$index" -eq 2 ] || fail "$index odds windows dumped, not 2"

console() {
    printf '%s\n' '{"op":"ValidateLoginToken","args":{"refreshToken":false}}' "$@" |
        "$cli" service --content "$pack" --db "$work/data/qelmoDb.sqlite3" \
            --prefs "$work/data/preferences.json" 2>/dev/null
}
gems="$(console '{"op":"GetCurrencyList"}' | tail -1 | grep -o '"dataId":"GEM","amount":[0-9]*' | grep -o '[0-9]*$')"
[ "$gems" = "50" ] || fail "the store holds $gems gems, not 50 (150 less one pack)"
pulls="$(console '{"op":"GetLootBoxPullList"}' | tail -1 | grep -o '"dataId":"LOOTBOX_GEM"' | wc -l)"
[ "$pulls" -eq 1 ] || fail "the store keeps $pulls gem pulls, not the one confirmed"

[ "$failures" -eq 0 ] && echo "shop-odds.drive: passed"
