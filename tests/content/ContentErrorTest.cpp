// Every way a pack can be wrong that an author is likely to hit, and the message it gets:
// the file, the JSON path and what is wrong. None of them may hand out a database.
#include "TempPack.hpp"
#include "content/ContentLoader.hpp"
#include "platform/Log.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// Zero times gives an empty string. The cases use it for long JSON paths and for text made of
// two-byte characters.
std::string Repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// An object with `count` distinct members "k0", "k1", ... (no braces).
std::string Members(int count) {
    // Members(100) ends at "k99", so a case that appends another "k5" repeats a name in an object
    // too wide to check by eye. The separator goes before each member but the first, which leaves
    // no trailing comma to spoil the JSON.
    std::string members;
    for (int i = 0; i < count; ++i) {
        members += (i == 0 ? "\"k" : ", \"k") + std::to_string(i) + "\": 1";
    }
    return members;
}

// One broken pack and the error it must produce. The file and path must match exactly, while the
// text need only occur somewhere in the message, so wording around it may change without touching
// the table.
struct ErrorCase {
    const char* name;
    // Keys are paths inside the pack and values are file contents. A key with a slash makes a
    // directory, which is how one case turns database.json itself into a directory.
    std::map<std::string, std::string> files;
    const char* file; // the file the error names, inside the pack
    // Steps from the top of the file to the faulty value, with list entries counted from 0. It is
    // empty when the error concerns the file as a whole, as when it cannot be read.
    std::string path;
    const char* text; // a part of the message
};

