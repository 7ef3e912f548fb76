// A restart is a new run: its fight draws afresh instead of replaying the abandoned one.
#include "BattleFixture.hpp"
#include "service/Consts.hpp"

namespace qelmo::testing {
namespace {

using RestartTest = BattleFixture;

TEST_F(RestartTest, ARestartedFightDrawsAnewAndStaysReproducible) {
    CharacterItem& weakling = AddCharacter("WEAKLING", 30, 1, 0, 1);
    CharacterItem& ogre = AddCharacter("OGRE", 5000, 200, 100, 20);
    database.startCharacters = {&weakling, &weakling, &weakling};
    Stage& ogreStage = AddStage("STAGE_OGRE", {{&ogre}});
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);

    // The ogre's blows vary with the draws; the weaklings fall to them whatever is drawn.
    auto fightUntilLost = [&] {
        events.lines.clear();
        const int losses = lose.shown;
        EXPECT_TRUE(RunUntil([&] { return lose.shown > losses; })) << "the fight was not lost";
        return events.With("hit");
    };
    std::vector<std::vector<std::string>> fights;
    for (int attempt = 0; attempt < 2; ++attempt) {
        StartRun(ogreStage, 11);
        const std::vector<std::string> first = fightUntilLost();
        Manager().Restart();
        ASSERT_TRUE(errors.empty()) << errors.front();
        const std::vector<std::string> restarted = fightUntilLost();
        ASSERT_FALSE(first.empty());
        EXPECT_NE(restarted, first) << "the restart replayed the abandoned fight";
        fights.push_back(restarted);
    }
    EXPECT_EQ(fights[0], fights[1]) << "the same seed and restart gave another fight";
}

} // namespace
} // namespace qelmo::testing
