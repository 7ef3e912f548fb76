// Seeded mutations of the starter pack: numbers pushed to extremes and past every limit,
// values of the wrong kind, members removed, lists blown up. The loader never crashes, and
// every pack it accepts plays: an account is made, every loot box pack is opened, every
// stage is started and finished and the helpers are listed; every sixth accepted pack also
// has its first stage fought once. QELMO_FUZZ_PACKS sets the number of packs (60 by
// default).
#include "TempDirectory.hpp"
#include "app/cli/SimRunner.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/LootBox.hpp"
#include "definitions/Stage.hpp"
#include "platform/DeviceClock.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "service/SQLiteGameService.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>

namespace qelmo::cli {
namespace {

namespace fs = std::filesystem;
using PackJson = nlohmann::ordered_json;

// Applies random edits to parsed JSON files. Every choice comes from one generator that is
// advanced in place, so the same seed, the same files and the same order of calls give the same
// mutations.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // Makes one to three edits, each on a file picked at random; the map must hold at least one
    // file. Nodes are gathered afresh for each edit because the previous one may have freed or
    // moved values that older pointers refer to. The root is among the nodes, so a whole file can
    // become null or a bare number.
    void Mutate(std::map<std::string, PackJson>& files) {
        for (std::size_t n = 1 + Below(3); n > 0; --n) {
            auto file = files.begin();
            std::advance(file, static_cast<long>(Below(files.size())));
            std::vector<PackJson*> nodes;
            Collect(file->second, nodes);
            MutateNode(*nodes[Below(nodes.size())]);
        }
    }

private:
    // Plain modulo keeps the draws identical across standard libraries, whose distributions may
    // differ. A bound of 0 gives 0 without using up a draw.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

    // Lists a node before its children, so the result has at least one entry. The pointers hold
    // only until the tree is changed.
    static void Collect(PackJson& node, std::vector<PackJson*>& nodes) {
        nodes.push_back(&node);
        if (node.is_structured()) {
            for (auto& child : node) {
                Collect(child, nodes);
            }
        }
    }

    PackJson Number() {
        const double values[] = {-1,
                                 -1000,
                                 0,
                                 1,
                                 1000,
                                 1001,
                                 1000000,
                                 std::numeric_limits<std::int32_t>::max(),
                                 std::numeric_limits<std::int32_t>::min(),
                                 2147483648.0,
                                 1e300,
                                 0.5};
        // 2147483648 is one more than a signed 32-bit integer holds, while 1e300 and 0.5 cannot be
        // written as whole 64-bit numbers and stay floating point.
        const double value = values[Below(std::size(values))];
        // A whole number well inside 64 bits goes in as an integer; the range is checked
        // before the conversion, which is undefined for 1e300.
        if (std::abs(value) < 1e18 && value == std::trunc(value)) {
            return static_cast<std::int64_t>(value);
        }
        return value;
    }

    // Draws one of seven outcomes: 0 to 4 are one kind of edit each, and 5 and 6 share the default
    // branch. A removal or a list growth that does not fit the node's kind leaves it unchanged, so
    // a call may do nothing.
    void MutateNode(PackJson& node) {
        switch (Below(7)) {
        case 0:
            node = nullptr;
            return;
        case 1:
            node = Number();
            return;
        case 2:
            node = Below(2) == 0 ? PackJson("") : PackJson("CHAR_KNIGHT");
            return;
        case 3:
            if (node.is_object() && !node.empty()) {
                auto member = node.begin();
                std::advance(member, static_cast<long>(Below(node.size())));
                node.erase(member.key());
            }
            return;
        case 4:
            if (node.is_array() && !node.empty()) {
                // The element is copied first: push_back can reallocate the array, and a reference
                // into it would then dangle.
                const PackJson element = node[Below(node.size())];
                // The starting count is drawn once, so a list of 3 ends with 73 or 1103 elements.
                for (std::size_t i = Below(2) == 0 ? 70 : 1100; i > 0; --i) {
                    node.push_back(element);
                }
            }
            return;
        default:
            // Numbers are what the rules compute with: push them more often.
            if (node.is_number()) {
                node = Number();
            } else if (node.is_structured() && !node.empty()) {
                // Goes down to a random child and draws again there, so nested values can receive
                // any of the edits. Each step goes one level deeper, which bounds the recursion.
                // Objects are indexed by key because their operator[] takes no position.
                MutateNode(node.is_array()
                               ? node[Below(node.size())]
                               : node[std::next(node.begin(), static_cast<long>(Below(node.size())))
                                          .key()]);
            }
            return;
        }
    }

