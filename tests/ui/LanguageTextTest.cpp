/*
 * Checks that the language component writes the text for its key into the label it sits on, or its
 * own fallback when the key has no entry. It also checks that the component writes again after a
 * language change, and leaves the label alone otherwise.
 */
#include "ScreenScene.hpp"

#include "texts/LanguageManager.hpp"
#include "ui/UILanguageText.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::ScreenScene;

TEST(UILanguageText, FollowsTheLanguageAndFallsBackForAnUnknownKey) {
    LanguageManager texts;
    Language german;
    german.languageKey = "GER";
    // German holds just the one key the test reads. Start still begins in English, so the label
    // shows "Level" until ChangeLanguage picks "GER".
    german.dataList = {{"TEXT_TITLE_LEVEL", "Stufe"}};
    texts.languageList = {german};
    texts.Start();

    ScreenScene scene;
    UiText& level = scene.controls.Label(scene.Root(), "level", RectLayout::Stretch(), "", 20);
    level.GetGameObject().AddComponent<UILanguageText>("TEXT_TITLE_LEVEL");
    UiText& unknown = scene.controls.Label(scene.Root(), "unknown", RectLayout::Stretch(), "", 20);
    unknown.GetGameObject().AddComponent<UILanguageText>("TEXT_NOT_IN_TABLE", "Fallback");
    scene.Frame();
    EXPECT_EQ(level.Text(), "Level");
    EXPECT_EQ(unknown.Text(), "Fallback");

    level.SetText("changed by hand");
    scene.Frame();
    EXPECT_EQ(level.Text(), "changed by hand"); // refreshed only after a language change

    texts.ChangeLanguage("GER");
    scene.Frame();
    EXPECT_EQ(level.Text(), "Stufe");
    texts.Start(); // back to English for the tests that follow
}

} // namespace
} // namespace qelmo
