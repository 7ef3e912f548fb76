#include "GameLanguages.hpp"
#include "GameSession.hpp"
#include "ScreenShooter.hpp"

#include "battle/scene/BaseGamePlayManager.hpp"
#include "player/ClientState.hpp"
#include "ui/ManageScene.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::GameSession;
using testing::kLanguagesAndSizes;
using testing::Picture;
using testing::ScreenShooter;
using testing::ShotName;
using testing::StartInGameLanguage;

// The management scene of a freshly signed-in player, drawn for real at both checked window
// sizes, in English and in the game's French: the stage map, then the preparation panel of
// the first stage with a helper chosen.
TEST(ManageScreenshot, TheMapAndThePreparationPanelDrawAtBothSizes) {
    for (const auto& [language, size] : kLanguagesAndSizes) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x));
        ClientState state;
        ScreenShooter shooter(size);
        ASSERT_TRUE(shooter.Ready());
        GameSession session(shooter);
        StartInGameLanguage(session.texts, language);
        ManageSceneSetup setup;
        setup.preferences = session.preferences.get();
        setup.actions = session.actions.get();
        setup.openSettings = [] {};
        shooter.GetWorld().RegisterScene(kManageSceneName, ManageSceneBuilder(setup));
        session.SignIn("Mira");
        ASSERT_EQ(shooter.GetWorld().ActiveSceneName(), kManageSceneName);

        const std::string map = shooter.Shoot(ShotName("manage-map", language));
        ASSERT_FALSE(map.empty());
        const Picture mapPicture = Picture::Load(map);
        ASSERT_EQ(mapPicture.width, size.x);
        const UiRect bar = shooter.Find("topbar").GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GT(mapPicture.Shades(bar), 30u); // names, numbers and icons, not a plain strip

        shooter.Click("map.stage.STAGE_1");
        shooter.Frames(2);
        shooter.Click("prep.helper.0");
        const std::string preparation = shooter.Shoot(ShotName("manage-preparation", language));
        ASSERT_FALSE(preparation.empty());
        const UiRect slots =
            shooter.Find("prep.formation").GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GT(Picture::Load(preparation).Shades(slots), 30u);
    }
}

} // namespace
} // namespace qelmo
