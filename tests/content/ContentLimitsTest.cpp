// Values that parse but would break the game are refused with their file and JSON path:
// negative prices, costs and amounts, and sizes past the documented limits (which would let
// one request or one fight run without end). Values at the limits still load.
#include "TempPack.hpp"
#include "content/ContentLoader.hpp"
#include "platform/Log.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// Declarations every case may refer to: a material stacking by 10, two characters, a
// one-handed blade and a skill.
const std::string kBase = R"("items": [
      {"class": "Item", "id": "ORE", "maxStack": 10},
      {"class": "CharacterItem", "id": "HERO", "model": "M"},
      {"class": "CharacterItem", "id": "MAGE", "model": "M"},
      {"class": "EquipmentItem", "id": "BLADE", "equippablePositions": ["hand"]}],
    "models": [{"id": "M"}],
    "skills": [{"id": "SK"}])";

// Wraps the shared declarations and the given fields into one JSON object, adding the comma only
// when there are fields, since a trailing comma is not valid JSON. The fields must not bring their
// own "items", "models" or "skills", because those keys are already in kBase and would appear
// twice. Cases that need different ones write the whole document themselves.
std::string Database(const std::string& fields) {
    return "{" + kBase + (fields.empty() ? "" : ", " + fields) + "}";
}

// Builds a JSON array text holding the same element several times: "{}" three times gives "[{},
// {}, {}]", and zero times gives "[]". The element has to be valid JSON already, so a string needs
// its own quotes, as in "\"HERO\"".
std::string Repeated(const std::string& element, int times) {
    std::string list;
    for (int i = 0; i < times; ++i) {
        list += (i == 0 ? "" : ", ") + element;
    }
    return "[" + list + "]";
}

// Both arguments are complete JSON arrays. The result is a bare "lootBoxes" field without outer
// braces, ready to be handed to Database or spliced into a longer text. The box is the first in
// its list, which is why the expected paths start with /lootBoxes/0.
std::string LootBox(const std::string& packs, const std::string& rewards) {
    return R"("lootBoxes": [{"id": "BOX", "lootboxPacks": )" + packs + R"(, "lootboxRewards": )" +
           rewards + "}]";
}

// One unit per draw keeps the record count equal to the number of draws, so a pack opening 1000 at
// once stays within the limit with this reward.
const std::string kOneOre = R"([{"rewardItem": {"item": "ORE", "amount": 1}, "randomWeight": 1}])";

// A chain of `depth` files, each including the next.
PackTexts IncludeChain(int depth) {
    // The database itself is the first file of the chain, so a depth of n produces n + 1 files.
    PackTexts files{{"database.json", Database(R"("include": ["f1.json"])")}};
    for (int i = 1; i <= depth; ++i) {
        // The last file is an empty object, which ends the chain. With a depth of 3, database.json
        // includes f1, f1 includes f2, f2 includes f3, and f3 includes nothing.
        files["f" + std::to_string(i) + ".json"] =
            i == depth ? "{}" : R"({"include": ["f)" + std::to_string(i + 1) + R"(.json"]})";
    }
    return files;
}

// One refused pack and the error it has to cause. The file is named relative to the pack's
// directory, the path is the full JSON path of the offending value, and the text is a fragment of
// the message, so wording around it may change freely. The rows in Cases() fill these members by
// position, so reordering them here means reordering every row.
struct LimitCase {
    const char* name;
    PackTexts files;
    const char* file;
    const char* path;
    const char* text;
};

// A start with one blade and the hero, wearing what `startEquipment` says.
std::string WornAtStart(const std::string& startEquipment) {
    // There is a single BLADE and only HERO starts. Wearing the blade twice therefore fails at the
    // second entry, index 1, and MAGE is refused as a wearer although kBase declares that
    // character.
    return Database(R"("startItems": [{"item": "BLADE", "amount": 1}], "startCharacters": ["HERO"],
        "startEquipment": )" +
                    startEquipment);
}