// For the nesting case, the outer object is level 1 and the first array, at /items, is level 2.
// Each further array adds one "/0" to the path, so 63 of them name the 64th array at level 65, the
// first one past the limit of 64. Syntax errors point at the value being read when the parser
// stopped: the trailing comma in the first item gives /items/0.
const ErrorCase kCases[] = {
    {"bad JSON",
     {{"database.json", R"({"items": [{"class": "Item", "id": "a",}]})"}},
     "database.json",
     "/items/0",
     "invalid JSON"},
    {"bad JSON deep inside",
     {{"database.json", R"({"stages": [{"id": "s"}, {"id": "t", "waves": [{"foes": [{}, ]}]}]})"}},
     "database.json",
     "/stages/1/waves/0/foes/1",
     "invalid JSON"},
    {"nesting too deep",
     {{"database.json", "{\"items\": " + std::string(100, '[')}},
     "database.json",
     "/items" + Repeat("/0", 63),
     "nested more than 64 levels"},
    {"member given twice inside an item",
     {{"database.json", R"({"items": [{"class": "Item", "id": "a", "id": "b"}]})"}},
     "database.json",
     "/items/0/id",
     "given twice"},
    {"member given twice in a wide object",
     {{"database.json", "{\"characterBaseAttributes\": {" + Members(100) + ", \"k5\": 2}}"}},
     "database.json",
     "/characterBaseAttributes/k5",
     "given twice"},
    {"not an object at the top",
     {{"database.json", "[]"}},
     "database.json",
     "",
     "expected an object"},
    {"missing database.json", {{"other.json", "{}"}}, "database.json", "", "cannot be read"},
    {"field given twice in one object",
     {{"database.json", R"({"revivePrice": 1, "revivePrice": 2})"}},
     "database.json",
     "/revivePrice",
     "given twice"},
    {"unknown top-level field",
     {{"database.json", R"({"itemz": []})"}},
     "database.json",
     "/itemz",
     "unknown field \"itemz\""},
    {"unknown field in an item",
     {{"database.json", R"({"items": [{"class": "Item", "id": "a", "maxStak": 5}]})"}},
     "database.json",
     "/items/0/maxStak",
     "unknown field"},
    {"unknown field in a stat block",
     {{"database.json", R"({"characterBaseAttributes": {"hpp": 1}})"}},
     "database.json",
     "/characterBaseAttributes/hpp",
     "unknown field"},
    {"dangling reference",
     {{"database.json",
       R"({"items": [{"class": "EquipmentItem", "id": "a", "itemTier": "gold"}]})"}},
     "database.json",
     "/items/0/itemTier",
     "\"gold\" names no item tier"},
    {"reference of the wrong class",
     {{"database.json", R"({"items": [{"class": "Item", "id": "ore"}],
                            "startCharacters": ["ore"]})"}},
     "database.json",
     "/startCharacters/0",
     "expected a CharacterItem"},
    {"reference of the wrong kind",
     {{"database.json", R"({"itemTiers": [{"id": "t"}], "unlockStages": ["t"]})"}},
     "database.json",
     "/unlockStages/0",
     "names no stage"},
    {"reference that is a number",
     {{"database.json", R"({"unlockStages": [3]})"}},
     "database.json",
     "/unlockStages/0",
     "expected the id of a stage"},
    {"item without class",
     {{"database.json", R"({"items": [{"id": "a"}]})"}},
     "database.json",
     "/items/0",
     "missing \"class\""},
    {"item of an unknown class",
     {{"database.json", R"({"items": [{"class": "Weapon", "id": "a"}]})"}},
     "database.json",
     "/items/0/class",
     "unknown class"},
    {"declaration without id",
     {{"database.json", R"({"itemTiers": [{"maxLevel": 3}]})"}},
     "database.json",
     "/itemTiers/0",
     "missing \"id\""},
    {"declaration list entry that is an id",
     {{"database.json", R"({"skills": ["a"]})"}},
     "database.json",
     "/skills/0",
     "expected an object"},
    {"unknown enumeration name",
     {{"database.json", R"({"stageStamina": {"recoverUnit": "Weeks"}})"}},
     "database.json",
     "/stageStamina/recoverUnit",
     "expected one of Seconds, Minutes, Hours, Days"},
    {"enumeration number out of range",
     {{"database.json", R"({"lootBoxes": [{"id": "b", "requirementType": 2}]})"}},
     "database.json",
     "/lootBoxes/0/requirementType",
     "expected one of"},
    {"fraction where a whole number belongs",
     {{"database.json", R"({"playerMaxLevel": 1.5})"}},
     "database.json",
     "/playerMaxLevel",
     "expected a whole number"},
    {"whole number out of range",
     {{"database.json", R"({"revivePrice": 3000000000})"}},
     "database.json",
     "/revivePrice",
     "expected a whole number from"},
    {"sort weight out of range",
     {{"database.json", R"({"itemTiers": [{"id": "t", "sortWeight": 70000}]})"}},
     "database.json",
     "/itemTiers/0/sortWeight",
     "from 0 to 65535"},
    {"text where a number belongs",
     {{"database.json", R"({"items": [{"class": "Item", "id": "a", "maxStack": "9"}]})"}},
     "database.json",
     "/items/0/maxStack",
     "expected a whole number"},
    {"number where a flag belongs",
     {{"database.json", R"({"resetItemLevelAfterEvolve": 1})"}},
     "database.json",
     "/resetItemLevelAfterEvolve",
     "expected true or false"},
    {"colour of the wrong size",
     {{"database.json", R"({"environments": [{"id": "e", "fogColor": [1, 1]}]})"}},
     "database.json",
     "/environments/0/fogColor",
     "expected an array of 3 or 4 numbers"},
    {"list that is not an array",
     {{"database.json", R"({"unlockStages": [{"id": "s", "rewardItems": {}}]})"}},
     "database.json",
     "/unlockStages/0/rewardItems",
     "expected an array"},
    {"error inside an included file",
     {{"database.json", R"({"include": ["more/stages.json"]})"},
      {"more/stages.json",
       R"({"stages": [{"id": "s", "waves": [{"foes": [{"character": "x"}]}]}]})"}},
     "more/stages.json",
     "/stages/0/waves/0/foes/0/character",
     "\"x\" names no item"},
    {"include of a directory",
     {{"database.json", R"({"include": ["sub"]})"}, {"sub/a.json", "{}"}},
     "sub",
     "",
     "is a directory"},
    {"database.json that is a directory",
     {{"database.json/a.json", "{}"}},
     "database.json",
     "",
     "is a directory"},
    {"item reference that is a number",
     {{"database.json", R"({"items": [7]})"}},
     "database.json",
     "/items/0",
     "expected the id of an item,"},
    {"missing include",
     {{"database.json", R"({"include": ["gone.json"]})"}},
     "gone.json",
     "",
     "cannot be read"},
    {"include outside the pack",
     {{"database.json", R"({"include": ["../database.json"]})"}},
     "database.json",
     "/include/0",
     "outside the pack directory"},
    {"include cycle",
     {{"database.json", R"({"include": ["a.json"]})"},
      {"a.json", R"({"include": ["database.json"]})"}},
     "a.json",
     "/include/0",
     "include cycle"},
    {"scalar given by two files",
     {{"database.json", R"({"include": ["a.json"], "revivePrice": 1})"},
      {"a.json", R"({"revivePrice": 2})"}},
     "a.json",
     "/revivePrice",
     "already given in"},
    {"unknown asset list",
     {{"database.json", R"({"assets": {"skills": []}})"}},
     "database.json",
     "/assets/skills",
     "unknown field"},
};

