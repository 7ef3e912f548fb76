/*
 * Translates between the game's records and the console's JSON in both directions. Going out, the
 * ToJson overloads write single records, and the ResultJson and Inspect functions combine them,
 * with small templates handling optional, cached and listed ones. The JSON type keeps insertion
 * order, so the order of the entries in the code is the order of the output. Coming in, the
 * argument readers all look a key up through Argument, treat null like an absent key, and throw
 * BadRequest on a wrong type before a value reaches the caller.
 */
#include "app/cli/ConsoleJson.hpp"

#include "player/PlayerCurrency.hpp"
#include "player/PlayerStamina.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qelmo::cli {

namespace {

// A missing record is written as null, so its key is still present and readers see the same set of
// keys each time.
template <class Record> Json OptionalRecord(const std::optional<Record>& record) {
    return record ? ToJson(*record) : Json(nullptr);
}

// Starts from an explicit array because a default Json is null; an empty list must come out as [].
template <class Record> Json Records(const std::vector<Record>& records) {
    Json list = Json::array();
    for (const Record& record : records) {
        list.push_back(ToJson(record));
    }
    return list;
}

Json Texts(const std::vector<std::string>& texts) {
    Json list = Json::array();
    for (const std::string& text : texts) {
        list.push_back(text);
    }
    return list;
}

// The same rule as OptionalRecord for a record held by pointer: nothing in the cache becomes null.
template <class Record> Json CachedRecord(const std::shared_ptr<Record>& record) {
    return record ? ToJson(*record) : Json(nullptr);
}

// Returns a reference to avoid copying, so the absent case needs a null that outlives the call,
// hence the static. A found value lives only as long as args does.
const Json& Argument(const Json& args, const char* name) {
    static const Json absent;
    const auto found = args.find(name);
    return found == args.end() ? absent : *found;
}

// A stat as the shortest decimal that reads back as the same float, so that an authored
// 0.05 is answered as 0.05 and not as the double nearest to the float, 0.05000000074505806.
// Nine significant digits always read back as the same float.
double StatNumber(float value) {
    // Infinity and NaN have no shortest decimal, and NaN would never equal its own read-back. They
    // are handed on unchanged.
    if (!std::isfinite(value)) {
        return value;
    }
    char text[32];
    // Tries one digit more each time until the text reads back as the same float. For 0.25 one
    // digit gives 0.2, which differs, and two digits give 0.25, which ends the loop.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) {
            break;
        }
    }
    // Parsed as a double this time, so the JSON writer prints the short decimal and not the
    // widened float.
    return std::strtod(text, nullptr);
}

// Never returns, so the readers can go straight on to value.get after a failed type check. The
// expected text completes the sentence, as in: argument 'name' must be a text.
[[noreturn]] void WrongType(const char* name, const char* expected) {
    throw BadRequest(std::string("argument '") + name + "' must be " + expected);
}

} // namespace

Json ToJson(const Player& player) {
    return Json{{"id", player.id},
                {"profileName", player.profileName},
                {"loginToken", player.loginToken},
                {"exp", player.exp},
                {"selectedFormation", player.selectedFormation},
                {"mainCharacter", player.mainCharacter},
                {"mainCharacterExp", player.mainCharacterExp}};
}

Json ToJson(const PlayerAuth& auth) {
    return Json{{"id", auth.Id()},
                {"playerId", auth.playerId},
                {"type", auth.type},
                {"username", auth.username},
                {"password", auth.password}};
}

// Stored fields only. InspectJson starts from this object and appends the computed ones, so a
// field added here shows up there as well.
Json ToJson(const PlayerItem& item) {
    return Json{{"id", item.id},
                {"playerId", item.playerId},
                {"dataId", item.dataId},
                {"amount", item.amount},
                {"exp", item.exp},
                {"equipItemId", item.equipItemId},
                {"equipPosition", item.equipPosition}};
}

Json ToJson(const PlayerCurrency& currency) {
    return Json{{"id", currency.Id()},
                {"playerId", currency.playerId},
                {"dataId", currency.dataId},
                {"amount", currency.amount},
                {"purchasedAmount", currency.purchasedAmount}};
}

Json ToJson(const PlayerStamina& stamina) {
    return Json{{"id", stamina.Id()},
                {"playerId", stamina.playerId},
                {"dataId", stamina.dataId},
                {"amount", stamina.amount},
                {"recoveredTime", stamina.recoveredTime}};
}

Json ToJson(const PlayerFormation& formation) {
    return Json{{"id", formation.Id()},
                {"playerId", formation.playerId},
                {"dataId", formation.dataId},
                {"position", formation.position},
                {"itemId", formation.itemId}};
}

Json ToJson(const PlayerUnlockItem& unlock) {
    return Json{{"id", unlock.Id()},
                {"playerId", unlock.playerId},
                {"dataId", unlock.dataId},
                {"amount", unlock.amount}};
}