// Each row is a pack with a value or list the loader must refuse, and where it has to say so. Most
// numbers sit just past a limit, such as 1001 for a level limit of 1000 or 65 foes where 64 are
// allowed, while others are far beyond it. A size that is too large as a whole is reported at the
// list (/startItems, /startCharacters, /stages/0/rewardItems), a single bad number at its own
// field. When a limit changes, its row here and the matching value in ValuesAtTheLimitsLoad have
// to change together.
std::vector<LimitCase> Cases() {
    // Several rows count item records, meaning stacks rather than units. ORE stacks by 10, so
    // 1000000 units need 100000 records, and a drop of 10001 units needs 1001, because the last
    // unit opens a stack of its own. HERO takes a record per unit, so 1000 draws of 2 make 2000,
    // and 1001 start characters make 1001. In the chain of includes, database.json is file 1 and
    // f31.json is file 32, so the error belongs to the first include of f31.json, which would open
    // file 33.
    return {
        {"start equipment that is not among the start items",
         {{"database.json", WornAtStart(R"([{"equipment": "BLADE", "character": "HERO"},
             {"equipment": "BLADE", "character": "HERO"}])")}},
         "database.json",
         "/startEquipment/1/equipment",
         "\"BLADE\" is not left among the startItems"},
        {"start equipment on a character who does not start",
         {{"database.json", WornAtStart(R"([{"equipment": "BLADE", "character": "MAGE"}])")}},
         "database.json",
         "/startEquipment/0/character",
         "\"MAGE\" is not among the startCharacters"},
        {"start equipment without a character",
         {{"database.json", WornAtStart(R"([{"equipment": "BLADE"}])")}},
         "database.json",
         "/startEquipment/0",
         "names no equipment or no character"},
        {"negative first-clear gems",
         {{"database.json", Database(R"("stages": [{"id": "S", "firstClearHardCurrency": -5}])")}},
         "database.json",
         "/stages/0/firstClearHardCurrency",
         "must not be negative"},
        {"a negative helper level range",
         {{"database.json", Database(R"("helperLevelRange": -1)")}},
         "database.json",
         "/helperLevelRange",
         "must not be negative"},
        {"negative pack price",
         {{"database.json", Database(LootBox(R"([{"openAmount": 1, "price": -1000}])", kOneOre))}},
         "database.json",
         "/lootBoxes/0/lootboxPacks/0/price",
         "must not be negative"},
        {"negative stamina cost",
         {{"database.json", Database(R"("stages": [{"id": "S", "requireStamina": -50}])")}},
         "database.json",
         "/stages/0/requireStamina",
         "must not be negative"},
        {"endless pack",
         {{"database.json",
           Database(LootBox(R"([{"openAmount": 2147483647, "price": 0}])", kOneOre))}},
         "database.json",
         "/lootBoxes/0/lootboxPacks/0/openAmount",
         "may be at most 1000"},
        {"a pack whose draws need too many records",
         {{"database.json",
           Database(
               LootBox(R"([{"openAmount": 1000, "price": 0}])",
                       R"([{"rewardItem": {"item": "HERO", "amount": 2}, "randomWeight": 1}])"))}},
         "database.json",
         "/lootBoxes/0/lootboxPacks/0/openAmount",
         "2000 item records"},
        {"a million start units in stacks of ten",
         {{"database.json", Database(R"("startItems": [{"item": "ORE", "amount": 1000000}])")}},
         "database.json",
         "/startItems",
         "100000 item records"},
        {"start units past the limit",
         {{"database.json", Database(R"("startItems": [{"item": "ORE", "amount": 1000001}])")}},
         "database.json",
         "/startItems/0/amount",
         "may be at most 1000000"},
        {"start characters past the grant limit",
         {{"database.json", Database("\"startCharacters\": " + Repeated("\"HERO\"", 1001))}},
         "database.json",
         "/startCharacters",
         "1001 item records"},
        {"100,000 skills on a character",
         {{"database.json",
           "{\"items\": [{\"class\": \"CharacterItem\", \"id\": \"HERO\", \"skills\": " +
               Repeated("\"SK\"", 100000) + "}], \"skills\": [{\"id\": \"SK\"}]}"}},
         "database.json",
         "/items/0/skills",
         "at most 64"},
        {"includes nested past the limit", IncludeChain(1000), "f31.json", "/include/0",
         "nests includes more than 32 files deep"},
        {"negative revive price",
         {{"database.json", Database(R"("revivePrice": -5)")}},
         "database.json",
         "/revivePrice",
         "must not be negative"},
        {"negative start balance",
         {{"database.json", Database(R"("softCurrency": {"id": "GOLD", "startAmount": -1})")}},
         "database.json",
         "/softCurrency/startAmount",
         "must not be negative"},
        {"negative stamina recovery period",
         {{"database.json", Database(R"("stageStamina": {"id": "ST", "recoverDuration": -1})")}},
         "database.json",
         "/stageStamina/recoverDuration",
         "must not be negative"},
        {"negative stamina cap",
         {{"database.json",
           Database(R"("stageStamina": {"id": "ST", "maxAmountTable": {"minValue": -10}})")}},
         "database.json",
         "/stageStamina/maxAmountTable/minValue",
         "must not be negative"},
        {"empty stacks",
         {{"database.json", R"({"items": [{"class": "Item", "id": "ORE", "maxStack": 0}]})"}},
         "database.json",
         "/items/0/maxStack",
         "must be at least 1"},
        {"negative fixed sell price",
         {{"database.json", R"({"items": [{"class": "EquipmentItem", "id": "SWORD",
                                "useFixSellPrice": true, "fixSellPrice": -100}]})"}},
         "database.json",
         "/items/0/fixSellPrice",
         "must not be negative"},
        {"negative evolve material",
         {{"database.json",
           R"({"items": [{"class": "EquipmentItem", "id": "SWORD", "evolveInfo": {
                "evolveItem": "SWORD", "requiredMaterials": [{"item": "SWORD", "amount": -3}]}}]})"}},
         "database.json",
         "/items/0/evolveInfo/requiredMaterials/0/amount",
         "must not be negative"},
        {"negative level-up price curve",
         {{"database.json",
           Database(R"("itemTiers": [{"id": "T", "levelUpPriceTable": {"maxValue": -100}}])")}},
         "database.json",
         "/itemTiers/0/levelUpPriceTable/maxValue",
         "must not be negative"},
        {"negative evolve price",
         {{"database.json", Database(R"("itemTiers": [{"id": "T", "evolvePrice": -1}])")}},
         "database.json",
         "/itemTiers/0/evolvePrice",
         "must not be negative"},
        {"tier levels past the limit",
         {{"database.json", Database(R"("itemTiers": [{"id": "T", "maxLevel": 2000000000}])")}},
         "database.json",
         "/itemTiers/0/maxLevel",
         "may be at most 1000"},
        {"player levels past the limit",
         {{"database.json", Database(R"("playerMaxLevel": 1001)")}},
         "database.json",
         "/playerMaxLevel",
         "may be at most 1000"},
        {"negative player exp curve",
         {{"database.json", Database(R"("playerExpTable": {"minValue": -1, "maxValue": 5})")}},
         "database.json",
         "/playerExpTable/minValue",
         "must not be negative"},
        {"stage ordinal past the limit (foe levels grow with it)",
         {{"database.json", Database(R"("stages": [{"id": "S", "stageNumberIntA": 2147483647}])")}},
         "database.json",
         "/stages/0/stageNumberIntA",
         "may be at most 1000"},
        {"a foe level bonus past the limit either way",
         {{"database.json", Database(R"("stages": [{"id": "S", "foeLevelBonus": 1001}])")}},
         "database.json",
         "/stages/0/foeLevelBonus",
         "may be at most 1000"},
        {"a foe level bonus below the limit",
         {{"database.json", Database(R"("stages": [{"id": "S", "foeLevelBonus": -1001}])")}},
         "database.json",
         "/stages/0/foeLevelBonus",
         "must be at least -1000"},
        {"foe level past the limit",
         {{"database.json",
           Database(
               R"("stages": [{"id": "S", "waves": [{"foes": [{"character": "HERO", "level": 99999}]}]}])")}},
         "database.json",
         "/stages/0/waves/0/foes/0/level",
         "may be at most 1000"},
        {"helper level past the limit",
         {{"database.json",
           Database(R"("fakePlayers": [{"profileName": "x", "mainCharacter": "HERO",
                         "mainCharacterLevel": 5000}])")}},
         "database.json",
         "/fakePlayers/0/mainCharacterLevel",
         "may be at most 1000"},
        {"negative soft currency reward",
         {{"database.json",
           Database(R"("stages": [{"id": "S", "randomSoftCurrencyMinAmount": -10}])")}},
         "database.json",
         "/stages/0/randomSoftCurrencyMinAmount",
         "must not be negative"},
        {"soft currency range upside down",
         {{"database.json", Database(R"("stages": [{"id": "S", "randomSoftCurrencyMinAmount": 10,
                                         "randomSoftCurrencyMaxAmount": 5}])")}},
         "database.json",
         "/stages/0/randomSoftCurrencyMaxAmount",
         "must not be below"},
        {"negative stage drop",
         {{"database.json",
           Database(R"("stages": [{"id": "S", "rewardItems": [{"item": "ORE", "amount": -1}]}])")}},
         "database.json",
         "/stages/0/rewardItems/0/amount",
         "must not be negative"},
        {"stage drops needing too many records",
         {{"database.json",
           Database(
               R"("stages": [{"id": "S", "rewardItems": [{"item": "ORE", "amount": 10001}]}])")}},
         "database.json",
         "/stages/0/rewardItems",
         "1001 item records"},
        {"too many waves",
         {{"database.json",
           Database("\"stages\": [{\"id\": \"S\", \"waves\": " + Repeated("{}", 101) + "}]")}},
         "database.json",
         "/stages/0/waves",
         "at most 100"},
        {"too many foes in a wave",
         {{"database.json", Database("\"stages\": [{\"id\": \"S\", \"waves\": [{\"foes\": " +
                                     Repeated(R"({"character": "HERO"})", 65) + "}]}]")}},
         "database.json",
         "/stages/0/waves/0/foes",
         "at most 64"},
        {"too many loot box rewards",
         {{"database.json",
           Database(LootBox(R"([{"openAmount": 1}])",
                            Repeated(R"({"rewardItem": {"item": "ORE", "amount": 1}})", 1001)))}},
         "database.json",
         "/lootBoxes/0/lootboxRewards",
         "at most 1000"},
        {"negative loot box reward",
         {{"database.json",
           Database(LootBox(R"([{"openAmount": 1}])",
                            R"([{"rewardItem": {"item": "ORE", "amount": -7}}])"))}},
         "database.json",
         "/lootBoxes/0/lootboxRewards/0/rewardItem/amount",
         "must not be negative"},
        {"too many attacks in a skill",
         {{"database.json",
           "{\"skills\": [{\"id\": \"SK2\", \"attacks\": " + Repeated("{}", 65) + "}]}"}},
         "database.json",
         "/skills/0/attacks",
         "at most 64"},
        {"hit count past the limit",
         {{"database.json",
           R"({"skills": [{"id": "SK2", "attacks": [{"attackDamage": {"hitCount": 1000000}}]}]})"}},
         "database.json",
         "/skills/0/attacks/0/attackDamage/hitCount",
         "may be at most 100"},
        {"an attack animation that never ends",
         {{"database.json",
           R"({"items": [{"class": "CharacterItem", "id": "HERO", "attackAnimations": [
                {"animationDuration": 1.5, "hitDurationRate": 2147483647}]}]})"}},
         "database.json",
         "/items/0/attackAnimations/0/hitDurationRate",
         "may be at most 1"},
        {"a skill cast lasting an hour",
         {{"database.json",
           R"({"skills": [{"id": "SK", "castAnimation": {"animationDuration": 3600}}]})"}},
         "database.json",
         "/skills/0/castAnimation/animationDuration",
         "may be at most 60"},
        {"a crawling missile",
         {{"database.json", R"({"damages": [{"id": "D", "missileSpeed": 0.000001}]})"}},
         "database.json",
         "/damages/0/missileSpeed",
         "at least 1"},
        {"an effect that never ends",
         {{"database.json", R"({"effects": [{"id": "E", "lifeTime": 1e30}]})"}},
         "database.json",
         "/effects/0/lifeTime",
         "may be at most 60"},
        {"particle burst past the limit",
         {{"database.json",
           Database(R"("effects": [{"id": "E", "particles": {"burst": 100000000}}])")}},
         "database.json",
         "/effects/0/particles/burst",
         "may be at most 1000"},
    };
}

