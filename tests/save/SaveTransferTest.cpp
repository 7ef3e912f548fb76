// A player carried between two data directories through a save file: the fresh device ends
// up with the same rows, signs in as the same player and keeps the player's stars and
// settings; a damaged, foreign or newer file is refused before anything changes; the save
// it replaces stays behind as a backup.
#include "DataDirectory.hpp"

#include "save/SaveFile.hpp"
#include "save/SaveTransfer.hpp"

#include <nlohmann/json.hpp>

#include <functional>

namespace qelmo::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The rows with what a move to another device changes by design blanked out: the login
// token (a new one is issued) and a guest sign-in's device and its hash.
std::map<std::string, std::vector<std::string>> MovableRows(const std::string& dbPath) {
    // EveryRow ends every column with a '|', so a column can be addressed by its zero-based
    // position once the row is split at the bars.
    auto rows = EveryRow(dbPath);
    // Splits a row at the bars and joins it again with the listed positions empty: for "a|b|c|"
    // and {2}, getline yields a, b and c, with no fourth part after the last bar, and the row
    // becomes "a|b||". The field count stays the same, so a missing or additional column still
    // shows as a difference. The positions hold as long as no earlier value contains a bar itself.
    const auto blank = [](std::string& row, std::vector<int> fields) {
        std::vector<std::string> parts;
        std::stringstream split(row);
        for (std::string part; std::getline(split, part, '|');) {
            parts.push_back(part);
        }
        row.clear();
        for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
            row +=
                (std::find(fields.begin(), fields.end(), i) != fields.end() ? "" : parts[i]) + "|";
        }
    };
    for (std::string& row : rows["player"]) {
        blank(row, {2});
    }
    // Only guest rows are blanked. Any other kind of sign-in has to arrive with its user name and
    // hash untouched. The bars on both sides match GUEST as a whole field, not as the tail of a
    // longer value.
    for (std::string& row : rows["playerAuth"]) {
        if (row.find("|GUEST|") != std::string::npos) {
            blank(row, {3, 4});
        }
    }
    return rows;
}

// Every case starts from a source device whose guest has a name, a won stage and an opened loot
// box, and from a good save file exported from it. The cases differ only in the target directory
// and in what they do to that file.
class SaveTransferTest : public ::testing::Test {
protected:
    SaveTransferTest() {
        // The order matters: SignInGuest makes the player current, and the calls after it act for
        // that player. The copy kept here is from before the naming, so the cases use its id and
        // token and compare the name with the literal "Ava".
        player = from.SignInGuest("device-from");
        from.service->SetProfileName("Ava");
        from.Play();
        savePath = from.directory.File("ava.qelmo-save.json");
        // ExportSave answers with an empty string on success and with the error text otherwise.
        // EXPECT is used because GoogleTest's ASSERT macros cannot be used in a constructor.
        EXPECT_EQ(ExportSave(*from.service, from.preferences, GameContent(), savePath), "");
    }

    ClientState clientState;
    DataDirectory from;
    Player player;
    std::string savePath;
};

// Carries the save to a device that nobody has used, then checks it in three layers: the raw rows,
// the answers of the service, and the preferences file.
TEST_F(SaveTransferTest, AnExportImportsOnAFreshDeviceAsTheSamePlayer) {
    DataDirectory to;
    // The last argument names the device the import runs on. The guest sign-in of the save is tied
    // to it, which the end of this case relies on.
    const SaveImport imported =
        ImportSave(*to.service, to.preferences, GameContent(), savePath, "device-to");
    ASSERT_TRUE(imported.Ok()) << imported.error;
    EXPECT_EQ(imported.profileName, "Ava");
    EXPECT_EQ(MovableRows(to.DbPath()), MovableRows(from.DbPath()))
        << "every row of every table arrives unchanged, and nothing else is there";

    // The game on the new device resumes the imported player and shows the same records.
    std::optional<Player> resumed;
    // Passing false asks for no new token, so the token seen below is the one the import issued
    // and stored.
    to.service->ValidateLoginToken(false, [&](const PlayerResult& result) {
        resumed = *result.player;
        // The stage list below is answered for the current player and checked against its token,
        // so the resumed player has to replace the one the fixture signed in.
        Player::SetCurrentPlayer(std::make_shared<Player>(*result.player));
    });
    ASSERT_TRUE(resumed.has_value());
    EXPECT_EQ(resumed->id, player.id);
    EXPECT_EQ(resumed->profileName, "Ava");
    EXPECT_NE(resumed->loginToken, player.loginToken) << "the new device has a token of its own";
    std::vector<PlayerClearStage> stars;
    to.service->GetClearStageList([&](const ClearStageListResult& result) { stars = result.list; });
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].dataId, "STAGE_1");
    // A second store object reads the file again, so the values are proven to be on disk and not
    // merely in the memory of to.preferences. Both were set by Play on the source device.
    const PreferencesStore kept(to.PrefsPath());
    EXPECT_EQ(kept.GetInt(Consts::KeyRatingPrefix + std::string("1")), 3);
    EXPECT_EQ(kept.GetInt(Consts::KeyIsAutoPlay), 1);

    // A guest moves with the save: this device's guest sign-in finds the player.
    std::optional<Player> guest;
    // Had the import kept the old device id, this sign-in would find no account and create a new
    // player with another id.
    to.service->GuestLogin("device-to",
                           [&](const PlayerResult& result) { guest = *result.player; });
    ASSERT_TRUE(guest.has_value());
    EXPECT_EQ(guest->id, player.id);
}