Json ToJson(const PlayerClearStage& clear) {
    return Json{{"id", clear.Id()},
                {"playerId", clear.playerId},
                {"dataId", clear.dataId},
                {"bestRating", clear.bestRating}};
}

Json ToJson(const PlayerLootBoxPull& pull) {
    // Built beforehand as an array, so a pull without rewards gives [] and the list can be moved
    // into the record.
    Json rewards = Json::array();
    for (const LootBoxPullReward& reward : pull.rewards) {
        rewards.push_back(Json{{"dataId", reward.dataId}, {"amount", reward.amount}});
    }
    return Json{{"id", pull.id},
                {"playerId", pull.playerId},
                {"dataId", pull.dataId},
                {"packIndex", pull.packIndex},
                {"price", pull.price},
                {"currencyId", pull.currencyId},
                {"openedTime", pull.openedTime},
                {"rewards", std::move(rewards)}};
}

Json ToJson(const CalculationAttributes& attributes) {
    Json block = Json::object();
    const auto& fields = CalculationAttributes::Fields();
    const auto& names = CalculationAttributes::FieldNames();
    // Fields and FieldNames are parallel lists: entry i of one names the member pointer at entry i
    // of the other. A stat added to only one of them, or in a different place, would put values
    // under wrong names.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        block[names[i]] = StatNumber(attributes.*fields[i]);
    }
    return block;
}

// Reads nothing from the result, so a call with no data to report still answers with an object,
// {}.
Json ResultJson(const GameServiceResult&) {
    return Json::object();
}

Json ResultJson(const ServiceTimeResult& result) {
    return Json{{"serviceTime", result.serviceTime}};
}

Json ResultJson(const PlayerResult& result) {
    return Json{{"player", OptionalRecord(result.player)}};
}

// The stamina may be null, while the session is written as it stands.
Json ResultJson(const StartStageResult& result) {
    return Json{{"stamina", OptionalRecord(result.stamina)}, {"session", result.session}};
}

// The three reward numbers and rewardItems tell what was earned, while the update, create and
// delete lists carry the changes to the player's records. They are written separately, and none is
// derived from another here.
Json ResultJson(const FinishStageResult& result) {
    return Json{{"player", OptionalRecord(result.player)},
                {"rating", result.rating},
                {"rewardPlayerExp", result.rewardPlayerExp},
                {"rewardCharacterExp", result.rewardCharacterExp},
                {"rewardSoftCurrency", result.rewardSoftCurrency},
                {"rewardItems", Records(result.rewardItems)},
                {"updateCurrencies", Records(result.updateCurrencies)},
                {"createItems", Records(result.createItems)},
                {"updateItems", Records(result.updateItems)},
                {"deleteItemIds", Texts(result.deleteItemIds)},
                {"clearStage", OptionalRecord(result.clearStage)}};
}

Json ResultJson(const CurrencyResult& result) {
    return Json{{"updateCurrencies", Records(result.updateCurrencies)}};
}

// The four lists together describe one change to the inventory and balances. Deleted items appear
// by id alone, the others as full records.
Json ResultJson(const ItemResult& result) {
    return Json{{"updateCurrencies", Records(result.updateCurrencies)},
                {"createItems", Records(result.createItems)},
                {"updateItems", Records(result.updateItems)},
                {"deleteItemIds", Texts(result.deleteItemIds)}};
}

// The members are computed by the item at the time of the call and added after the stored fields,
// so the stored ones come first in the output.
Json InspectJson(const PlayerItem& item) {
    Json json = ToJson(item);
    json["Level"] = item.Level();
    json["MaxLevel"] = item.MaxLevel();
    json["CollectExp"] = item.CollectExp();
    json["NextExp"] = item.NextExp();
    json["IsReachMaxLevel"] = item.IsReachMaxLevel();
    json["SellPrice"] = item.SellPrice();
    json["LevelUpPrice"] = item.LevelUpPrice();
    json["RewardExp"] = item.RewardExp();
    json["EvolvePrice"] = item.EvolvePrice();
    json["CanLevelUp"] = item.CanLevelUp();
    json["CanEvolve"] = item.CanEvolve();
    json["CanSell"] = item.CanSell();
    json["CanBeMaterial"] = item.CanBeMaterial();
    json["CanBeEquipped"] = item.CanBeEquipped();
    const auto attributes = item.Attributes();
    // An item without stats gets null here, whereas EquipmentBonus below is a full stat block in
    // every case.
    json["Attributes"] = attributes ? ToJson(*attributes) : Json(nullptr);
    json["EquipmentBonus"] = ToJson(item.EquipmentBonus());
    // Maps each position to the id of the worn item, not to its whole record. Starting from an
    // explicit object makes an item with nothing equipped answer {} and not null.
    Json equipped = Json::object();
    for (const auto& [position, worn] : item.EquippedItems()) {
        equipped[position] = worn->id;
    }
    json["EquippedItems"] = std::move(equipped);
    const auto wearer = item.EquippedByItem();
    json["EquippedByItem"] = wearer ? Json(wearer->id) : Json(nullptr);
    Json materials = Json::object();
    // Keyed by material id with the required amount as the value; with no materials the object
    // stays empty.
    for (const auto& [materialId, amount] : item.EvolveMaterials()) {
        materials[materialId] = amount;
    }
    json["EvolveMaterials"] = std::move(materials);
    return json;
}