// Puts each error on an indented line of its own, starting with a line break so that the list can
// follow directly after a message. Without errors the result is empty.
std::string Reported(const ContentPack& pack) {
    std::string reported;
    for (const ContentMessage& error : pack.errors) {
        reported += "\n  " + error.ToString();
    }
    return reported;
}

// Loads each case's pack from its own temporary directory and looks for the expected error among
// those reported. Further errors are allowed, since one bad value may lead to more than one
// message.
TEST(ContentLimitsTest, ValuesTheRulesCannotTakeAreRefusedWithFileAndPath) {
    // Silences the log for the whole loop, as the refused packs are expected. The checks inside
    // are EXPECTs, which carry on after a failure, so the line that restores the sink is still
    // reached.
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    for (const LimitCase& c : Cases()) {
        // Adds the case's name to failures reported within this pass, as the checks themselves are
        // the same for every row.
        SCOPED_TRACE(c.name);
        const TempPack files(c.files);
        const ContentPack pack = LoadContentPack(files.Directory());
        EXPECT_FALSE(pack.Ok());
        // Errors are matched by exact file string, so the expected path is normalized first, which
        // removes parts such as "." that would make two spellings of the same path differ.
        const std::string file = (files.Directory() / c.file).lexically_normal().string();
        bool found = false;
        for (const ContentMessage& error : pack.errors) {
            // File and path must match exactly and the text only in part, all within the same
            // error. The leading "found ||" keeps an earlier match when later errors do not fit.
            found = found || (error.file == file && error.path == c.path &&
                              error.text.find(c.text) != std::string::npos);
        }
        EXPECT_TRUE(found) << "expected " << c.file << " " << c.path << " '" << c.text
                           << "', got:" << Reported(pack);
    }
    Log::SetSink(previous);
}

