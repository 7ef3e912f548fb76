// The cached items filed by the character wearing them and by their definition id, so that a
// card, a unit or a screen finds a character's equipment, or the owned items of one kind,
// without walking every cached item. The item cache keeps it: a record cached, replaced or
// removed through the cache is filed anew. A record's wearer or kind changes by caching the
// record again, as every merged service result does; the lookups check what they return, so
// a record changed in place is never reported under its old wearer or kind.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

namespace qelmo {

struct PlayerItem;

class PlayerItemIndex {
public:
    void Add(const PlayerItem& item);
    void Remove(const PlayerItem& item);
    void Clear();

    /// Ids of the items filed as worn by the character item `wearerId`; none when empty.
    const std::set<std::string>* WornBy(const std::string& wearerId) const;
    /// Ids of the items filed under the definition `dataId`; none when empty.
    const std::set<std::string>* OfKind(const std::string& dataId) const;

private:
    using IdsByKey = std::unordered_map<std::string, std::set<std::string>>;
    static void File(IdsByKey& index, const std::string& key, const std::string& id);
    static void Unfile(IdsByKey& index, const std::string& key, const std::string& id);
    static const std::set<std::string>* Find(const IdsByKey& index, const std::string& key);

    IdsByKey idsByWearer_;
    IdsByKey idsByDataId_;
};

} // namespace qelmo
