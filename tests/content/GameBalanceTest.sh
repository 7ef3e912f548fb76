#!/usr/bin/env bash
# Checks the game's own pack (content/default) against its balance goals.
#
# `campaign SEED`: a fresh account played through the whole game by `qelmo-cli campaign`
# (straight through, then at four sessions a day): chapter 1 takes 45 to 90 minutes of play
# with no stamina wait before its boss, no stage needs more than 5 farm runs, the whole game
# takes 4 to 8 hours of play, under 3 days at four sessions a day with under 10 % of the
# recoverable stamina lost at the cap, every winning fight lasts a sensible number of turns,
# no chapter is won more than 95 % of the time by the team that skipped the chapter before,
# and gold and gems are both spent and both still earned in the last chapter.
#
# `bosses`: short seeded `qelmo-cli sim` rows with fixed teams, each with the helper the list
# offers at the player's level there: the start team as it signs up wins the first stage,
# every boss beats the team of the chapter before and loses to two levelled teams with no
# character or piece of equipment in common. docs/balance.md has the full tables; the limits
# here keep a margin to the goals, so a small rebalance does not trip them.
set -u
cli="$1"
pack="$2/content/default"
mode="$3"
seed="${4:-1}"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# holds NAME VALUE TEST: TEST is an awk condition on `v`.
holds() {
    awk -v v="$2" "BEGIN { exit !($3) }" || fail "$1: $2, wanted $3"
}

# A field of one JSON line, by a sed pattern on its name.
field() { sed -n "s/.*\"$2\":\([^,}]*\).*/\1/p" <<<"$1"; }

campaign() {
    "$cli" campaign --content "$pack" --seed "$seed" >"$work/straight" 2>/dev/null ||
        { fail "the campaign of seed $seed failed"; return; }
    "$cli" campaign --content "$pack" --seed "$seed" --sessions 4 >"$work/sessions" 2>/dev/null ||
        { fail "the four-session campaign of seed $seed failed"; return; }
    local summary boss1
    summary="$(tail -1 "$work/straight")"
    [ "$(field "$summary" finished)" = true ] || fail "seed $seed: the campaign got stuck"
    boss1="$(grep '"stage":"1-10","id"' "$work/straight")"
    holds "seed $seed: chapter 1 play minutes" "$(field "$boss1" playMinutes)" "v >= 45 && v <= 90"
    holds "seed $seed: minutes waited for stamina before boss 1" "$(field "$boss1" waitingMinutes)" "v == 0"
    holds "seed $seed: play hours of the whole game" "$(field "$summary" playMinutes)" \
        "v >= 4 * 60 && v <= 8 * 60"
    holds "seed $seed: best win rate of a team that skipped a chapter" \
        "$(field "$summary" skippedUpgradesWinRate)" "v <= 0.95"
    local line stage
    while read -r line; do
        stage="$(field "$line" stage)"
        holds "seed $seed: farm runs before stage $stage" "$(field "$line" farmRuns)" "v <= 5"
        holds "seed $seed: turns of the winning fight of stage $stage" "$(field "$line" turns)" \
            "v >= 10 && v <= 140"
    done < <(grep '"farmRuns"' "$work/straight")
    local sessions
    sessions="$(tail -1 "$work/sessions")"
    holds "seed $seed: hours at four sessions a day" "$(field "$sessions" realHours)" "v < 72"
    holds "seed $seed: share of the stamina lost at the cap" "$(field "$sessions" wastedShare)" \
        "v < 0.1"
    # Both currencies go down somewhere (something costs them) and up in the last chapter.
    local gold gems
    gold="$(grep '"farmRuns"' "$work/straight" | sed 's/.*"gold":\([0-9]*\).*/\1/')"
    gems="$(grep '"farmRuns"' "$work/straight" | sed 's/.*"gems":\([0-9]*\).*/\1/')"
    for currency in gold gems; do
        local amounts="${!currency}"
        awk 'NR > 1 && $1 < last { spent = 1 } { last = $1 } END { exit !spent }' <<<"$amounts" ||
            fail "seed $seed: no $currency is ever spent"
        tail -10 <<<"$amounts" | awk 'NR > 1 && $1 > last { earned = 1 } { last = $1 } END { exit !earned }' ||
            fail "seed $seed: no $currency is earned in the last chapter"
    done
}

# sim STAGE TEAM HELPER: prints the summary's win rate.
sim() {
    local helper=()
    [ -n "$3" ] && helper=(--helper "$3")
    "$cli" sim --content "$pack" --stage "$1" --team "$2" "${helper[@]}" --runs 40 --seed 1 \
        2>/dev/null | tail -1 | sed -n 's/.*"winRate":\([0-9.e-]*\).*/\1/p'
}

