// What the fault tests share: a pack where every loot box opening has an exact cost and an
// exact number of units, a seeded script of sign-ins, openings and other requests for the
// console, a record of what the `ok` answers said was saved, and the checks made on the
// store and the preferences after a console was killed or failed: the store is sound, its
// links hold, every opening is whole, nothing an answer reported is missing, and the next
// start resumes the sign-in.
#pragma once

#include "ConsoleProcess.hpp"
#include "TempDirectory.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace qelmo::testing {

namespace fs = std::filesystem;

class FaultHarness {
public:
    // Enough for 1111 openings at kPackPrice; a script with more of them would start to get
    // refusals.
    static constexpr std::int64_t kStartGold = 10'000'000;
    static constexpr std::int64_t kPackPrice = 9'000;
    static constexpr std::int64_t kPackUnits = 10;

    FaultHarness() { WritePack(); }
    ~FaultHarness() {
        fs::remove(CountFile());
        fs::remove(SavesFile());
    }
    FaultHarness(const FaultHarness&) = delete;
    FaultHarness& operator=(const FaultHarness&) = delete;

    const fs::path& Directory() const { return directory_.Path(); }

    std::vector<std::string> ConsoleArguments() const {
        return {QELMO_CLI_PATH, "service",
                "--content",    (directory_.Path() / "pack").string(),
                "--db",         (directory_.Path() / "store.sqlite3").string(),
                "--prefs",      (directory_.Path() / "prefs.json").string()};
    }

    /// What puts the fault library in front of a console: call `failAt` of `kind` ("write",
    /// "sync" or "kill") on the files whose path holds `path` (the directory's when empty)
    /// fails, or kills the console, once or from then on. The counted calls go to
    /// `CountFile()`, the complete saves to `SavesFile()`.
    std::vector<std::string> FaultEnvironment(const std::string& kind, long failAt, bool persist,
                                              const std::string& path = {}) const {
        const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
        return {std::string("LD_PRELOAD=") + QELMO_FAULT_SHIM_PATH,
                // A sanitized console does not need its runtime first in the preload list.
                "ASAN_OPTIONS=" +
                    (sanitizerOptions != nullptr ? std::string(sanitizerOptions) + ":" : "") +
                    "verify_asan_link_order=0",
                "QELMO_FAULT_PATH=" + (path.empty() ? directory_.Path().string() + "/" : path),
                "QELMO_FAULT_KIND=" + kind, "QELMO_FAULT_AT=" + std::to_string(failAt),
                std::string("QELMO_FAULT_PERSIST=") + (persist ? "1" : "0"),
                "QELMO_FAULT_COUNT=" + CountFile(), "QELMO_FAULT_SAVES=" + SavesFile()};
    }
    // Beside the directory, not in it: the library's own writes to them are never counted.
    std::string CountFile() const { return directory_.Path().string() + ".count"; }
    std::string SavesFile() const { return directory_.Path().string() + ".saves"; }

    /// How many calls the fault library counted in the last run.
    long CountedCalls() const {
        long count = 0;
        std::ifstream(CountFile()) >> count;
        return count;
    }

    /// Forgets the store, the preferences and what answers said, for the next run.
    void Reset() {
        for (const char* name : {"store.sqlite3", "store.sqlite3-wal", "store.sqlite3-shm",
                                 "prefs.json", "prefs.json.tmp"}) {
            fs::remove_all(directory_.Path() / name);
        }
        fs::remove(CountFile());
        fs::remove(SavesFile());
        playerId_.clear();
        gold_ = kStartGold;
        amounts_.clear();
    }