    std::mt19937_64 random_;
};

// Parses each file under its bare file name. The map sorts by name, so the unspecified order of
// directory listing does not affect which file a given draw selects. Malformed JSON throws.
std::map<std::string, PackJson> ReadStarter() {
    std::map<std::string, PackJson> files;
    for (const auto& entry :
         fs::directory_iterator(fs::path(QELMO_SOURCE_DIR) / "tests" / "packs" / "starter")) {
        std::ifstream(entry.path()) >> files[entry.path().filename().string()];
    }
    return files;
}

// Plays what a player can do with the pack; failures are answers, never crashes or hangs.
void Play(const ContentPack& pack, const fs::path& directory) {
    ClientState clientState;
    // The database pointer is shared static state and is replaced for each pack before the service
    // is created.
    BasePlayerData::SetGameDatabase(pack.database.get());
    DeviceClock clock;
    clock.Freeze(63933580800000);
    PreferencesStore preferences((directory / "prefs.json").string());
    SQLiteGameServiceSettings settings;
    settings.dbPath = (directory / "store.sqlite3").string();
    settings.passwordHashCost = PasswordHashCost::Minimum();
    SQLiteGameService service(*pack.database, preferences, clock, settings);
    // Signing in comes first, and the callback makes a copy of the returned player the current
    // one.
    service.GuestLogin("device-1", [](const PlayerResult& result) {
        Player::SetCurrentPlayer(std::make_shared<Player>(*result.player));
    });
    for (const auto& [id, box] : pack.database->lootBoxesById) {
        for (std::size_t i = 0; i < box->lootboxPacks.size(); ++i) {
            service.OpenLootBox(id, static_cast<std::int32_t>(i));
        }
    }
    for (const auto& [id, stage] : pack.database->stagesById) {
        // Finishing happens inside the start callback because it needs the session that starting
        // produced. Every stage is reported as won without a battle being simulated.
        service.StartStage(id, [&service](const StartStageResult& started) {
            service.FinishStage(started.session, BaseGameService::BATTLE_RESULT_WIN, 0);
        });
    }
    service.GetHelperList();
    service.GetAvailableLootBoxList();
}

// Takes the first stage entry and the first character item in map order, and returns quietly if
// either is absent. A first entry that is not a Stage also ends the attempt, as the loop does not
// look further.
void Fight(GameDatabase& database, const fs::path& directory) {
    const Stage* stage = nullptr;
    for (const auto& [id, candidate] : database.stagesById) {
        stage = dynamic_cast<const Stage*>(candidate);
        break;
    }
    std::string character;
    for (const auto& [id, item] : database.itemsById) {
        if (dynamic_cast<const CharacterItem*>(item) != nullptr) {
            character = id;
            break;
        }
    }
    if (stage == nullptr || character.empty()) {
        return;
    }
    SimSettings settings;
    settings.team = {{character, 1}};
    // A directory of its own keeps the runner's files apart from the store and preferences Play
    // has written.
    const fs::path simDirectory = directory / "sim";
    fs::create_directories(simDirectory);
    SimRunner runner(settings, database, simDirectory);
    // The fight runs only when the sign-in result tests false; the text it produces is discarded.
    if (!runner.SignIn()) {
        std::string out;
        runner.Run(0, *stage, out);
    }
}

// There are no expectations in the loop: the test passes by reaching its end, and a rejected pack
// is as good an outcome as an accepted one.
TEST(ContentFuzzTest, EveryAcceptedPackPlaysWithoutCrashOrHang) {
    // An unset, non-numeric, zero or negative value falls back to the default count.
    const char* configured = std::getenv("QELMO_FUZZ_PACKS");
    const int packs =
        configured != nullptr && std::atoi(configured) > 0 ? std::atoi(configured) : 60;
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    const std::map<std::string, PackJson> starter = ReadStarter();
    // One generator serves all packs, so pack 40 can be reproduced only by mutating the 39 before
    // it. A larger count keeps the earlier packs and adds new ones after them.
    Mutator mutator(20261225);
    int accepted = 0;
    for (int i = 0; i < packs; ++i) {
        SCOPED_TRACE(i);
        // Starting from a fresh copy keeps edits from piling up from one pack to the next.
        std::map<std::string, PackJson> files = starter;
        mutator.Mutate(files);
        // Declared before the pack, so it is destroyed after it.
        testing::TempDirectory directory;
        for (const auto& [name, json] : files) {
            std::ofstream(directory.Path() / name) << json.dump();
        }
        ContentPack pack = LoadContentPack(directory.Path());
        if (!pack.Ok()) {
            continue;
        }
        ++accepted;
        const fs::path play = directory.Path() / "play";
        // Created only once loading is over, so the loader sees nothing but the pack's own files.
        fs::create_directories(play);
        Play(pack, play);
        // Picks the 1st, 7th, 13th accepted pack and so on, so even a single accepted pack gets a
        // fight.
        if (accepted % 6 == 1) {
            Fight(*pack.database, play);
        }
    }
    std::printf("%d packs, %d accepted and played\n", packs, accepted);
    Log::SetSink(previous);
}

} // namespace
} // namespace qelmo::cli