# check NAME STAGE TEAM HELPER TEST
check() {
    local rate
    rate="$(sim "$2" "$3" "$4")"
    [ -n "$rate" ] || { fail "$1: the sim gave no summary for $2 with $3"; return; }
    holds "$1 ($2, $3, helper ${4:-none})" "$rate" "$5"
}

bosses() {
    local start a1 b1 a2 b2 a3 b3
    start="CHAR_SQUIRE:1+EQ_IRON_SWORD,CHAR_HUNTER:1+EQ_SHORT_BOW,CHAR_ACOLYTE:1+EQ_CLOTH_ROBE"
    a1="CHAR_SQUIRE:7+EQ_IRON_SWORD+EQ_PADDED_VEST,CHAR_HUNTER:7+EQ_SHORT_BOW+EQ_LEATHER_CAP,CHAR_ACOLYTE:7+EQ_CLOTH_ROBE+EQ_COPPER_RING"
    b1="CHAR_BRAWLER:7+EQ_LEATHER_ARMOR,CHAR_APPRENTICE:7+EQ_OAK_STAFF+EQ_CIRCLET,CHAR_HERBALIST:7+EQ_DAGGER+EQ_LUCKY_CHARM"
    a2="CHAR_SQUIRE:20+EQ_STEEL_BLADE:3+EQ_CHAINMAIL:3+EQ_IRON_HELM:3,CHAR_HUNTER:20+EQ_LONGBOW:3+EQ_SILVER_RING:3,CHAR_ACOLYTE:20+EQ_CRYSTAL_STAFF:3+EQ_SILK_ROBE:3"
    b2="CHAR_BRAWLER:20+EQ_WAR_HAMMER:3+EQ_VIGOR_AMULET:3,CHAR_APPRENTICE:20+EQ_MYSTIC_HOOD:3+EQ_SWIFT_BOOTS:3,CHAR_HERBALIST:20+EQ_VENOM_FANG:3"
    a3="CHAR_KNIGHT:22+EQ_RUNEBLADE:5+EQ_PLATE_ARMOR:5+EQ_DRAGON_HELM:5,CHAR_RANGER:22+EQ_LONGBOW:5+EQ_GOLD_RING:5,CHAR_CLERIC:22+EQ_STAFF_OF_AGES:5+EQ_ARCHON_ROBE:5"
    b3="CHAR_GLADIATOR:22+EQ_STEEL_BLADE:5+EQ_CHAINMAIL:5,CHAR_SORCERER:22+EQ_CRYSTAL_STAFF:5+EQ_SILK_ROBE:5,CHAR_PLAGUE_DOCTOR:22+EQ_VENOM_FANG:5+EQ_SILVER_RING:5"
    # The helpers the list offers at player levels 1, 7, 12 and 16 (the strongest within two
    # levels of the player).
    check "first stage, the start team alone" STAGE_1 "$start" "" "v >= 0.95"
    check "boss 1 against the start team" STAGE_10 "$start" CHAR_ACOLYTE:4 "v <= 0.1"
    check "boss 1 against team A" STAGE_10 "$a1" CHAR_HUNTER:8 "v >= 0.8"
    check "boss 1 against team B" STAGE_10 "$b1" CHAR_HUNTER:8 "v >= 0.8"
    check "boss 2 against the chapter 1 team" STAGE_20 "$a1" CHAR_HUNTER:8 "v <= 0.1"
    check "boss 2 against team A" STAGE_20 "$a2" CHAR_DRUID:13 "v >= 0.8"
    check "boss 2 against team B" STAGE_20 "$b2" CHAR_DRUID:13 "v >= 0.8"
    check "boss 3 against the chapter 2 team" STAGE_30 "${a2//:20+/:16+}" CHAR_DRUID:13 "v <= 0.1"
    check "boss 3 against team A" STAGE_30 "$a3" CHAR_SORCERER:20 "v >= 0.8"
    check "boss 3 against team B" STAGE_30 "$b3" CHAR_SORCERER:20 "v >= 0.8"
}

case "$mode" in
campaign) campaign ;;
bosses) bosses ;;
*)
    echo "usage: GameBalanceTest.sh QELMO_CLI SOURCE_DIR campaign SEED | bosses"
    exit 1
    ;;
esac

[ "$failures" -eq 0 ] && echo "every balance goal holds"
exit "$failures"
