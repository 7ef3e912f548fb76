// The rules a content pack turns on to pace a new player: start equipment worn from
// sign-up, first-clear rewards paid once, a level-up that refills the stage stamina and
// helpers near the player's level.
#include "RulesFixture.hpp"

namespace qelmo::testing {
namespace {

using ProgressRulesTest = RulesFixture;

constexpr std::uint16_t kLose = BaseGameService::BATTLE_RESULT_LOSE;

TEST_F(ProgressRulesTest, StartEquipmentIsWornByItsCharacterFromSignUp) {
    // The number of swords says how many copies are among the start items. The wearers are given
    // by the character's data id, not by the id of the owned item.
    struct Case {
        const char* name;
        std::vector<StartEquipment> worn;
        std::int32_t swords;
        const char* wearerOfFirstSword; // "" for none
        const char* wearerOfSecondSword;
    };
    // The pairs are served in order, and each needs a sword not yet worn and a free position on
    // its character. With one sword and two pairs, the knight gets it and the hero goes without.
    // With two swords both meant for the knight, the second stays in the bag.
    const std::vector<Case> cases = {
        {"nothing set: the start items stay in the bag", {}, 1, "", ""},
        {"the sword on the knight", {{&content.sword, &content.knight}}, 1, "knight", ""},
        {"one sword cannot be worn twice",
         {{&content.sword, &content.knight}, {&content.sword, &content.hero}},
         1,
         "knight",
         ""},
        {"two swords on two characters",
         {{&content.sword, &content.knight}, {&content.sword, &content.hero}},
         2,
         "knight",
         "hero"},
        {"a second sword finds no free hand on the same character",
         {{&content.sword, &content.knight}, {&content.sword, &content.knight}},
         2,
         "knight",
         ""},
        {"a character who is not among the start characters wears nothing",
         {{&content.sword, &content.champion}},
         1,
         "",
         ""},
    };
    // Start items are handed out at sign-up, so each case signs in from a device name not used
    // before and gets a new player.
    int device = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The content is changed before the sign-in, since the start items and the equipment are
        // read during it.
        content.database.startItems = {{&content.sword, c.swords}, {&content.gem, 3}};
        content.database.startEquipment = c.worn;
        player = SignIn("device-worn-" + std::to_string(device++));

        const std::vector<PlayerItem> swords = ItemsOf("sword");
        ASSERT_EQ(swords.size(), static_cast<std::size_t>(c.swords));
        // A sword stores the owned item id of its wearer, so that item is looked up to get its
        // data id. An index past the end, as for the second sword when there is only one, reads as
        // no wearer.
        const auto wearerOf = [&](std::size_t index) -> std::string {
            if (index >= swords.size() || swords[index].equipItemId.empty()) {
                return "";
            }
            EXPECT_EQ(swords[index].equipPosition, "weapon");
            return Item(swords[index].equipItemId)->dataId;
        };
        EXPECT_EQ(wearerOf(0), c.wearerOfFirstSword);
        EXPECT_EQ(wearerOf(1), c.wearerOfSecondSword);
    }
}

TEST_F(ProgressRulesTest, TheFirstWinPaysTheFirstClearRewardOnce) {
    content.meadow.firstClearSoftCurrency = 200;
    content.meadow.firstClearHardCurrency = 30;
    content.meadow.firstClearItems = {{&content.ore, 4}};

    // A loss is no clear: nothing extra is paid.
    const auto lost = StartStage("meadow");
    // The loss comes before any win, so it also shows that losing does not use up the reward: the
    // win that follows still pays it.
    ASSERT_TRUE(FinishStage(lost->session, kLose, 0).Ok());
    EXPECT_EQ(Balance("GEM"), 50);

    const FinishStageResult first = Win("meadow");
    EXPECT_EQ(first.firstClearSoftCurrency, 200);
    EXPECT_EQ(first.firstClearHardCurrency, 30);
    // The ordinary reward and the first-clear amount are both added to the starting 1000. The gems
    // go from 50 to 80 by the first-clear reward alone.
    EXPECT_EQ(Balance("GOLD"), 1000 + first.rewardSoftCurrency + 200);
    EXPECT_EQ(Balance("GEM"), 80);
    EXPECT_EQ(UnitsOf("ore"), 4);
    // Each balance is reported once, as it now stands.
    ASSERT_EQ(first.updateCurrencies.size(), 2u);
    // Gold is paid from two sources but must appear in a single entry holding the final amount, or
    // a client that merges the entries could end on an outdated balance.
    for (const PlayerCurrency& balance : first.updateCurrencies) {
        EXPECT_EQ(balance.amount, Balance(balance.dataId)) << balance.dataId;
    }
    EXPECT_TRUE(std::any_of(first.rewardItems.begin(), first.rewardItems.end(),
                            [](const PlayerItem& item) { return item.dataId == "ore"; }));

    // Taken after the first win, so the difference below is the second win's ordinary reward and
    // nothing else.
    const std::int32_t gold = Balance("GOLD");
    const FinishStageResult second = Win("meadow");
    EXPECT_EQ(second.firstClearSoftCurrency, 0);
    EXPECT_EQ(second.firstClearHardCurrency, 0);
    EXPECT_EQ(Balance("GOLD"), gold + second.rewardSoftCurrency);
    EXPECT_EQ(Balance("GEM"), 80);
    EXPECT_EQ(UnitsOf("ore"), 4);
}

TEST_F(ProgressRulesTest, AStageClearedBeforeTheRewardExistedPaysNoFirstClear) {
    // A store from before first-clear rewards: its clear record is the proof.
    ASSERT_TRUE(Win("meadow").clearStage);
    // The reward is set only after the stage was won, so the existing clear record alone has to
    // stop the payment.
    content.meadow.firstClearHardCurrency = 30;

    EXPECT_EQ(Win("meadow").firstClearHardCurrency, 0);
    EXPECT_EQ(Balance("GEM"), 50);
}

TEST_F(ProgressRulesTest, ALevelUpRefillsTheStageStaminaWhenTheContentSaysSo) {
    struct Case {
        const char* name;
        bool refill;
        std::int32_t expBefore; // 100 experience a level; a win pays 50
        std::int32_t staminaAfter;
    };
    // The win pays 50: from 60 the player reaches 110 and passes the 100 needed for level 2, while
    // from 0 it stops at 50. The win itself leaves 7 of the 10 stamina, and only a refill brings
    // it back to 10.
    const std::vector<Case> cases = {
        {"refill on, the win levels the player up", true, 60, 10},
        {"refill on, no level-up", true, 0, 7},
        {"refill off, the win levels the player up", false, 60, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content.database.levelUpRefillsStamina = c.refill;
        // Experience is written straight to the store, and stamina is set again, so nothing won or
        // spent in an earlier case carries over.
        store.ExecuteNonQuery("UPDATE player SET exp=@exp WHERE id=@id",
                              {{"@exp", c.expBefore}, {"@id", player.id}});
        SetStamina(10, startTime);

        const FinishStageResult won = Win("meadow");

        EXPECT_EQ(Stamina().amount, c.staminaAfter);
        // The result carries stamina only when a refill took place. An expected 10 identifies that
        // case, since every other case ends at 7.
        EXPECT_EQ(won.stamina.has_value(), c.staminaAfter == 10);
        if (won.stamina) {
            EXPECT_EQ(won.stamina->amount, 10);
        }
    }
}

TEST_F(ProgressRulesTest, HelpersAreOfferedNearThePlayersLevel) {
    // The number after each name is the helper's level (1, 4 and 8), which is what the range is
    // measured against.
    content.database.fakePlayers = {
        {"Low", 1, &content.hero, 1}, {"Mid", 4, &content.hero, 3}, {"High", 8, &content.hero, 3}};
    struct Case {
        const char* name;
        int range;
        std::int32_t playerExp; // 100 experience a level
        std::vector<std::string> offered;
    };
    // The range is inclusive on both sides. At level 6 with a range of 2, helpers from 4 to 8
    // qualify, so both ends are offered and level 1 is not. A range of 0 turns the filter off
    // instead of asking for an equal level. At level 10 with a range of 1 nobody fits, and the
    // answer is an empty list, not an error.
    const std::vector<Case> cases = {
        {"no range: every helper", 0, 0, {"Low", "Mid", "High"}},
        {"level 1, within 2", 2, 0, {"Low"}},
        {"level 3, within 2", 2, 200, {"Low", "Mid"}},
        {"level 6, within 2", 2, 500, {"Mid", "High"}},
        {"level 10, within 1", 1, 900, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content.database.helperLevelRange = c.range;
        store.ExecuteNonQuery("UPDATE player SET exp=@exp WHERE id=@id",
                              {{"@exp", c.playerExp}, {"@id", player.id}});

        const auto helpers = Ask<FriendListResult>(
            [&](auto onSuccess, auto onError) { service.GetHelperList(onSuccess, onError); });

        ASSERT_TRUE(helpers.Ok());
        std::vector<std::string> names;
        for (const Player& helper : helpers->list) {
            names.push_back(helper.profileName);
        }
        // The comparison covers the order too: helpers come back in the order the content lists
        // them.
        EXPECT_EQ(names, c.offered);
    }
}

} // namespace
} // namespace qelmo::testing
