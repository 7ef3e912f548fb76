/*
 * Loads packs through LoadContentPack and checks what a successful load yields: the definitions in
 * pack.database, the warnings, and the texts handed to a LanguageManager. Apart from the starter
 * pack, which is read from the source tree, the packs are JSON texts given to a TempPack. Tests
 * that read pack.database first assert that the pack is Ok, then follow the pointers that link
 * definitions across lists and files. The log is muted in each test by a QuietLog on its first
 * line.
 */
#include "content/ContentLoader.hpp"
#include "TempPack.hpp"

#include "definitions/AnimationData.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/ItemTier.hpp"
#include "definitions/LootBox.hpp"
#include "definitions/ModelData.hpp"
#include "definitions/Skill.hpp"
#include "definitions/Stage.hpp"
#include "platform/Log.hpp"
#include "texts/LanguageManager.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// Keeps the loader's log lines out of the test output.
class QuietLog {
public:
    QuietLog() : previous_(Log::SetSink([](LogLevel, std::string_view) {})) {}
    // Runs also when a failed ASSERT returns from the test early, so the old sink comes back on
    // that way out too.
    ~QuietLog() { Log::SetSink(previous_); }

private:
    Log::Sink previous_;
};

// Returns the ids in the dictionary's own iteration order, unsorted, so comparing the result with
// a list checks the order as well as the contents.
std::vector<std::string> Ids(const auto& dictionary) {
    std::vector<std::string> ids;
    for (const auto& [id, definition] : dictionary) {
        ids.push_back(id);
    }
    return ids;
}

TEST(ContentLoaderTest, StarterPackLoadsCleanAndCompletely) {
    QuietLog quiet;
    const ContentPack pack = LoadContentPack(QELMO_SOURCE_DIR "/tests/packs/starter");
    // Messages are all reported before the ASSERT below can end the test, so one run shows the
    // whole list. A single warning is enough to fail the starter pack.
    for (const ContentMessage& message : pack.errors) {
        ADD_FAILURE() << message.ToString();
    }
    for (const ContentMessage& message : pack.warnings) {
        ADD_FAILURE() << "warning: " << message.ToString();
    }
    ASSERT_TRUE(pack.Ok());
    const GameDatabase& database = *pack.database;

    // Items sharing a tier point at the same object, so the size of the set is the number of
    // distinct tiers in use.
    std::set<const ItemTier*> tiers;
    int characters = 0, equipment = 0, materials = 0;
    for (const auto& [id, item] : database.itemsById) {
        // Sorts items by dynamic type. What is neither character nor equipment counts as material,
        // so another kind of item in the pack would land there and have to stack above 1.
        if (const auto* character = dynamic_cast<const CharacterItem*>(item)) {
            ++characters;
            EXPECT_FALSE(character->skills.empty()) << id;
            // ASSERT, since the next check reads through the pointer.
            ASSERT_NE(character->model, nullptr) << id;
            EXPECT_FALSE(character->model->parts.empty()) << id;
            EXPECT_FALSE(character->attackAnimations.empty()) << id;
        } else if (dynamic_cast<const EquipmentItem*>(item) != nullptr) {
            ++equipment;
        } else {
            ++materials;
            EXPECT_GT(item->MaxStack(), 1) << id;
        }
        if (item->itemTier != nullptr) {
            tiers.insert(item->itemTier);
        }
    }
    EXPECT_EQ(characters, 4);
    EXPECT_EQ(equipment, 4);
    EXPECT_EQ(materials, 1);
    EXPECT_EQ(tiers.size(), 2u);
    EXPECT_EQ(database.lootBoxesById.size(), 2u);
    EXPECT_EQ(database.fakePlayers.size(), 3u);
    EXPECT_GT(database.stageStamina.maxAmountTable.maxValue, 0);

    // Three stages that unlock each other in a chain from the first.
    ASSERT_EQ(database.stagesById.size(), 3u);
    ASSERT_EQ(database.unlockStages.size(), 1u);
    const BaseStage* stage = database.unlockStages[0];
    // Two steps from the single start stage reach the third. Each step asserts exactly one
    // successor before indexing the list; what the third stage unlocks is not checked.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(stage->unlockStages.size(), 1u);
        stage = stage->unlockStages[0];
    }
    for (const auto& [id, baseStage] : database.stagesById) {
        // A cast to a reference throws std::bad_cast if the stage is of another type, which fails
        // the test.
        const auto& waved = dynamic_cast<const Stage&>(*baseStage);
        EXPECT_FALSE(waved.waves.empty()) << id;
        EXPECT_FALSE(waved.rewardItems.empty()) << id;
        EXPECT_NE(waved.environment, nullptr) << id;
        EXPECT_FALSE(waved.GetCharacters().empty()) << id;
    }
}

