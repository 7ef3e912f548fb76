/*
 * Checks the level bar and the attribute panel by setting their values, drawing a frame and
 * reading the labels by object name. Both kinds of test use one scene type, which starts the
 * language table first because titles and formatted texts come from it. The bar's figures are
 * derived from four inputs: level, top level, experience gathered and experience needed.
 */
#include "ScreenScene.hpp"

#include "engine/ui/UiImage.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIAttributes.hpp"
#include "ui/UILevel.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::ScreenScene;

// A scene with one bar. Create already gives it the level, title and "bar.exp" texts and the
// gauge; the constructor links four more labels to the optional text fields, so that the tests can
// read each derived figure by name.
struct BarScene : ScreenScene {
    BarScene() {
        texts.Start();
        bar = &UILevel::Create(Root(), "bar", UIControls::TopLeft({0, 0}, {300, 40}), controls);
        auto text = [this](const char* name) {
            return Ref<UiText>(&controls.Label(Root(), name, RectLayout::Stretch(), "", 10));
        };
        bar->textCollectExp = text("collect");
        bar->textNextExp = text("next");
        bar->textRequireExp = text("require");
        bar->textExpPercent = text("percent");
    }
    LanguageManager texts;
    UILevel* bar = nullptr;
};

TEST(UILevel, ShowsTheLevelAndTheExperienceGatheredAndNeeded) {
    // In the first row 250 of 1,000 is gathered: 1,000 - 250 = 750 are still required, the share
    // is 25.00% and the gauge stands at 0.25. In the third row 1,200 of 1,000 would leave -200, so
    // the requirement stops at 0. The percentage is not capped and reads 120.00%, while the gauge
    // stops at 1.0.
    const struct {
        int level, maxLevel, collect, next;
        bool showMax, formatted;
        const char *levelText, *collectText, *nextText, *perNext, *require, *percent;
        float fill;
    } cases[] = {
        {3, 10, 250, 1000, false, false, "3", "250", "1,000", "250/1,000", "750", "25.00%", 0.25f},
        {3, 10, 1, 3, true, false, "3/10", "1", "3", "1/3", "2", "33.33%", 1.0f / 3.0f},
        {3, 10, 1200, 1000, false, false, "3", "1,200", "1,000", "1,200/1,000", "0", "120.00%",
         1.0f},
        {4, 10, 5, 50, false, true, "Level4", "Collect Exp5", "Next Exp50", "5/50", "Require Exp45",
         "10.00%", 0.1f},
        // At the top: nothing left to gather, the table's "max" text and a full gauge.
        {10, 10, 300, 1000, true, false, "10/10", "0", "0", "Max", "0", "100.00%", 1.0f},
        // A level needing nothing counts as an empty gauge, not a division by zero.
        {2, 10, 0, 0, false, false, "2", "0", "0", "0/0", "0", "0.00%", 0.0f},
    };
    // Each row gets a scene of its own, so no text or flag is carried over from the row before.
    for (const auto& c : cases) {
        BarScene scene;
        scene.bar->level = c.level;
        scene.bar->maxLevel = c.maxLevel;
        scene.bar->collectExp = c.collect;
        scene.bar->nextExp = c.next;
        scene.bar->showMaxLevelInTextLevel = c.showMax;
        scene.bar->useFormatForInfo = c.formatted;
        scene.Frame();
        EXPECT_EQ(scene.Text("bar.level"), c.levelText);
        EXPECT_EQ(scene.Text("collect"), c.collectText);
        EXPECT_EQ(scene.Text("next"), c.nextText);
        EXPECT_EQ(scene.Text("bar.exp"), c.perNext);
        EXPECT_EQ(scene.Text("require"), c.require);
        EXPECT_EQ(scene.Text("percent"), c.percent) << c.collect << "/" << c.next;
        EXPECT_FLOAT_EQ(scene.bar->imageExpGage->FillAmount(), c.fill);
        EXPECT_EQ(scene.Text("bar.title"), "Level");
    }
}

TEST(UILevel, FollowsNewValuesInTheNextFrame) {
    BarScene scene;
    scene.Frame();
    // The values are plain fields, so the bar has to notice them by itself in the next frame. The
    // top level of 9 does not appear, because showMaxLevelInTextLevel keeps its default here.
    scene.bar->level = 7;
    scene.bar->maxLevel = 9;
    scene.Frame();
    EXPECT_EQ(scene.Text("bar.level"), "7");
}

TEST(UIAttributes, ShowsEachStatWithRatesAsPercentagesAndHidesZeroRows) {
    BarScene scene;
    UIAttributes& panel = UIAttributes::Create(
        scene.Root(), "stats", UIControls::TopLeft({0, 0}, {400, 300}), scene.controls);
    // Stats not set here stay at zero. Physical defence is one of them, and its row is therefore
    // the hidden one checked below.
    CalculationAttributes block;
    block.hp = 1200;
    block.pAtk = -15;
    block.critChance = 0.25f;
    panel.SetData(std::make_shared<const CalculationAttributes>(block));
    scene.Frame();
    EXPECT_EQ(scene.Text("stats.hp"), "1,200");
    EXPECT_EQ(scene.Text("stats.patk"), "-15"); // a negative value still shows
    EXPECT_EQ(scene.Text("stats.crit"), "25%");
    EXPECT_EQ(scene.Text("stats.title.hp"), "Hp");
    EXPECT_TRUE(scene.Shown("stats.row.hp"));
    EXPECT_FALSE(scene.Shown("stats.row.pdef"));

    // With hiding off, the panel stops switching rows on and off, so a row hidden earlier does not
    // come back. The format switch puts the stat's title before the number in the same label,
    // which turns "1,200" into "Hp1,200".
    panel.hideInfoIfEmpty = false;
    panel.useFormatForInfo = true;
    panel.ForceUpdate();
    EXPECT_EQ(scene.Text("stats.hp"), "Hp1,200");
    EXPECT_FALSE(scene.Shown("stats.row.pdef")); // no longer managed, left as it was
}

} // namespace
} // namespace qelmo