TEST(ContentErrorTest, EachMistakeIsReportedWithFileAndPath) {
    // The packs are meant to fail, so their log lines are dropped. SetSink hands back the sink it
    // replaces, and the last line of the test puts it back. The loop uses only EXPECT checks,
    // which do not leave the function, so a failed case still reaches that line.
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    for (const ErrorCase& c : kCases) {
        // Each case gets a pack of its own, so no file of an earlier case can satisfy an include
        // or hide a missing file.
        const TempPack files(c.files);
        const ContentPack pack = LoadContentPack(files.Directory());
        EXPECT_FALSE(pack.Ok()) << c.name;
        // Paths are compared as text, so the expected one is normalised to the form the loader
        // reports.
        const std::string file = (files.Directory() / c.file).lexically_normal().string();
        bool found = false;
        for (const ContentMessage& error : pack.errors) {
            // One mistake may lead to further errors, so the expected one may stand anywhere in
            // the list, but file, path and text must all match in the same message.
            found = found || (error.file == file && error.path == c.path &&
                              error.text.find(c.text) != std::string::npos);
        }
        // The messages are gathered so that a failed case shows what the loader said instead.
        std::string reported;
        for (const ContentMessage& error : pack.errors) {
            reported += "\n  " + error.ToString();
        }
        EXPECT_TRUE(found) << c.name << ": expected " << c.file << " " << c.path << " '" << c.text
                           << "', got:" << reported;
    }
    Log::SetSink(previous);
}

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        // Catches a character cut off at the end of the text, and keeps the loop below from
        // reading past it.
        if (i + length > text.size()) {
            return false;
        }
        // Starts at 1 because the lead byte has already been judged.
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        // Skips the whole character, so the next round starts on a lead byte again.
        i += length;
    }
    return true;
}

TEST(ContentErrorTest, MessagesAreSingleLinesOfValidText) {
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    // Sixty two-byte characters, 120 bytes between the quotes. A message that shortens the value
    // by bytes could split one of them, which IsUtf8 would notice.
    const std::string longText = "\"" + Repeat("\u00e9", 60) + "\"";
    // The first two packs put escaped control characters into field names and include paths. The
    // JSON parser decodes them, so the loader holds a real newline, tab, NUL or carriage return
    // when it builds the message. The last two put the long text where a number and a stage id
    // belong, to get a wrong value quoted.
    const PackTexts packs[] = {
        {{"database.json", "{\"ite\\nms\": [], \"tab\\there\": 1}"}},
        {{"database.json", R"({"include": ["a\u0000b.json", "c\rd.json"]})"}},
        {{"database.json", "{\"playerMaxLevel\": " + longText + "}"}},
        {{"database.json", "{\"unlockStages\": [[" + longText + "]]}"}},
    };
    for (const PackTexts& texts : packs) {
        const TempPack files(texts);
        const ContentPack pack = LoadContentPack(files.Directory());
        // Without an error the loop below would check nothing and the test would pass. The text of
        // database.json tells which pack it was.
        ASSERT_FALSE(pack.errors.empty()) << texts.begin()->second;
        for (const ContentMessage& error : pack.errors) {
            const std::string line = error.ToString();
            // The length is given because a plain literal would end at its NUL, and NUL would then
            // not be searched for.
            EXPECT_EQ(line.find_first_of(std::string("\n\r\t\0", 4)), std::string::npos) << line;
            EXPECT_TRUE(IsUtf8(line)) << line;
        }
    }
    Log::SetSink(previous);
}

TEST(ContentErrorTest, EveryErrorIsLogged) {
    std::vector<std::string> lines;
    // The sink writes into a local vector through a reference, so it must be removed before that
    // vector goes out of scope.
    const Log::Sink previous = Log::SetSink([&lines](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            // Copies the line, since a string_view need not stay valid after the call.
            lines.emplace_back(line);
        }
    });
    // Two unrelated mistakes in one file: an unknown field and text where a number belongs. Both
    // must be reported, so the loader may not stop at the first.
    const TempPack files(PackTexts{{"database.json", R"({"itemz": 1, "playerMaxLevel": "x"})"}});
    const ContentPack pack = LoadContentPack(files.Directory());
    // Restored ahead of the assertions, because a failed ASSERT returns at once and would leave
    // the sink pointing at a dead vector.
    Log::SetSink(previous);
    ASSERT_EQ(pack.errors.size(), 2u);
    ASSERT_EQ(lines.size(), 2u);
    // The log carries the same text as the message list, in the same order for the first error.
    EXPECT_EQ(lines[0], pack.errors[0].ToString());
}

} // namespace
} // namespace qelmo
