// The one place the screens' look comes from: colours, font families and sizes, control
// sizes and spacing. Screens take every colour and measure from a theme they are given
// (normally UITheme::Default()), never from numbers of their own, so the whole game changes
// look in one place and a test can build a screen with another theme.
#pragma once

#include "engine/ui/UiDrawList.hpp"

#include <string>

#include <glm/vec2.hpp>

namespace qelmo {

struct UITheme {
    // Colours.
    UiColor background{0.09f, 0.11f, 0.16f, 1.0f};    ///< behind every screen
    UiColor panel{0.16f, 0.19f, 0.27f, 1.0f};         ///< windows, bars, cards
    UiColor panelRaised{0.23f, 0.27f, 0.37f, 1.0f};   ///< a card or row on a panel
    UiColor panelSelected{0.26f, 0.42f, 0.66f, 1.0f}; ///< a selected card or row
    UiColor overlay{0.0f, 0.0f, 0.0f, 0.62f};         ///< dims the screen behind a dialog
    UiColor text{0.95f, 0.95f, 0.97f, 1.0f};
    UiColor textMuted{0.68f, 0.72f, 0.80f, 1.0f};
    UiColor accent{0.22f, 0.52f, 0.92f, 1.0f};    ///< the main button of a screen
    UiColor secondary{0.34f, 0.38f, 0.49f, 1.0f}; ///< other buttons
    UiColor danger{0.80f, 0.28f, 0.28f, 1.0f};
    UiColor success{0.28f, 0.70f, 0.42f, 1.0f};
    UiColor inputBackground{0.07f, 0.09f, 0.13f, 1.0f};
    UiColor gaugeBackground{0.07f, 0.09f, 0.13f, 1.0f};
    UiColor gaugeFill{0.33f, 0.73f, 1.0f, 1.0f};
    UiColor gold{1.0f, 0.80f, 0.25f, 1.0f};
    UiColor pointer{1.0f, 0.80f, 0.25f, 1.0f}; ///< tutorial pointers and hints
    UiColor gem{0.45f, 0.85f, 1.0f, 1.0f};
    UiColor stamina{0.55f, 0.92f, 0.42f, 1.0f};
    UiColor star{1.0f, 0.82f, 0.20f, 1.0f};
    UiColor starOff{0.33f, 0.36f, 0.45f, 1.0f};
    UiColor locked{0.04f, 0.05f, 0.08f, 0.5f}; ///< laid over a card that cannot be used yet
    // The battle chat's speaker colours, by the message's team colour.
    UiColor chatNarrator{1.0f, 0.86f, 0.42f, 1.0f}; ///< 0: narrator, objectives
    UiColor chatFriend{0.48f, 0.85f, 1.0f, 1.0f};   ///< 1: a teammate
    UiColor chatEnemy{1.0f, 0.45f, 0.40f, 1.0f};    ///< 2: an enemy
    UiColor skin{0.93f, 0.76f, 0.62f, 1.0f};        ///< faces of figures drawn from primitives

    // Fonts: fontconfig family names. Icons are glyphs of the icon font (see UIIcon).
    std::string textFont = "DejaVu Sans";
    std::string iconFont = "forkawesome";

    // Text sizes, canvas units.
    float titleSize = 32.0f;
    float headingSize = 26.0f;
    float bodySize = 22.0f;
    float smallSize = 18.0f;
    float iconSize = 26.0f;

    // Control sizes, canvas units.
    glm::vec2 buttonSize{200.0f, 56.0f};
    glm::vec2 smallButtonSize{120.0f, 44.0f};
    glm::vec2 dialogSize{680.0f, 300.0f};
    glm::vec2 dialogButtonSize{180.0f, 56.0f};
    float inputHeight = 56.0f;
    float gaugeHeight = 14.0f;
    float topBarHeight = 104.0f;
    float portraitTopBarHeight = 176.0f; ///< two lines: the player, then the amounts
    glm::vec2 itemCardSize{190.0f, 128.0f};
    glm::vec2 stageCardSize{290.0f, 160.0f};
    glm::vec2 playerCardSize{260.0f, 84.0f};
    glm::vec2 playerCardButtonSize{140.0f, 44.0f}; ///< wide enough for "Add friend"
    glm::vec2 chatWindowSize{560.0f, 104.0f};
    glm::vec2 lootBoxCardSize{330.0f, 384.0f};
    float characterPreviewWidth = 360.0f; ///< a character's 3D figure beside a screen's lists

    // Battle screens, canvas units and colours.
    glm::vec2 unitBarSize{180.0f, 78.0f};      ///< the bar that follows each unit
    glm::vec2 buffIconSize{62.0f, 24.0f};      ///< one buff on a unit's bar
    glm::vec2 actionButtonSize{200.0f, 78.0f}; ///< attack and skill buttons
    glm::vec2 turnEntrySize{140.0f, 36.0f};    ///< one unit on the turn-order bar
    float battleScreenWidth = 760.0f;          ///< the win, lose and pause windows
    float combatTextSize = 30.0f;
    UiColor friendlyBar{0.30f, 0.78f, 0.45f, 1.0f}; ///< hp of our units
    UiColor foeBar{0.88f, 0.32f, 0.30f, 1.0f};      ///< hp of foes
    UiColor heal{0.45f, 0.95f, 0.55f, 1.0f};
    UiColor poison{0.78f, 0.52f, 1.0f, 1.0f};
    UiColor critical{1.0f, 0.62f, 0.20f, 1.0f};

    // Spacing, canvas units.
    float padding = 20.0f; ///< inside a window, between its edge and its content
    float spacing = 12.0f; ///< between neighbouring controls

    /// The game's own look.
    static const UITheme& Default();
};

} // namespace qelmo
