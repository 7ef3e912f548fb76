/*
 * Turns the fight's reports into one running row per unit. Each report about a unit finds or
 * creates its row through Row, and hits and poison ticks both pass through Blow, which remembers
 * who dealt the last one so that OnDeath can credit the kill. Rows are remembered by index into
 * units_, since the vector may move its elements as it grows.
 */
#include "battle/scene/BattleSummary.hpp"

#include "battle/rules/OwnedItemStats.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "player/PlayerItem.hpp"

#include <iterator>

namespace qelmo {

const UnitSummary* BattleSummary::Find(const CharacterEntity& unit) const {
    const auto found = rows_.find(&unit);
    return found == rows_.end() ? nullptr : &units_[found->second];
}

UnitSummary& BattleSummary::Row(const CharacterEntity& unit) {
    const auto found = rows_.find(&unit);
    if (found != rows_.end()) {
        return units_[found->second];
    }
    UnitSummary row;
    row.playerSide = unit.IsPlayerCharacter();
    row.slot = unit.Position();
    row.wave = row.playerSide ? 0 : wave_;
    row.character = unit.CharacterData();
    row.level = unit.Item() ? LevelOf(*unit.Item()) : 1;
    // The index is taken before the push, so it names the element about to be added: with 4 rows
    // stored, the new one is number 4.
    rows_.emplace(&unit, units_.size());
    units_.push_back(row);
    return units_.back();
}

UnitSummary* BattleSummary::RowOrNone(const CharacterEntity* unit) {
    return unit ? &Row(*unit) : nullptr;
}

void BattleSummary::OnWave(int wave) {
    wave_ = wave;
    // The last wave's foes are gone: their addresses may come back as new units.
    for (auto entry = rows_.begin(); entry != rows_.end();) {
        // Only the address entry goes; the foe's row stays in units_, which keeps its totals and
        // the other indices valid.
        entry = units_[entry->second].playerSide ? std::next(entry) : rows_.erase(entry);
    }
    lastTarget_ = nullptr;
}

void BattleSummary::OnTurn(const CharacterEntity& unit, int count) {
    (void)count;
    Row(unit); // a unit that only ever waits still has its row
}

void BattleSummary::Blow(const CharacterEntity* by, const CharacterEntity& target, int amount) {
    // The target's row is finished with before the dealer's is looked up, as adding a row may
    // reallocate units_ and invalidate a held reference.
    Row(target).damageTaken += amount;
    UnitSummary* dealer = RowOrNone(by);
    if (dealer) {
        dealer->damageDealt += amount;
    }
    lastTarget_ = &target;
    lastBlowHasRow_ = dealer != nullptr;
    lastBlowRow_ = dealer ? static_cast<std::size_t>(dealer - units_.data()) : 0;
}

void BattleSummary::OnHit(const CharacterEntity* attacker, const CharacterEntity& target,
                          int amount, bool critical, bool blocked) {
    (void)critical;
    (void)blocked;
    Blow(attacker, target, amount);
}

void BattleSummary::OnPoison(const CharacterEntity* giver, const CharacterEntity& unit,
                             int amount) {
    Blow(giver, unit, amount);
}

void BattleSummary::OnHeal(const CharacterEntity* giver, const CharacterEntity& unit, int amount) {
    Row(unit);
    if (UnitSummary* healer = RowOrNone(giver)) {
        healer->healingDone += amount;
    }
}

void BattleSummary::OnDeath(const CharacterEntity& unit) {
    Row(unit);
    // A blow without a dealer credits nobody.
    if (lastTarget_ == &unit && lastBlowHasRow_) {
        ++units_[lastBlowRow_].kills;
    }
    lastTarget_ = nullptr;
}

} // namespace qelmo
