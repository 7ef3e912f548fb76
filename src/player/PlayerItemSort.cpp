/*
 * Sorts item lists in place through one shared comparison, with each public method supplying only
 * the value to compare. Whether an item is in use is read from the formation and item caches, and
 * values come from the item's own getters. Both are read again at each comparison, so caches and
 * definitions must stay unchanged during a sort.
 */
#include "player/PlayerItemSort.hpp"

#include "player/PlayerFormation.hpp"

#include <algorithm>
#include <functional>

namespace qelmo {

namespace {

using Value = std::function<float(const PlayerItem&)>;

int Compare(float a, float b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool InUse(const PlayerItem& item) {
    return PlayerFormation::ContainsDataWithItemId(item.id) || item.EquippedByItem() != nullptr;
}

// The group weight puts items in use ahead of free ones; a value difference moves an entry
// by less than one group, so it only orders entries within their group.
int CompareEntries(const std::shared_ptr<PlayerItem>& a, const std::shared_ptr<PlayerItem>& b,
                   const Value& value) {
    // Two absent entries compare as equal, as `std::sort` requires of its ordering.
    if (!a || !b) {
        return a ? 1 : (b ? -1 : 0);
    }
    const int weightA = InUse(*a) ? 0 : 1000000;
    const int weightB = InUse(*b) ? 0 : 1000000;
    // `c` is 1 when a has the higher value. Two free items then compare 900000 with 1000000 and a
    // goes first; a free a against a b in use compares 900000 with 0 and stays behind.
    const int c = Compare(value(*a), value(*b));
    return Compare(static_cast<float>(weightA - c * 100000), static_cast<float>(weightB));
}

void SortBy(PlayerItemSort::List& items, const Value& value) {
    std::sort(items.begin(), items.end(),
              [&](const auto& a, const auto& b) { return CompareEntries(a, b, value) < 0; });
}

// Items without stats, being neither character nor equipment, rank as 0.
Value Stat(float CalculationAttributes::*field) {
    return [field](const PlayerItem& item) {
        const auto attributes = item.Attributes();
        return attributes ? (*attributes).*field : 0.0f;
    };
}

} // namespace

void PlayerItemSort::SortLevel(List& items) {
    SortBy(items, [](const PlayerItem& item) { return static_cast<float>(item.Level()); });
}
void PlayerItemSort::SortSellPrice(List& items) {
    SortBy(items, [](const PlayerItem& item) { return static_cast<float>(item.SellPrice()); });
}
void PlayerItemSort::SortRewardExp(List& items) {
    SortBy(items, [](const PlayerItem& item) { return static_cast<float>(item.RewardExp()); });
}
void PlayerItemSort::SortHp(List& items) {
    SortBy(items, Stat(&CalculationAttributes::hp));
}
void PlayerItemSort::SortPAtk(List& items) {
    SortBy(items, Stat(&CalculationAttributes::pAtk));
}
void PlayerItemSort::SortPDef(List& items) {
    SortBy(items, Stat(&CalculationAttributes::pDef));
}
void PlayerItemSort::SortMAtk(List& items) {
    SortBy(items, Stat(&CalculationAttributes::mAtk));
}
void PlayerItemSort::SortMDef(List& items) {
    SortBy(items, Stat(&CalculationAttributes::mDef));
}
void PlayerItemSort::SortSpd(List& items) {
    SortBy(items, Stat(&CalculationAttributes::spd));
}
void PlayerItemSort::SortEva(List& items) {
    SortBy(items, Stat(&CalculationAttributes::eva));
}
void PlayerItemSort::SortAcc(List& items) {
    SortBy(items, Stat(&CalculationAttributes::acc));
}

} // namespace qelmo