// Here database.json gives "first", a.json "second" and sub/b.json "fromAssets", which is include
// order and not alphabetical. The include "c.json" is found relative to sub/b.json, not to
// database.json. Item "second" names tier "t", declared only in a file further down the include
// order, so a reference may come before its declaration.
TEST(ContentLoaderTest, IncludesAppendInOrderAndReferencesCrossFiles) {
    QuietLog quiet;
    const TempPack files(PackTexts{
        {"database.json", R"({"include": ["a.json", "sub/b.json"],
                              "items": [{"class": "Item", "id": "first"}]})"},
        {"a.json", R"({"items": [{"class": "EquipmentItem", "id": "second", "itemTier": "t"}]})"},
        {"sub/b.json", R"({"include": ["c.json"],
                           "items": ["fromAssets"],
                           "assets": {"items": [{"class": "Item", "id": "fromAssets"}]}})"},
        {"sub/c.json", R"({"itemTiers": [{"id": "t", "maxLevel": 7}]})"},
    });
    const ContentPack pack = LoadContentPack(files.Directory());
    // The empty check keeps errors[0] from being read when a failed load has no error to show.
    ASSERT_TRUE(pack.Ok()) << (pack.errors.empty() ? "" : pack.errors[0].ToString());
    // A file's own entries come first, then those of its includes in include order.
    EXPECT_EQ(Ids(pack.database->itemsById),
              (std::vector<std::string>{"first", "second", "fromAssets"}));
    EXPECT_EQ(pack.database->itemsById.Find("second")->itemTier->maxLevel, 7);
    EXPECT_EQ(pack.database->assets.itemTiers.size(), 1u);
}

