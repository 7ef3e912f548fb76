// The preparation panel's odds: the processor time of one whole question (the sim's runner
// made, its guest signed in, 200 fights, all of it gone again), as the game asks it on the
// default content, for three teams on stages of three chapters. The fights run in slices
// between frames; this adds up the slices of one question. Figures are the min / median /
// max of ten questions, the goal as their label.
#include "BenchSpread.hpp"
#include "app/cli/WinChanceEstimator.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "platform/Log.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace qelmo;

struct Member {
    const char* character;
    int level;
    std::vector<std::pair<const char*, const char*>> equipment; // piece, position
};

struct Question {
    const char* stage;
    std::vector<Member> team;
};

// The starting team on the first stage; the balance's level-8 team A on chapter 1's boss and
// its level-16 team A on chapter 2's boss (docs/balance.md).
const Question kQuestions[] = {
    {"STAGE_1", {{"CHAR_SQUIRE", 1, {}}, {"CHAR_HUNTER", 1, {}}, {"CHAR_ACOLYTE", 1, {}}}},
    {"STAGE_10",
     {{"CHAR_SQUIRE", 8, {{"EQ_IRON_SWORD", "WEAPON"}, {"EQ_PADDED_VEST", "ARMOR"}}},
      {"CHAR_HUNTER", 8, {{"EQ_SHORT_BOW", "WEAPON"}, {"EQ_LEATHER_CAP", "HEAD"}}},
      {"CHAR_ACOLYTE", 8, {{"EQ_CLOTH_ROBE", "ARMOR"}, {"EQ_COPPER_RING", "ACCESSORY"}}}}},
    {"STAGE_20",
     {{"CHAR_SQUIRE", 16, {{"EQ_STEEL_BLADE", "WEAPON"}, {"EQ_CHAINMAIL", "ARMOR"}}},
      {"CHAR_HUNTER", 16, {{"EQ_LONGBOW", "WEAPON"}, {"EQ_SILVER_RING", "ACCESSORY"}}},
      {"CHAR_ACOLYTE", 16, {{"EQ_CRYSTAL_STAFF", "WEAPON"}, {"EQ_SILK_ROBE", "ARMOR"}}}}},
};

// The game's side: a signed-in player whose selected formation holds the team.
void PlaceTeam(const GameDatabase& database, const Question& question) {
    auto player = std::make_shared<Player>();
    player->id = "bench-player";
    player->selectedFormation = "STAGE_FORMATION_A";
    Player::SetCurrentPlayer(player);
    for (std::size_t slot = 0; slot < question.team.size(); ++slot) {
        const Member& member = question.team[slot];
        PlayerItem character = PlayerItem::CreateActorItemWithLevel(
            *database.itemsById.Find(member.character), member.level);
        character.id = "hero-" + std::to_string(slot);
        character.playerId = player->id;
        PlayerItem::SetData(character);
        for (const auto& [piece, position] : member.equipment) {
            PlayerItem gear =
                PlayerItem::CreateActorItemWithLevel(*database.itemsById.Find(piece), 1);
            gear.id = character.id + "-" + position;
            gear.playerId = player->id;
            gear.equipItemId = character.id;
            gear.equipPosition = position;
            PlayerItem::SetData(gear);
        }
        PlayerFormation record;
        record.playerId = player->id;
        record.dataId = player->selectedFormation;
        record.position = static_cast<std::int32_t>(slot);
        record.itemId = character.id;
        PlayerFormation::SetData(record);
    }
}

void BM_WinChanceOfTwoHundredFights(benchmark::State& state) {
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    ClientState game;
    ContentPack pack = LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "content/default");
    if (!pack.Ok()) {
        state.SkipWithError("the default pack did not load");
        return;
    }
    BasePlayerData::SetGameDatabase(pack.database.get());
    const Question& question = kQuestions[state.range(0)];
    PlaceTeam(*pack.database, question);
    const auto* stage = dynamic_cast<const Stage*>(pack.database->stagesById.Find(question.stage));
    double winRate = 0;
    for (auto _ : state) {
        cli::WinChanceEstimator odds(*pack.database);
        odds.Ask(*stage, nullptr);
        while (odds.Estimate().done < odds.Estimate().runs && !odds.Estimate().failed) {
            odds.Step();
        }
        if (!odds.Estimate().IsComplete()) {
            state.SkipWithError("the odds could not be worked out");
            break;
        }
        winRate = static_cast<double>(odds.Estimate().wins) / odds.Estimate().runs;
    }
    state.counters["winRate"] = winRate;
    state.SetLabel(std::string(question.stage) + "; goal: under 100 ms of processor time");
    Log::SetSink(previous);
}

BENCHMARK(BM_WinChanceOfTwoHundredFights)
    ->DenseRange(0, 2)
    ->Repetitions(10)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
