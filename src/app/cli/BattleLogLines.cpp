/*
 * Turns the events of a fight into JSON text that piles up in the member string lines. Each
 * handler builds one object and hands it to Write, which serialises and appends it, so the text
 * follows the order of the calls. Nothing here clears or prints the string; that is left to
 * whoever holds the observer.
 */
#include "app/cli/BattleLogLines.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/UnitName.hpp"
#include "service/BaseGameService.hpp"

#include <nlohmann/json.hpp>

namespace qelmo::cli {

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps keys as inserted, so "ev" leads each line. dump() without an indent
// stays on one line and escapes line breaks inside strings, so one event cannot spill over:
// OnWave(2) appends {"ev":"wave","wave":2} and a line break.
void Write(std::string& lines, const Json& line) {
    lines += line.dump();
    lines += '\n';
}

} // namespace

void BattleLogLines::OnWave(int wave) {
    Write(lines, Json{{"ev", "wave"}, {"wave", wave}});
}

void BattleLogLines::OnTurn(const CharacterEntity& unit, int count) {
    Write(lines, Json{{"ev", "turn"}, {"unit", UnitName(&unit)}, {"count", count}});
}

void BattleLogLines::OnAction(const CharacterEntity& unit, int action,
                              const CharacterEntity* target) {
    // Without a target the key is still written, with null as its value. Both branches are wrapped
    // in Json because the conditional needs one common type.
    Write(lines, Json{{"ev", "action"},
                      {"unit", UnitName(&unit)},
                      {"action", action},
                      {"target", target ? Json(UnitName(target)) : Json(nullptr)}});
}

void BattleLogLines::OnHit(const CharacterEntity* attacker, const CharacterEntity& target,
                           int amount, bool critical, bool blocked) {
    Write(lines, Json{{"ev", "hit"},
                      {"attacker", UnitName(attacker)},
                      {"target", UnitName(&target)},
                      {"amount", amount},
                      {"critical", critical},
                      {"blocked", blocked}});
}

void BattleLogLines::OnMiss(const CharacterEntity* attacker, const CharacterEntity& target) {
    Write(lines,
          Json{{"ev", "miss"}, {"attacker", UnitName(attacker)}, {"target", UnitName(&target)}});
}

// The giver is left out of the line, which names only the unit healed.
void BattleLogLines::OnHeal(const CharacterEntity*, const CharacterEntity& unit, int amount) {
    Write(lines, Json{{"ev", "heal"}, {"unit", UnitName(&unit)}, {"amount", amount}});
}

void BattleLogLines::OnPoison(const CharacterEntity*, const CharacterEntity& unit, int amount) {
    Write(lines, Json{{"ev", "poison"}, {"unit", UnitName(&unit)}, {"amount", amount}});
}

void BattleLogLines::OnBuff(const CharacterEntity& unit, std::string_view id, int turns) {
    Write(lines, Json{{"ev", "buff"}, {"unit", UnitName(&unit)}, {"id", id}, {"turns", turns}});
}

void BattleLogLines::OnBuffEnd(const CharacterEntity& unit, std::string_view id) {
    Write(lines, Json{{"ev", "buffEnd"}, {"unit", UnitName(&unit)}, {"id", id}});
}

void BattleLogLines::OnDeath(const CharacterEntity& unit) {
    Write(lines, Json{{"ev", "death"}, {"unit", UnitName(&unit)}});
}

void BattleLogLines::OnRevive(const CharacterEntity& unit) {
    Write(lines, Json{{"ev", "revive"}, {"unit", UnitName(&unit)}});
}

// Any result other than BATTLE_RESULT_WIN is written as "lose".
void BattleLogLines::OnEnd(int battleResult) {
    Write(lines,
          Json{{"ev", "end"},
               {"result", battleResult == BaseGameService::BATTLE_RESULT_WIN ? "win" : "lose"}});
}

} // namespace qelmo::cli