TEST_F(SaveTransferTest, TheReplacedSaveIsKeptAsABackup) {
    DataDirectory to;
    const Player earlier = to.SignInGuest("device-to");
    to.Play();
    // Both snapshots are taken before the import, since afterwards the backup folder is the only
    // place left to compare them with.
    const auto rowsBefore = EveryRow(to.DbPath());
    const std::string prefsBefore = FileText(to.PrefsPath());

    const SaveImport imported =
        ImportSave(*to.service, to.preferences, GameContent(), savePath, "device-to");
    ASSERT_TRUE(imported.Ok()) << imported.error;
    // The backup keeps the file names of the data directory. The store is compared row by row, the
    // preferences byte by byte.
    EXPECT_EQ(EveryRow((fs::path(imported.backupFolder) / "qelmoDb.sqlite3").string()), rowsBefore);
    EXPECT_EQ(FileText(fs::path(imported.backupFolder) / "preferences.json"), prefsBefore);
    // Looks for the old id in every column of every table, so a table added later is covered
    // without a change here.
    for (const auto& [table, rows] : EveryRow(to.DbPath())) {
        for (const std::string& row : rows) {
            EXPECT_EQ(row.find(earlier.id), std::string::npos)
                << "the store holds the imported player alone: " << table << " " << row;
        }
    }
}

// What a case does to the file before the import is tried.
using MakeFile = std::function<void(const fs::path& file, const std::string& goodSave)>;

// Builds a maker that parses a fresh copy of the good save, applies one edit and writes the
// result. Each file therefore has a single fault and the expected message can only come from that.
// The edit is captured by value because the maker outlives this call.
MakeFile Edited(std::function<void(Json&)> edit) {
    return [edit](const fs::path& file, const std::string& goodSave) {
        Json save = Json::parse(goodSave);
        edit(save);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the import opens it.
        std::ofstream(file) << save.dump(1);
    };
}

// Works on the raw text instead of parsed JSON, for files that are cut off, empty or not shaped
// like a save.
MakeFile Written(std::function<std::string(const std::string&)> text) {
    return [text](const fs::path& file, const std::string& goodSave) {
        std::ofstream(file) << text(goodSave);
    };
}

// The name serves as the trace label and as the file name, so it must be unique and free of
// slashes. The message is a fragment searched for in the error, not the whole text.
struct RefusedCase {
    const char* name;
    MakeFile make;
    const char* message;
};

