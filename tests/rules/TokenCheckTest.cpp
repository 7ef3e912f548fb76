// Every rule that checks the token refuses a stale one before it reads or writes anything
// else.
#include "RulesFixture.hpp"

#include <functional>

namespace qelmo::testing {
namespace {

using TokenCheckTest = RulesFixture;

TEST_F(TokenCheckTest, AStaleTokenIsRefusedByEveryTokenRule) {
    const auto started = StartStage("meadow");
    ASSERT_TRUE(started.Ok());
    Player stale = player;
    stale.loginToken = "stale";
    ActAs(stale);

    struct Case {
        const char* operation;
        std::function<std::string()> call;
    };
    const std::vector<Case> cases = {
        {"StartStage", [&] { return StartStage("meadow").error; }},
        {"FinishStage",
         [&] {
             return FinishStage(started->session, BaseGameService::BATTLE_RESULT_WIN, 0).error;
         }},
        {"ReviveCharacters", [&] { return Revive().error; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), "ERROR_INVALID_LOGIN_TOKEN") << c.operation;
    }
    EXPECT_EQ(Stamina().amount, 7);
    EXPECT_EQ(Battle(started->session).battleResult, BaseGameService::BATTLE_RESULT_NONE);
    EXPECT_EQ(Balance("GEM"), 50);
}

} // namespace
} // namespace qelmo::testing
