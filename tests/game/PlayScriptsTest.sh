#!/usr/bin/env bash
# Plays the kept driver scripts through the game as a process, headless, each on a fresh
# data directory of its own, and checks what the screens showed against the player store
# (read back through qelmo-cli's service console).
source "$(dirname "$0")/PlayHarness.sh"
script="$4"
pack="${5:-$source_dir/tests/packs/starter}"

play_script "$script" "$pack"

# Whether a control could be pressed in the script's last dump.
enabled() { grep "\"name\":\"$1\"" "$work/out" | tail -1 | grep -o '"enabled":[a-z]*' | cut -d: -f2; }

[ "$(enabled map.stage.STAGE_2)" = "true" ] || fail "the next stage is not open on the map"

currencies="$(console '{"op":"GetCurrencyList"}' | tail -1)"
# The top bar's amount of a currency against the store's balance of it.
check_balance() {
    local control="$1" currency="$2" shown_amount balance
    shown_amount="$(shown "$control" | tr -d ',')"
    balance="$(grep -o "\"dataId\":\"$currency\",\"amount\":[0-9]*" <<<"$currencies" | grep -o '[0-9]*$')"
    [ -n "$balance" ] || fail "the store's $currency balance could not be read: $currencies"
    [ "$shown_amount" = "$balance" ] || fail "the map shows $shown_amount $currency, the store holds $balance"
    echo "$currency: shown $shown_amount, stored $balance"
}
check_balance topbar.gold.amount GOLD
check_balance topbar.gems.amount GEM

[ "$failures" -eq 0 ] && echo "$script: passed"
exit "$failures"