// The counterpart of the test above: it guards against limits that are off by one and refuse the
// largest allowed value. Zero is covered as well, with a revive price, a pack price and a stamina
// cost of 0, since only negative numbers are refused there.
TEST(ContentLimitsTest, ValuesAtTheLimitsLoad) {
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    // Written without Database because ORE has to stack by 1000 here: 1000000 start units then
    // need exactly 1000 records, while the shared ORE, stacking by 10, would need 100000. The loot
    // box also reaches 1000, with 1000 draws of one unit. The lists are full too: 64 skills on the
    // hero, 64 attacks of 100 hits, and 100 waves of 64 foes at level 1000.
    const PackTexts atLimits = {
        {"database.json",
         "{\"items\": [{\"class\": \"Item\", \"id\": \"ORE\", \"maxStack\": 1000},"
         " {\"class\": \"CharacterItem\", \"id\": \"HERO\", \"model\": \"M\", \"skills\": " +
             Repeated("\"SK\"", 64) +
             "}], \"models\": [{\"id\": \"M\"}], \"skills\": [{\"id\": \"SK\", \"attacks\": " +
             Repeated(R"({"attackDamage": {"hitCount": 100}})", 64) + "}]," +
             R"( "playerMaxLevel": 1000, "revivePrice": 0,
                 "startItems": [{"item": "ORE", "amount": 1000000}],
                 "itemTiers": [{"id": "T", "maxLevel": 1000}],)" +
             LootBox(R"([{"openAmount": 1000, "price": 0}])", kOneOre) +
             ", \"stages\": [{\"id\": \"S\", \"requireStamina\": 0, \"waves\": " +
             Repeated("{\"foes\": " + Repeated(R"({"character": "HERO", "level": 1000})", 64) + "}",
                      100) +
             "}], \"unlockStages\": [\"S\"]}"},
    };
    // A depth of 31 gives 32 files counting database.json, the deepest nesting that loads; one
    // more file would be refused.
    for (const PackTexts& texts : {atLimits, IncludeChain(31)}) {
        const TempPack files(texts);
        const ContentPack pack = LoadContentPack(files.Directory());
        // EXPECT lets the second pack run even if the first fails, and the reported errors show
        // which value was turned down.
        EXPECT_TRUE(pack.Ok()) << Reported(pack);
    }
    Log::SetSink(previous);
}

} // namespace
} // namespace qelmo