TEST_F(SaveTransferTest, AFaultyFileIsRefusedAndChangesNothing) {
    const std::string goodSave = FileText(savePath);
    // Edits that address row 0 rely on the fixture's player having rows in those tables; the
    // playerClearStage row, for example, exists because Play won a stage.
    const RefusedCase cases[] = {
        {"a newer format version", Edited([](Json& s) { s["version"] = SaveFile::kVersion + 1; }),
         "newer version"},
        {"a truncated file",
         Written([](const std::string& s) { return s.substr(0, s.size() / 2); }),
         "not a complete save file"},
        {"an empty file", Written([](const std::string&) { return ""; }),
         "not a complete save file"},
        {"another kind of file", Edited([](Json& s) { s["format"] = "something-else"; }),
         "not a Qelmo save file"},
        {"equipment worn by an item the save lacks", Edited([](Json& s) {
             s["tables"]["playerItem"][0]["equipItemId"] = "no-such-item";
             s["tables"]["playerItem"][0]["equipPosition"] = "WEAPON";
         }),
         "no item of the save"},
        {"a formation slot holding an item the save lacks",
         Edited([](Json& s) { s["tables"]["playerFormation"][0]["itemId"] = "no-such-item"; }),
         "no item of the save"},
        {"a row of another player",
         Edited([](Json& s) { s["tables"]["playerItem"][0]["playerId"] = "someone-else"; }),
         "belongs to another player"},
        {"an item this content lacks",
         Edited([](Json& s) { s["tables"]["playerItem"][0]["dataId"] = "NOT_IN_THE_PACK"; }),
         "content lacks"},
        {"a composite id that does not match its parts",
         Edited([](Json& s) { s["tables"]["playerCurrency"][0]["id"] = "forged"; }), "instead of"},
        {"a repeated id", Edited([](Json& s) {
             auto& items = s["tables"]["playerItem"];
             items.push_back(items[0]);
         }),
         "repeats the id"},
        {"two players", Edited([](Json& s) {
             // The copied row also repeats an id, but the expected answer is the one about the
             // number of players.
             auto& players = s["tables"]["player"];
             players.push_back(players[0]);
         }),
         "exactly one player"},
        {"a missing table", Edited([](Json& s) { s["tables"].erase("playerBattle"); }),
         "playerBattle is missing"},
        {"a table the store lacks",
         Edited([](Json& s) { s["tables"]["playerPet"] = Json::array(); }),
         "table the store does not have"},
        {"a column the store lacks",
         Edited([](Json& s) { s["tables"]["playerItem"][0]["colour"] = "red"; }),
         "column the store does not have"},
        {"a missing column", Edited([](Json& s) { s["tables"]["playerItem"][0].erase("exp"); }),
         "has no exp"},
        {"a text for a number", Edited([](Json& s) { s["tables"]["player"][0]["exp"] = "five"; }),
         "not a whole number"},
        {"a number beyond 32 bits",
         Edited([](Json& s) { s["tables"]["playerItem"][0]["amount"] = 1LL << 40; }),
         "out of range"},
        {"a rating beyond three stars",
         Edited([](Json& s) { s["tables"]["playerClearStage"][0]["bestRating"] = 4; }),
         "bestRating"},
        {"a device setting that is not the player's",
         Edited([](Json& s) { s["preferences"]["AGREED_POLICY"] = 1; }), "does not belong"},
        {"values nested without end", Written([](const std::string&) {
             // The brackets are balanced, so the text is complete and the refusal has to name the
             // depth.
             return std::string(5000, '[') + std::string(5000, ']');
         }),
         "nest too deep"},
        {"a link to a good save",
         [this](const fs::path& file, const std::string&) { fs::create_symlink(savePath, file); },
         "is a link"},
        {"a folder", [](const fs::path& file, const std::string&) { fs::create_directory(file); },
         "not a plain file"},
        {"a file larger than a save may be",
         [](const fs::path& file, const std::string&) {
             std::ofstream(file) << "{";
             // Grows the one-byte file to exactly one byte over the limit without composing that
             // much text.
             fs::resize_file(file, SaveFile::kMaxBytes + 1);
         },
         "larger than"},
        {"no file at all", [](const fs::path&, const std::string&) {}, "No such file"},
    };
    // The target has a save of its own, so that a refused import has something it could damage.
    // All cases share it, and a change made by one would show in the later ones too.
    DataDirectory to;
    to.SignInGuest("device-to");
    to.Play();
    const auto rowsBefore = EveryRow(to.DbPath());
    const std::string prefsBefore = FileText(to.PrefsPath());
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.name);
        const fs::path file = to.directory.Path() / (std::string(refused.name) + ".json");
        refused.make(file, goodSave);
        const SaveImport imported =
            ImportSave(*to.service, to.preferences, GameContent(), file.string(), "device-to");
        EXPECT_FALSE(imported.Ok());
        EXPECT_NE(imported.error.find(refused.message), std::string::npos) << imported.error;
        // Only the first case carries this message, so the flag must be true there and false for
        // every other refusal. The string_view makes this a comparison of text, not of pointers.
        EXPECT_EQ(imported.newerVersion, std::string_view(refused.message) == "newer version");
        EXPECT_EQ(EveryRow(to.DbPath()), rowsBefore);
        EXPECT_EQ(FileText(to.PrefsPath()), prefsBefore);
        EXPECT_FALSE(fs::exists(to.Backups())) << "no backup is made of a save left alone";
    }
    // Shows that the refusals left the service usable. It has to come after the loop, because a
    // successful import replaces the rows the loop compares.
    EXPECT_TRUE(ImportSave(*to.service, to.preferences, GameContent(), savePath, "device-to").Ok())
        << "the good file still imports after all that";
}

TEST_F(SaveTransferTest, AnExportNeedsASignedInPlayerAndNeverWritesThroughALink) {
    // The fixture has already made its own player current through the static
    // Player::SetCurrentPlayer, but nobody ever signed in on this directory, so its export must
    // still be refused.
    DataDirectory nobody;
    EXPECT_NE(ExportSave(*nobody.service, nobody.preferences, GameContent(),
                         nobody.directory.File("save.json"))
                  .find("no player is signed in"),
              std::string::npos);

    const std::string target = from.directory.File("elsewhere.txt");
    // The target gets content first: a stream opened for writing through the link would truncate
    // it, and the last check would read something other than "kept".
    std::ofstream(target) << "kept";
    const std::string link = from.directory.File("link.json");
    fs::create_symlink(target, link);
    EXPECT_NE(ExportSave(*from.service, from.preferences, GameContent(), link).find("is a link"),
              std::string::npos);
    EXPECT_EQ(FileText(target), "kept");
}

} // namespace
} // namespace qelmo::testing
