// The screens' fixed labels, and those built once from a format, follow the player's
// language: switched the way the settings panel switches it, the management scene's entries and the
// screens opened from it show the language's texts, including a screen that was hidden during the
// change, and switching back brings the English texts again.
#include "GameScreenFixture.hpp"

#include "texts/ScreenText.hpp"
#include "ui/ManageScene.hpp"

#include <iterator>
#include <set>

namespace qelmo {
namespace {

struct Label {
    const char* control;
    const char* key;
    const char* english;
    const char* french;
    const char* frenchFormat = nullptr; ///< the language's text when it is a format
};

// Controls of the map's entry row, the inventory and the shop (the screens open in turn).
const Label kLabels[] = {
    {"manage.inventory", ScreenText::INVENTORY, "Inventory", "Inventaire"},
    {"manage.shop", ScreenText::SHOP, "Shop", "Boutique"},
    {"manage.friends", ScreenText::FRIENDS, "Friends", "Amis"},
    {"inventory.title", ScreenText::INVENTORY, "Inventory", "Inventaire"},
    {"inventory.close", ScreenText::CLOSE, "Close", "Fermer"},
    {"inventory.filter.characters", ScreenText::CHARACTERS, "Characters", "Personnages"},
    {"inventory.levelup", ScreenText::LEVEL_UP, "Level up", "Améliorer"},
    {"inventory.sell", ScreenText::SELL, "Sell", "Vendre"},
    {"shop.title", ScreenText::SHOP, "Shop", "Boutique"},
    {"shop.history", ScreenText::HISTORY, "History", "Historique"},
    {"shop.shelf.1", ScreenText::FORMAT_SHELF, "Shelf 2", "Rayon 2", "Rayon {0}"},
    {"shop.box.LOOTBOX_GOLD.open.1", ScreenText::FORMAT_OPEN_AMOUNT, "Open x10", "Ouvrir x10",
     "Ouvrir x{0}"},
};

class ScreenLanguageTest : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        RegisterManageScene();
        SignIn();
        scene.Frame();
        Language french{"FRA", {}};
        for (const Label& label : kLabels) {
            french.dataList.push_back(
                {label.key, label.frenchFormat != nullptr ? label.frenchFormat : label.french});
        }
        french.dataList.push_back({ScreenText::FORMAT_ITEM_DETAILS,
                                   "Niveau {0}/{1}\nQuantité {2}\nSe vend {3}\nDonne {4} EXP"});
        languages.languageList = {Language{"ENG", {}}, french};
    }

    // As the settings panel does it: the table starts again in the chosen language.
    void Switch(const char* languageKey) {
        languages.defaultLanguageKey = languageKey;
        languages.Start();
        scene.Frame();
    }
    // Reads the labels over the map, then in each screen opened in turn; every label of the
    // table must have been on the screen once.
    void ExpectLabels(bool french) {
        std::set<std::string> read;
        const auto readShown = [&] {
            for (const Label& label : kLabels) {
                if (scene.Shown(label.control)) {
                    EXPECT_EQ(scene.Text(label.control), french ? label.french : label.english)
                        << label.control;
                    read.insert(label.control);
                }
            }
        };
        readShown();
        for (const std::string screen : {"inventory", "shop"}) {
            scene.Click("manage." + screen);
            scene.Frames(2);
            readShown();
            scene.Click(screen + ".close");
            scene.Frames(2);
        }
        EXPECT_EQ(read.size(), std::size(kLabels));
    }

    LanguageManager languages;
};

TEST_F(ScreenLanguageTest, LabelsFollowTheLanguageAndComeBackToEnglish) {
    ExpectLabels(false);
    Switch("FRA");
    ExpectLabels(true);
    Switch("ENG");
    ExpectLabels(false);
}

TEST_F(ScreenLanguageTest, AScreenOpenDuringTheSwitchFollowsIt) {
    for (const std::string screen : {"inventory", "shop"}) {
        SCOPED_TRACE(screen);
        scene.Click("manage." + screen);
        scene.Frames(2);
        Switch("FRA");
        for (const Label& label : kLabels) {
            if (std::string(label.control).starts_with(screen + ".")) {
                EXPECT_EQ(scene.Text(label.control), label.french) << label.control;
            }
        }
        if (screen == "inventory") {
            // A line built from the selected item's data, drawn again in the new language.
            EXPECT_TRUE(scene.Text("inventory.detail.info").starts_with("Niveau "))
                << scene.Text("inventory.detail.info");
        }
        Switch("ENG");
        scene.Click(screen + ".close");
        scene.Frames(2);
    }
}

} // namespace
} // namespace qelmo