// Only the level figures come from the given player. The balances and stamina come from static
// cache lookups that are not told which player is meant, so they match only if the caches hold
// that player's records.
Json InspectPlayerJson(const Player& player) {
    return Json{{"Level", player.Level()},
                {"MaxLevel", player.MaxLevel()},
                {"CollectExp", player.CollectExp()},
                {"NextExp", player.NextExp()},
                {"SoftCurrency", CachedRecord(PlayerCurrency::SoftCurrency())},
                {"HardCurrency", CachedRecord(PlayerCurrency::HardCurrency())},
                {"StageStamina", CachedRecord(PlayerStamina::StageStamina())}};
}

// An absent key and an explicit null both give the empty text, so a caller cannot tell them from
// an empty string that was sent. Numbers are not converted to text.
std::string TextArgument(const Json& args, const char* name) {
    const Json& value = Argument(args, name);
    if (value.is_null()) {
        return {};
    }
    if (!value.is_string()) {
        WrongType(name, "a text");
    }
    return value.get<std::string>();
}

// Nothing is coerced: 1 and "true" are refused, and only a JSON boolean or null gets through.
bool BoolArgument(const Json& args, const char* name) {
    const Json& value = Argument(args, name);
    if (value.is_null()) {
        return false;
    }
    if (!value.is_boolean()) {
        WrongType(name, "true or false");
    }
    return value.get<bool>();
}

namespace {

std::int64_t CheckedInteger(const Json& value, const char* name, std::int64_t minimum,
                            std::int64_t maximum) {
    // Unsigned values are tested first because is_number_integer is true for them too. Reading one
    // above the signed maximum as int64 would wrap it, 18446744073709551615 becoming -1, so it is
    // compared while still unsigned.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(maximum)) {
            WrongType(name, "a whole number in range");
        }
        return static_cast<std::int64_t>(number);
    }
    // Fractional numbers are refused by how they are stored, not by their value, so 3.0 fails
    // although it is whole.
    if (!value.is_number_integer()) {
        WrongType(name, "a whole number");
    }
    const auto number = value.get<std::int64_t>();
    if (number < minimum || number > maximum) {
        WrongType(name, "a whole number in range");
    }
    return number;
}

} // namespace

// An absent argument stands for 0, moved to the nearest bound when 0 lies outside the range: 1 to
// 10 gives 1, and -5 to 5 gives 0.
std::int64_t IntegerArgument(const Json& args, const char* name, std::int64_t minimum,
                             std::int64_t maximum) {
    const Json& value = Argument(args, name);
    if (value.is_null()) {
        return std::clamp<std::int64_t>(0, minimum, maximum);
    }
    return CheckedInteger(value, name, minimum, maximum);
}

// Unlike IntegerArgument, this keeps absence apart from 0, for callers to whom the two mean
// different things. The bounds are those of int64 itself, so no narrower range is applied.
std::optional<std::int64_t> NullableIntegerArgument(const Json& args, const char* name) {
    const Json& value = Argument(args, name);
    if (value.is_null()) {
        return std::nullopt;
    }
    return CheckedInteger(value, name, std::numeric_limits<std::int64_t>::min(),
                          std::numeric_limits<std::int64_t>::max());
}

ItemAmounts ItemAmountsArgument(const Json& args, const char* name) {
    const Json& value = Argument(args, name);
    if (value.is_null()) {
        return {};
    }
    if (!value.is_object()) {
        WrongType(name, "an object from item id to count");
    }
    ItemAmounts amounts;
    // One bad count refuses the whole argument, because the exception leaves before the map is
    // returned. An empty object gives an empty map, the same as an absent key.
    for (const auto& [itemId, count] : value.items()) {
        // Checked here first so that the message speaks of counts in the object and not of the
        // argument as a single number.
        if (!count.is_number_integer()) {
            WrongType(name, "an object from item id to whole counts");
        }
        // The range passed to CheckedInteger is that of int32, which keeps the cast from cutting a
        // number short: 2147483648 is refused, not wrapped.
        amounts[itemId] = static_cast<std::int32_t>(
            CheckedInteger(count, name, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()));
    }
    return amounts;
}

} // namespace qelmo::cli