TEST(ContentLoaderTest, AFileIncludedTwiceIsMergedOnceWithAWarning) {
    QuietLog quiet;
    // Each file includes the next one twice: merging every include would read the last
    // file 2^20 times and declare its item as often.
    constexpr int kDepth = 20;
    PackTexts texts{{"database.json", R"({"include": ["f1.json", "f1.json"]})"}};
    // Writes f1 to f19, each naming its successor twice; f20 is added below and includes nothing.
    // With database.json that is a chain of 21 files, within the 32 the loader accepts.
    for (int i = 1; i < kDepth; ++i) {
        const std::string next = "\"f" + std::to_string(i + 1) + ".json\"";
        texts["f" + std::to_string(i) + ".json"] = "{\"include\": [" + next + ", " + next + "]}";
    }
    texts["f" + std::to_string(kDepth) + ".json"] = R"({"items": [{"class": "Item", "id": "x"}]})";
    const TempPack files(texts);
    const ContentPack pack = LoadContentPack(files.Directory());
    ASSERT_TRUE(pack.Ok()) << (pack.errors.empty() ? "" : pack.errors[0].ToString());
    EXPECT_EQ(pack.database->items.size(), 1u);
    // One warning for each file that repeats its include: database.json and f1 to f19, 20 in all.
    ASSERT_EQ(pack.warnings.size(), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(pack.warnings[0].path, "/include/1");
    EXPECT_NE(pack.warnings[0].text.find("already included"), std::string::npos);
}

// Objects here give only a few fields, and the checks look at the ones left out. attackScope 8 and
// recoverUnit 2 are enums given as numbers, requirementType is one given by name. Stage "s"
// unlocks itself, so a reference cycle must load as well.
TEST(ContentLoaderTest, AbsentFieldsKeepDefaultsAndEnumsTakeNamesOrNumbers) {
    QuietLog quiet;
    const TempPack files(PackTexts{{"database.json", R"({
        "items": [{"class": "CharacterItem", "id": "hero", "skills": [{"id": "slash",
                   "attacks": [{"attackScope": 8, "attackAnimation": {"isRangeAttack": true}}]}],
                   "evolveInfo": {"evolveItem": {"class": "CharacterItem", "id": "hero2"}}},
                  {"class": "Item", "id": "ore"}],
        "stages": [{"id": "s", "unlockStages": ["s"]}],
        "unlockStages": ["s"],
        "lootBoxes": [{"id": "box", "requirementType": "RequireHardCurrency",
                       "lootboxPacks": [{"price": 3}]}],
        "stageStamina": {"recoverUnit": 2},
        "startCharacters": [null, "hero2"]
    })"}});
    const ContentPack pack = LoadContentPack(files.Directory());
    ASSERT_TRUE(pack.Ok()) << (pack.errors.empty() ? "" : pack.errors[0].ToString());
    const GameDatabase& database = *pack.database;
    EXPECT_EQ(database.revivePrice, 5);
    EXPECT_EQ(
        Ids(database.formationsById),
        (std::vector<std::string>{"STAGE_FORMATION_A", "STAGE_FORMATION_B", "STAGE_FORMATION_C"}));
    // A partly given object keeps its other defaults: only recoverUnit was set, and the id is
    // still there.
    EXPECT_EQ(database.stageStamina.id, "STAGE_STAMINA");
    EXPECT_EQ(database.stageStamina.recoverUnit, StaminaUnit::Hours);
    EXPECT_EQ(database.currenciesById.size(), 2u);
    EXPECT_EQ(database.itemsById.Find("ore")->MaxStack(), 1);

    const auto* hero = dynamic_cast<const CharacterItem*>(database.itemsById.Find("hero"));
    ASSERT_NE(hero, nullptr);
    const auto& skill = dynamic_cast<const Skill&>(*hero->skills.at(0));
    EXPECT_EQ(skill.attacks.at(0).attackScope, AttackScope::AllEnemies);
    EXPECT_EQ(skill.attacks.at(0).attackAnimation->SoundCategory, "Sword");
    EXPECT_TRUE(skill.attacks.at(0).attackAnimation->isRangeAttack);
    // An inline evolve target is declared where it stands, so the start list finds it.
    ASSERT_TRUE(hero->evolveInfo.has_value());
    EXPECT_EQ(database.startCharacters.at(1), hero->evolveInfo->evolveItem);
    // A null entry keeps its place in the list as a null pointer, which is why "hero2" sits at
    // index 1.
    EXPECT_EQ(database.startCharacters.at(0), nullptr);

    const LootBox* box = database.lootBoxesById.Find("box");
    EXPECT_EQ(box->requirementType, LootBoxRequirementType::RequireHardCurrency);
    EXPECT_FLOAT_EQ(box->iconScale, 1);
    EXPECT_EQ(box->lootboxPacks.at(0).openAmount, 1);
}

TEST(ContentLoaderTest, LanguagesFeedTheLanguageManager) {
    QuietLog quiet;
    const TempPack files(PackTexts{{"database.json", R"({
        "defaultLanguageKey": "THA",
        "languages": [{"languageKey": "THA",
                       "dataList": [{"key": "TEXT_TITLE_LEVEL", "value": "Lv"},
                                    {"key": "TEXT_NOT_BUILT_IN", "value": "x"}]}]
    })"}});
    const ContentPack pack = LoadContentPack(files.Directory());
    ASSERT_TRUE(pack.Ok());
    LanguageManager manager;
    pack.ApplyLanguages(manager);
    manager.Start();
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "THA");
    EXPECT_EQ(LanguageManager::GetText("TEXT_TITLE_LEVEL"), "Lv");
    // The pack supplies "x" for this key, yet the lookup gives an empty string: listing a key in a
    // pack is not enough to make it readable.
    EXPECT_EQ(LanguageManager::GetText("TEXT_NOT_BUILT_IN"), "");
    // The current language and its texts are read through static functions, so they are not tied
    // to `manager`. Starting a second manager that was given no pack languages comes last; without
    // it, the THA setting could carry over into the tests that follow.
    LanguageManager english;
    english.Start();
}

// The whole pack is the one text in `database`, so no file name is needed. The path must match in
// full, the text is only a piece of the message.
struct WarningCase {
    const char* name;
    const char* database;
    const char* path;
    const char* text;
};

TEST(ContentLoaderTest, WarningsNameThePlaceAndDoNotStopTheLoad) {
    QuietLog quiet;
    // s1 listed only under stages is never unlocked and draws the warning; the later stage cases
    // declare it inside unlockStages, which makes it playable. The gem is declared inside the
    // reward and stands in no items list, which is what that case is about. For a repeated id the
    // warning points at the second entry, /items/1.
    const WarningCase cases[] = {
        {"duplicate id",
         R"({"items": [{"class": "Item", "id": "a"}, {"class": "Item", "id": "a"}]})", "/items/1",
         "duplicate item id \"a\""},
        {"unreachable stage",
         R"({"stages": [{"id": "s1", "waves": [{"foes": []}], "randomFoes": [{"randomWeight": 1}]}]})",
         "/stages/0", "can never be played"},
        {"unregistered drop", R"({"unlockStages": [{"id": "s1", "rewardItems": [{"item":
             {"class": "Item", "id": "gem"}, "amount": 1}], "waves": [{"foes": []}],
             "randomFoes": [{"randomWeight": 1}]}]})",
         "/unlockStages/0/rewardItems/0/item", "never paid"},
        {"character without model", R"({"items": [{"class": "CharacterItem", "id": "c"}]})",
         "/items/0", "has no model"},
        {"random wave without groups",
         R"({"unlockStages": [{"id": "s1", "waves": [{"useRandomFoes": true}]}]})",
         "/unlockStages/0/waves/0", "no randomFoes"},
        {"loot box without rewards", R"({"lootBoxes": [{"id": "b", "lootboxPacks": [{}]}]})",
         "/lootBoxes/0", "no rewards"},
    };
    for (const WarningCase& c : cases) {
        const TempPack files(PackTexts{{"database.json", c.database}});
        const ContentPack pack = LoadContentPack(files.Directory());
        // EXPECT keeps the loop going, so the remaining cases are tried even after one fails.
        EXPECT_TRUE(pack.Ok()) << c.name;
        bool found = false;
        for (const ContentMessage& warning : pack.warnings) {
            found =
                found || (warning.path == c.path && warning.text.find(c.text) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.name << ": no warning at " << c.path << " with '" << c.text << "'"
                           << (pack.warnings.empty() ? ""
                                                     : "; first: " + pack.warnings[0].ToString());
    }
}

} // namespace
} // namespace qelmo
