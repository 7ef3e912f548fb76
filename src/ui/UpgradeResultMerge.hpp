// What the three upgrade screens do with the service's answer once the game instance has
// merged it into the caches: the changed item under upgrade becomes the screen's item, the
// cards of changed materials show their new records (which clears their pick), the cards of
// consumed ones go, and the new balances are cached.
#pragma once

namespace qelmo {

class UIItemSelection;
struct ItemResult;

struct UpgradeResultMerge {
    /// The sell screen has no item under upgrade; the level-up and evolve screens do.
    static void Apply(const ItemResult& result, UIItemSelection& screen);
};

} // namespace qelmo
