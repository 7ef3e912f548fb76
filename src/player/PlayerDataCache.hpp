// The client cache of one record kind: a map from the record's id to the record object
// itself (shared, not copied, so a change made through a cached record is a change of the
// cache), held by the current ClientState. Every record kind that the client keeps derives
// from this with itself as the argument. Not thread-safe: the client uses it from its main
// thread only.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/ClientState.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qelmo {

template <class Record> class PlayerDataCache {
public:
    using Map = ClientState::Records<Record>;

    static Map& DataMap() { return ClientState::Current().RecordsOf<Record>(); }

    /// Inserts or replaces the record under its id; a record without id is ignored.
    static void SetData(std::shared_ptr<Record> record) {
        if (!record) {
            return;
        }
        std::string id = record->Id();
        if (id.empty()) {
            return;
        }
        std::shared_ptr<Record>& cached = DataMap()[std::move(id)];
        ClientState::Current().Refile(cached.get(), record.get());
        cached = std::move(record);
    }

    /// Caches a copy of the record.
    static void SetData(const Record& record) { SetData(std::make_shared<Record>(record)); }

    static void SetDataRange(const std::vector<Record>& records) {
        for (const Record& record : records) {
            SetData(record);
        }
    }

    static bool RemoveData(const std::string& id) {
        const auto found = DataMap().find(id);
        if (found == DataMap().end()) {
            return false;
        }
        ClientState::Current().Refile(found->second.get(), static_cast<const Record*>(nullptr));
        DataMap().erase(found);
        return true;
    }

    /// Removes every cached record that `remove` picks.
    template <class Predicate> static void RemoveDataIf(Predicate remove) {
        std::erase_if(DataMap(), [&](const auto& entry) {
            if (!remove(*entry.second)) {
                return false;
            }
            ClientState::Current().Refile(entry.second.get(), static_cast<const Record*>(nullptr));
            return true;
        });
    }

    static void RemoveDataRange(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            RemoveData(id);
        }
    }

    /// Removes every cached record owned by the player.
    static void RemoveDataRange(const std::string& playerId) requires requires(Record record) {
        record.playerId;
    }
    {
        RemoveDataIf([&](const Record& record) { return record.playerId == playerId; });
    }

    /// Removes every cached record of the signed-in player.
    static void RemoveDataRange() requires requires(Record record) { record.playerId; }
    { RemoveDataRange(BasePlayerData::CurrentPlayerId()); }

    static void ClearData() {
        RemoveDataIf([](const Record&) { return true; });
    }

    /// The cached record under the id, or none.
    static std::shared_ptr<Record> FindData(const std::string& id) {
        const auto found = DataMap().find(id);
        return found == DataMap().end() ? nullptr : found->second;
    }
};

} // namespace qelmo