    /// A first guest sign-in, then `operations` requests drawn with `seed`.
    static std::string Script(std::uint64_t seed, int operations) {
        std::mt19937_64 random(seed);
        // Weights add up to 10, so about four requests in ten are openings. Pack index 1 is the
        // second entry WritePack sets: ten units for 9,000 gold.
        const std::vector<std::pair<int, nlohmann::json>> choices = {
            {4,
             {{"op", "OpenLootBox"},
              {"args", {{"lootBoxDataId", "LOOTBOX_GOLD"}, {"packIndex", 1}}}}},
            {2, {{"op", "ValidateLoginToken"}, {"args", {{"refreshToken", true}}}}},
            {1, {{"op", "GuestLogin"}, {"args", {{"deviceId", "device-1"}}}}},
            {1, {{"op", "SelectFormation"}, {"args", {{"formationName", "STAGE_FORMATION_B"}}}}},
            {1, {{"op", "GetItemList"}, {"args", nlohmann::json::object()}}},
            {1, {{"op", "SetProfileName"}, {"args", {{"profileName", "name"}}}}},
        };
        int total = 0;
        for (const auto& [weight, request] : choices) {
            total += weight;
        }
        // The sign-in comes first so that the requests drawn after it have a player.
        std::string script = R"({"op": "GuestLogin", "args": {"deviceId": "device-1"}})"
                             "\n";
        for (int i = 0; i < operations; ++i) {
            // The roll walks through the weights. A roll of 5 is not below 4, becomes 1, and is
            // below 2, so it picks ValidateLoginToken.
            int roll = static_cast<int>(random() % static_cast<std::uint64_t>(total));
            for (const auto& [weight, request] : choices) {
                if (roll < weight) {
                    nlohmann::json line = request;
                    if (line["op"] == "SetProfileName") {
                        // The number makes each name new, so every such request has something to
                        // change.
                        line["args"]["profileName"] = "name-" + std::to_string(i);
                    }
                    script += line.dump() + "\n";
                    break;
                }
                roll -= weight;
            }
        }
        return script;
    }

    /// Takes note of what the `ok` answers reported as saved.
    void Record(const std::vector<std::string>& answers) {
        for (const std::string& line : answers) {
            // Parsing without exceptions turns a damaged line into a discarded value, which is
            // skipped like an answer that is not ok.
            const auto answer = nlohmann::json::parse(line, nullptr, false);
            if (answer.is_discarded() || !answer.value("ok", false)) {
                continue;
            }
            const auto& result = answer["result"];
            // Only the first player id is kept; later sign-ins in the script do not replace it.
            if (result.contains("player") && result["player"].is_object() && playerId_.empty()) {
                playerId_ = result["player"]["id"];
            }
            for (const char* list : {"createItems", "updateItems"}) {
                for (const auto& item : result.value(list, nlohmann::json::array())) {
                    // Amounts are the record's total, not the change, so the latest answer
                    // overwrites earlier ones. The same holds for gold below.
                    amounts_[item["id"]] = item["amount"];
                }
            }
            for (const auto& currency : result.value("updateCurrencies", nlohmann::json::array())) {
                if (currency["dataId"] == "GOLD") {
                    gold_ = currency["amount"];
                }
            }
        }
    }

    bool SignedIn() const { return !playerId_.empty(); }

    /// The player's preferences read cleanly: no member dropped, no file ignored.
    std::vector<std::string> CheckPreferences() const {
        std::vector<std::string> problems;
        std::vector<std::string> warnings;
        const Log::Sink previous = Log::SetSink(
            [&warnings](LogLevel, std::string_view line) { warnings.emplace_back(line); });
        PreferencesStore preferences((directory_.Path() / "prefs.json").string());
        Log::SetSink(previous);
        for (const std::string& warning : warnings) {
            problems.push_back("the preferences: " + warning);
        }
        return problems;
    }

