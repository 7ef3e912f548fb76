// The battle's screens drawn for real in a window under a virtual X server, at the
// reference size and at 800x600, in English and in the game's French: a fight waiting for the
// player's orders, the pause screen, the win screen, the friend-request offer and the lose screen.
// Each frame is saved as a PNG for people to look at, and checked: every visible text fits its box
// on one line and lies on the screen, and the buttons of each screen do not overlap.
#include "BattleScreensFixture.hpp"
#include "GameLanguages.hpp"
#include "ReadableTexts.hpp"

#include "engine/render/FrameCollector.hpp"
#include "engine/render/RenderFrame.hpp"
#include "engine/render/ScreenshotWriter.hpp"
#include "engine/sdl/GlRenderer.hpp"
#include "engine/sdl/SdlPlatform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "player/Player.hpp"
#include "service/Consts.hpp"
#include "ui/battle/UIFriendRequestOffer.hpp"
#include "ui/battle/UILose.hpp"
#include "ui/battle/UIWin.hpp"

#include <filesystem>

namespace qelmo::testing {
namespace {

struct WindowSize {
    const char* name; ///< in the test's name
    glm::ivec2 size;
    const char* language = "ENG";
};

class BattleScreensScreenshotTest : public BattleScreensFixture,
                                    public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        const glm::ivec2 size = GetParam().size;
        platform.SetScreenSize(size);
        ASSERT_TRUE(window_.Open("Qelmo battle screens", size, false)) << "no display";
        renderer_ = std::make_unique<GlRenderer>();
        ASSERT_TRUE(renderer_->IsReady());
        StartInGameLanguage(texts_, GetParam().language);
    }
    void TearDown() override {
        engine.reset(); // the world goes before the renderer it was drawn with
        renderer_.reset();
    }

    /// Draws the world as it is now, saves it as battle-<what>[-<language>]-<size>.png and
    /// checks that what is drawn is readable.
    void Shot(const std::string& what) {
        const glm::ivec2 size = GetParam().size;
        World& world = GameWorld();
        RenderFrame frame;
        CollectRenderFrame(world, frame);
        UiCanvas::BuildDrawList(world, frame.ui, renderer_->Measurer());
        renderer_->Render(frame, size.x, size.y);
        const std::string path = std::string(QELMO_SCREENSHOT_DIR) + "/" +
                                 ShotName("battle-" + what, GetParam().language) + "-" +
                                 std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        ASSERT_TRUE(WritePng(path, renderer_->ReadPixels(size.x, size.y))) << path;
        window_.Present();
        ExpectTextsReadable(world, glm::vec2(size), renderer_->Measurer());
    }

    void ExpectButtonsApart(const std::vector<std::string>& names) {
        for (std::size_t a = 0; a < names.size(); ++a) {
            for (std::size_t b = a + 1; b < names.size(); ++b) {
                const UiRect one = Find(names[a]).GetComponent<RectTransform>()->ScreenRect();
                const UiRect two = Find(names[b]).GetComponent<RectTransform>()->ScreenRect();
                const bool apart = one.Right() <= two.x || two.Right() <= one.x ||
                                   one.Bottom() <= two.y || two.Bottom() <= one.y;
                EXPECT_TRUE(apart) << names[a] << " overlaps " << names[b];
            }
        }
    }

private:
    LanguageManager texts_;
    SdlPlatform window_;
    std::unique_ptr<GlRenderer> renderer_;
};

TEST_P(BattleScreensScreenshotTest, FightWaitingForOrders) {
    SignIn();
    StartRun(*buffedStage, 3);
    // A few turns in, so buffs are on the field and the counts have moved.
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(RunUntilMenu());
        CharacterEntity& unit = *screens->actionMenu->WaitingUnit();
        if (turn < 3) {
            if (!unit.Skills().empty() && unit.SetAction(0)) {
                unit.DoAction(&unit);
            } else {
                unit.SetAction(CharacterEntity::ACTION_ATTACK);
                unit.DoAction(Manager().GetFoes(unit).front());
            }
        }
    }
    engine->RunFrames(2);
    Shot("fight");
    ExpectButtonsApart(
        {"battle.attack", "battle.skill.0", "battle.auto", "battle.speed", "battle.pause"});
    Click("battle.pause");
    engine->RunFrame();
    Shot("pause");
    ExpectButtonsApart({"pause.resume", "pause.restart", "pause.giveup"});
}

TEST_P(BattleScreensScreenshotTest, WinScreen) {
    hero->title = "Hero";
    slime->title = "Slime";
    for (CharacterItem* item : {hero, slime}) {
        ItemDrop drop;
        drop.item = item;
        drop.amount = 1;
        drop.randomRate = 1;
        buffedStage->rewardItems.push_back(drop);
    }
    database.playerExpTable = Int32Attribute(20, 2000, 1.0f);
    SignIn();
    service->SetProfileName("Mira");
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(*buffedStage, 3);
    ASSERT_TRUE(RunUntil([&] { return FightEnded(); }));
    ASSERT_TRUE(screens->win->IsVisible());
    EXPECT_EQ(Text("win.player"), "Mira");
    engine->RunFrames(2);
    Shot("win");
    ExpectButtonsApart({"win.restart", "win.continue", "win.next"});
}

TEST_P(BattleScreensScreenshotTest, FriendRequestOffer) {
    hero->title = "Hero";
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    auto helper = std::make_shared<Player>();
    helper->id = "fake_Aria";
    helper->profileName = "Aria";
    helper->mainCharacter = hero->Id();
    BaseGamePlayManager::StartStage(*actions, BattleRun{buffedStage, helper, 3, {}});
    engine->RunFrame();
    ASSERT_TRUE(RunUntil([&] { return screens->friendRequest->IsVisible() || FightEnded(); }));
    ASSERT_TRUE(screens->friendRequest->IsVisible());
    engine->RunFrames(2);
    Shot("friendrequest");
    ExpectButtonsApart({"friendrequest.send", "friendrequest.skip"});
}

TEST_P(BattleScreensScreenshotTest, LoseScreen) {
    CharacterItem& ogre = AddCharacter("OGRE", 5000, 200, 100, 20);
    ogre.title = "Ogre";
    Stage& lost = AddStage("STAGE_OGRE", {{&ogre, &ogre}});
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(lost, 3);
    ASSERT_TRUE(RunUntil([&] { return FightEnded(); }));
    ASSERT_TRUE(screens->lose->IsVisible());
    engine->RunFrames(2);
    Shot("lose");
    ExpectButtonsApart({"lose.revive", "lose.restart", "lose.giveup"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleScreensScreenshotTest,
                         ::testing::Values(WindowSize{"1280x720", {1280, 720}},
                                           WindowSize{"800x600", {800, 600}},
                                           WindowSize{"844x390", {844, 390}},
                                           WindowSize{"390x844", {390, 844}},
                                           WindowSize{"1280x720_fra", {1280, 720}, "FRA"},
                                           WindowSize{"800x600_fra", {800, 600}, "FRA"},
                                           WindowSize{"390x844_fra", {390, 844}, "FRA"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qelmo::testing
