// A seeded player for the fault tests that plays the game's flows through the console one
// request at a time, each request built from the answers before it: stage starts and won
// finishes (with the session the start gave), revives, loot box openings, level-ups of a
// won or drawn item with drawn materials, and sign-ins. It keeps what the `ok` answers
// reported as saved, and says what of that a store is missing afterwards: every reported
// win's clear and rating, and the player's experience.
#pragma once

#include "ConsoleProcess.hpp"
#include "service/store/SqliteDatabase.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace qelmo::testing {

class GameFlowScript {
public:
    explicit GameFlowScript(std::uint64_t seed) : random_(seed) {}

    /// The next request line: the sign-in and the clock first, then the game's flows.
    std::string Next() {
        nlohmann::json request;
        if (step_++ == 0) {
            request = {{"op", "SetClock"}, {"args", {{"ms", kStartClock}}}};
        } else if (step_ == 2) {
            request = {{"op", "GuestLogin"}, {"args", {{"deviceId", "device-1"}}}};
        } else if (pendingStart_) {
            pendingStart_ = false;
            request = {{"op", "StartStage"}, {"args", {{"stageDataId", "STAGE_1"}}}};
        } else if (!session_.empty() && Roll(4) != 0) {
            request = {{"op", "FinishStage"},
                       {"args",
                        {{"session", session_},
                         {"battleResult", 2},
                         {"deadCharacters", static_cast<int>(Roll(3))}}}};
        } else {
            request = Pick();
        }
        lastOp_ = request["op"];
        return request.dump() + "\n";
    }

    /// Plays `requests` requests through the console one at a time, each made from the
    /// answers before it; the answers, fewer when the console ends first.
    std::vector<std::string> Play(ConsoleProcess& console, int requests) {
        std::vector<std::string> answers;
        std::string line;
        for (int i = 0; i < requests; ++i) {
            console.Send(Next());
            if (!console.ReadLine(line)) {
                break;
            }
            Observe(line);
            answers.push_back(line);
        }
        return answers;
    }

    /// Takes note of one answer to the request `Next` gave last.
    void Observe(const std::string& line) {
        const auto answer = nlohmann::json::parse(line, nullptr, false);
        if (lastOp_ == "FinishStage") {
            session_.clear();
        }
        if (!answer.is_object() || !answer.value("ok", false) || !answer.contains("result") ||
            !answer["result"].is_object()) {
            return;
        }
        ++answeredOk_[lastOp_];
        const auto& result = answer["result"];
        if (result.contains("player") && result["player"].is_object()) {
            if (playerId_.empty()) {
                playerId_ = result["player"]["id"];
            }
            exp_ = std::max<std::int64_t>(exp_, result["player"]["exp"]);
        }
        if (lastOp_ == "StartStage") {
            session_ = result["session"];
        }
        if (lastOp_ == "FinishStage" && result.contains("clearStage") &&
            result["clearStage"].is_object()) {
            bestRating_ = std::max<std::int64_t>(bestRating_, result["clearStage"]["bestRating"]);
            ++wins_;
        }
        for (const char* list : {"createItems", "updateItems"}) {
            for (const auto& item : result.value(list, nlohmann::json::array())) {
                Remember(item["id"], item["dataId"]);
            }
        }
        for (const auto& id : result.value("deleteItemIds", nlohmann::json::array())) {
            Forget(id);
        }
    }

    int Wins() const { return wins_; }
    /// How many requests of each op answered `ok`.
    const std::map<std::string, int>& AnsweredOk() const { return answeredOk_; }
    const std::string& PlayerId() const { return playerId_; }

    /// What the store lacks of what the answers reported.
    std::vector<std::string> Missing(SqliteDatabase& store) const {
        std::vector<std::string> problems;
        if (playerId_.empty()) {
            return problems;
        }
        const std::int64_t rating = store.ExecuteScalar(
            "SELECT COALESCE(MAX(bestRating), 0) FROM playerClearStage WHERE playerId=@p",
            {{"@p", playerId_}});
        if (rating < bestRating_) {
            problems.push_back("a reported win's rating " + std::to_string(bestRating_) +
                               " is stored as " + std::to_string(rating));
        }
        const std::int64_t exp =
            store.ExecuteScalar("SELECT exp FROM player WHERE id=@p", {{"@p", playerId_}});
        if (exp < exp_) {
            problems.push_back("experience " + std::to_string(exp) + " where an answer said " +
                               std::to_string(exp_));
        }
        return problems;
    }

private:
    static constexpr std::int64_t kStartClock = 63933580800000;
    static constexpr std::int64_t kAnHour = 3'600'000;

    std::uint64_t Roll(std::uint64_t bound) { return random_() % bound; }

    nlohmann::json Pick() {
        switch (Roll(8)) {
        case 0:
        case 1:
            // An hour on first, so the stamina has recovered for the start.
            pendingStart_ = true;
            return {{"op", "AdvanceClock"}, {"args", {{"ms", kAnHour}}}};
        case 2:
            return {{"op", "ReviveCharacters"}, {"args", nlohmann::json::object()}};
        case 3:
        case 4:
            if (!equipment_.empty() && !materials_.empty()) {
                return {{"op", "LevelUpItem"},
                        {"args",
                         {{"itemId", equipment_[Roll(equipment_.size())]},
                          {"materials", {{materials_[Roll(materials_.size())], 1}}}}}};
            }
            [[fallthrough]];
        case 5:
            return {{"op", "OpenLootBox"},
                    {"args", {{"lootBoxDataId", "LOOTBOX_GOLD"}, {"packIndex", 1}}}};
        case 6:
            return {{"op", "ValidateLoginToken"}, {"args", {{"refreshToken", true}}}};
        default:
            return {{"op", "GetItemList"}, {"args", nlohmann::json::object()}};
        }
    }

    void Remember(const std::string& id, const std::string& dataId) {
        std::vector<std::string>& kind = dataId == "MAT_ORE" ? materials_ : equipment_;
        if (std::find(kind.begin(), kind.end(), id) == kind.end()) {
            kind.push_back(id);
        }
    }
    void Forget(const std::string& id) {
        for (std::vector<std::string>* kind : {&materials_, &equipment_}) {
            kind->erase(std::remove(kind->begin(), kind->end(), id), kind->end());
        }
    }

    std::mt19937_64 random_;
    int step_ = 0;
    std::string lastOp_;
    std::string session_;
    bool pendingStart_ = false;
    std::vector<std::string> materials_;
    std::vector<std::string> equipment_;
    std::string playerId_;
    std::int64_t exp_ = 0;
    std::int64_t bestRating_ = 0;
    int wins_ = 0;
    std::map<std::string, int> answeredOk_;
};

} // namespace qelmo::testing