    /// Everything wrong with the store; `oneMoreOpening` allows an opening that committed
    /// but was killed before its answer.
    std::vector<std::string> CheckStore(bool oneMoreOpening) const {
        std::vector<std::string> problems;
        const std::string path = (directory_.Path() / "store.sqlite3").string();
        if (!fs::exists(path)) {
            return problems;
        }
        SqliteDatabase store(path);
        auto integrity = store.ExecuteReader("PRAGMA integrity_check");
        if (!integrity.Read() || integrity.GetString(0) != "ok") {
            problems.push_back("integrity check failed");
        }
        // Killed or failed before the store was set up: the next start finishes that.
        if (store.ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('player', "
                                "'playerCurrency', 'playerItem', 'playerFormation')") < 4) {
            return problems;
        }
        const auto count = [&store](const std::string& sql) { return store.ExecuteScalar(sql); };
        if (count("SELECT COUNT(*) FROM playerCurrency WHERE amount < 0") > 0) {
            problems.push_back("a negative balance");
        }
        if (count("SELECT COUNT(*) FROM playerItem WHERE amount < 1") > 0) {
            problems.push_back("an item record holding no units");
        }
        if (count("SELECT COUNT(*) FROM playerFormation f WHERE f.itemId <> '' AND NOT EXISTS "
                  "(SELECT 1 FROM playerItem i WHERE i.id = f.itemId AND i.playerId = "
                  "f.playerId)") > 0) {
            problems.push_back("a formation slot naming a missing item");
        }
        if (count("SELECT COUNT(*) FROM playerItem e WHERE e.equipItemId <> '' AND NOT EXISTS "
                  "(SELECT 1 FROM playerItem i WHERE i.id = e.equipItemId)") > 0) {
            problems.push_back("equipment worn by a missing item");
        }
        if (playerId_.empty()) {
            return problems;
        }
        const std::int64_t gold = store.ExecuteScalar(
            "SELECT amount FROM playerCurrency WHERE playerId=@p AND dataId='GOLD'",
            {{"@p", playerId_}});
        const std::int64_t units = store.ExecuteScalar(
            "SELECT COALESCE(SUM(amount), 0) FROM playerItem WHERE playerId=@p AND dataId IN "
            "('MAT_ORE', 'EQUIP_SWORD', 'EQUIP_SHIELD', 'EQUIP_RING')",
            {{"@p", playerId_}});
        const std::int64_t spent = kStartGold - gold;
        if (spent % kPackPrice != 0 || units != spent / kPackPrice * kPackUnits) {
            problems.push_back("a partial opening: " + std::to_string(spent) + " gold spent for " +
                               std::to_string(units) + " units");
        }
        const std::int64_t unanswered = gold_ - gold;
        if (unanswered < 0 || unanswered > (oneMoreOpening ? kPackPrice : 0)) {
            problems.push_back("gold " + std::to_string(gold) + " where the answers said " +
                               std::to_string(gold_));
        }
        for (const auto& [id, amount] : amounts_) {
            const std::int64_t stored = store.ExecuteScalar(
                "SELECT COALESCE(MAX(amount), 0) FROM playerItem WHERE id=@id", {{"@id", id}});
            if (stored < amount) {
                problems.push_back("item " + id + " lost units an answer reported");
            }
        }
        return problems;
    }

    /// Whether a fresh console resumes the recorded player from the saved sign-in.
    bool Resumes() const { return Resumes(playerId_); }

    /// Whether a fresh console resumes `playerId` from the saved sign-in.
    bool Resumes(const std::string& playerId) const {
        ConsoleProcess console(ConsoleArguments());
        console.Send(R"({"op": "ValidateLoginToken", "args": {"refreshToken": true}})"
                     "\n");
        console.CloseInput();
        std::string line;
        if (!console.ReadLine(line)) {
            return false;
        }
        console.Wait();
        const auto answer = nlohmann::json::parse(line, nullptr, false);
        return !answer.is_discarded() && answer.value("ok", false) &&
               answer["result"]["player"]["id"] == playerId;
    }

private:
    void WritePack() {
        const fs::path starter = fs::path(QELMO_SOURCE_DIR) / "tests" / "packs" / "starter";
        fs::copy(starter, directory_.Path() / "pack", fs::copy_options::recursive);
        const fs::path databasePath = directory_.Path() / "pack" / "database.json";
        nlohmann::ordered_json database;
        std::ifstream(databasePath) >> database;
        // Every unit of the chest's rewards comes from openings of ten draws at one price.
        database["softCurrency"]["startAmount"] = kStartGold;
        database["startItems"] = nlohmann::ordered_json::array();
        for (auto& box : database["lootBoxes"]) {
            if (box["id"] != "LOOTBOX_GOLD") {
                continue;
            }
            box["lootboxPacks"] = {{{"openAmount", 1}, {"price", 1000}},
                                   {{"openAmount", kPackUnits}, {"price", kPackPrice}}};
            for (auto& reward : box["lootboxRewards"]) {
                reward["rewardItem"]["amount"] = 1;
            }
        }
        std::ofstream(databasePath) << database.dump(1);
    }

    TempDirectory directory_;
    std::string playerId_;
    // The balance last reported by an answer, or the starting gold while none has reported one.
    std::int64_t gold_ = kStartGold;
    std::map<std::string, std::int64_t> amounts_;
};

} // namespace qelmo::testing
