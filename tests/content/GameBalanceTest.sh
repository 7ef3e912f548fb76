#!/usr/bin/env bash
# Checks the game's own pack (content/default) against its balance goals with short,
# seeded `qelmo-cli sim` runs: the starting team wins the first stage, every boss beats the
# team of the chapter before and loses to a team levelled by its own chapter (two teams with
# no character or piece of equipment in common), and every stage's fights last a sensible
# number of turns. The limits keep a margin to the goals, so a small rebalance does not trip
# them; docs/balance.md has the full table with a thousand runs each. One chapter per run
# (the third argument), so CTest runs the chapters side by side.
set -u
cli="$1"
pack="$2/content/default"
chapter="$3"
runs=40
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# sim STAGE TEAM: prints "WIN_RATE MEAN_TURNS" of the summary line.
sim() {
    local summary
    summary="$("$cli" sim --content "$pack" --stage "$1" --team "$2" --runs "$runs" --seed 1 2>/dev/null | tail -1)"
    local rate turns
    rate="$(sed -n 's/.*"winRate":\([0-9.e-]*\).*/\1/p' <<<"$summary")"
    turns="$(sed -n 's/.*"meanTurns":\([0-9.e-]*\).*/\1/p' <<<"$summary")"
    [ -n "$rate" ] && [ -n "$turns" ] || { echo "none none"; return; }
    echo "$rate $turns"
}

# check NAME STAGE TEAM TEST: TEST is an awk condition on `rate` and `turns`.
check() {
    local name="$1" stage="$2" team="$3" test="$4"
    read -r rate turns <<<"$(sim "$stage" "$team")"
    if [ "$rate" = none ]; then
        fail "$name: the sim gave no summary for $stage with $team"
        return
    fi
    awk -v rate="$rate" -v turns="$turns" "BEGIN { exit !($test) }" ||
        fail "$name: $stage win rate $rate, mean turns $turns, wanted $test ($team)"
}

start="CHAR_SQUIRE,CHAR_HUNTER,CHAR_ACOLYTE"
a1="CHAR_SQUIRE:8+EQ_IRON_SWORD+EQ_PADDED_VEST,CHAR_HUNTER:8+EQ_SHORT_BOW+EQ_LEATHER_CAP,CHAR_ACOLYTE:8+EQ_CLOTH_ROBE+EQ_COPPER_RING"
b1="CHAR_BRAWLER:8+EQ_LEATHER_ARMOR,CHAR_APPRENTICE:8+EQ_OAK_STAFF+EQ_CIRCLET,CHAR_HERBALIST:8+EQ_DAGGER+EQ_LUCKY_CHARM"
a2="CHAR_SQUIRE:16+EQ_STEEL_BLADE:3+EQ_CHAINMAIL:3+EQ_IRON_HELM:3,CHAR_HUNTER:16+EQ_LONGBOW:3+EQ_SILVER_RING:3,CHAR_ACOLYTE:16+EQ_CRYSTAL_STAFF:3+EQ_SILK_ROBE:3"
b2="CHAR_BRAWLER:16+EQ_WAR_HAMMER:3+EQ_VIGOR_AMULET:3,CHAR_APPRENTICE:16+EQ_MYSTIC_HOOD:3+EQ_SWIFT_BOOTS:3,CHAR_HERBALIST:16+EQ_VENOM_FANG:3"
a3="CHAR_KNIGHT:24+EQ_RUNEBLADE:5+EQ_PLATE_ARMOR:5+EQ_DRAGON_HELM:5,CHAR_RANGER:24+EQ_LONGBOW:5+EQ_GOLD_RING:5,CHAR_CLERIC:24+EQ_STAFF_OF_AGES:5+EQ_ARCHON_ROBE:5"
b3="CHAR_GLADIATOR:24+EQ_STEEL_BLADE:5+EQ_CHAINMAIL:5,CHAR_SORCERER:24+EQ_CRYSTAL_STAFF:5+EQ_SILK_ROBE:5,CHAR_PLAGUE_DOCTOR:24+EQ_VENOM_FANG:5+EQ_SILVER_RING:5"

case "$chapter" in
1)
    check "first stage" STAGE_1 "$start" "rate >= 0.95"
    check "boss 1 against the starting team" STAGE_10 "$start" "rate <= 0.1"
    check "boss 1 against team A" STAGE_10 "$a1" "rate >= 0.9"
    check "boss 1 against team B" STAGE_10 "$b1" "rate >= 0.9"
    ;;
2)
    check "boss 2 against the chapter 1 team" STAGE_20 "$a1" "rate <= 0.1"
    check "boss 2 against team A" STAGE_20 "$a2" "rate >= 0.9"
    check "boss 2 against team B" STAGE_20 "$b2" "rate >= 0.9"
    ;;
3)
    check "boss 3 against the chapter 2 team" STAGE_30 "$a2" "rate <= 0.1"
    check "boss 3 against team A" STAGE_30 "$a3" "rate >= 0.9"
    check "boss 3 against team B" STAGE_30 "$b3" "rate >= 0.9"
    ;;
*)
    echo "usage: GameBalanceTest.sh QELMO_CLI SOURCE_DIR CHAPTER (1, 2 or 3)"
    exit 1
    ;;
esac

# Fight length on every stage, fought by the team the chapters have made by then, at the
# levels of the table in docs/balance.md.
runs=20
team_at() {
    local stage="$1" level gear members
    if [ "$stage" -le 10 ]; then
        level=$((1 + (stage - 1) * 7 / 9)); gear=1; members="$a1"
        if [ "$stage" -le 3 ]; then
            echo "CHAR_SQUIRE:$level,CHAR_HUNTER:$level,CHAR_ACOLYTE:$level"
            return
        fi
    elif [ "$stage" -le 20 ]; then
        level=$((8 + (stage - 10) * 8 / 10))
        if [ "$stage" -lt 15 ]; then gear=1; members="$a1"; else gear=3; members="$a2"; fi
    else
        level=$((16 + (stage - 20) * 8 / 10))
        if [ "$stage" -lt 25 ]; then gear=3; members="$a2"; else gear=5; members="$a3"; fi
    fi
    # Character levels come before each '+', equipment levels after it.
    sed -E "s/(CHAR_[A-Z_]+):[0-9]+/\1:$level/g; s/(EQ_[A-Z_]+)(:[0-9]+)?/\1:$gear/g" <<<"$members"
}
for stage in $(seq $((chapter * 10 - 9)) $((chapter * 10))); do
    check "fight length" "STAGE_$stage" "$(team_at "$stage")" "turns >= 10 && turns <= 38"
done

[ "$failures" -eq 0 ] && echo "every balance goal holds"
exit "$failures"
