// The JSON shapes of the service console: player records with their stored fields in
// stored order (the composite id first where the kind has one), service results with
// their fields, stat blocks, and the computed members of an owned item or the player.
// Reading typed request arguments lives here too; a wrong type throws BadRequest.
#pragma once

#include "service/BaseGameService.hpp"
#include "service/GameServiceResult.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace qelmo::cli {

using Json = nlohmann::ordered_json;

/// A request the console refuses before anything is called.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Json ToJson(const Player& player);
Json ToJson(const PlayerAuth& auth);
Json ToJson(const PlayerItem& item);
Json ToJson(const PlayerCurrency& currency);
Json ToJson(const PlayerStamina& stamina);
Json ToJson(const PlayerFormation& formation);
Json ToJson(const PlayerUnlockItem& unlock);
Json ToJson(const PlayerClearStage& clear);
Json ToJson(const PlayerLootBoxPull& pull);
Json ToJson(const CalculationAttributes& attributes);

Json ResultJson(const GameServiceResult& result);
Json ResultJson(const ServiceTimeResult& result);
Json ResultJson(const PlayerResult& result);
Json ResultJson(const StartStageResult& result);
Json ResultJson(const FinishStageResult& result);
Json ResultJson(const CurrencyResult& result);
Json ResultJson(const ItemResult& result);
template <class Record> Json ResultJson(const ListResult<Record>& result) {
    Json list = Json::array();
    for (const Record& record : result.list) {
        if constexpr (std::is_same_v<Record, std::string>) {
            list.push_back(record);
        } else {
            list.push_back(ToJson(record));
        }
    }
    return Json{{"list", std::move(list)}};
}

/// An owned item's stored fields followed by its computed members.
Json InspectJson(const PlayerItem& item);
/// The player's level members and the cached balances and stage stamina.
Json InspectPlayerJson(const Player& player);

// Typed arguments. An absent key gives the empty text, 0, false or an empty map, as an
// absent argument of the game client would; a present key of another type is refused.
std::string TextArgument(const Json& args, const char* name);
bool BoolArgument(const Json& args, const char* name);
std::int64_t IntegerArgument(const Json& args, const char* name, std::int64_t minimum,
                             std::int64_t maximum);
/// A JSON integer, or none for null (or absence); anything else is refused.
std::optional<std::int64_t> NullableIntegerArgument(const Json& args, const char* name);
ItemAmounts ItemAmountsArgument(const Json& args, const char* name);

} // namespace qelmo::cli
