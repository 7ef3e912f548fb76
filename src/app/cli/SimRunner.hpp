// The engine behind `qelmo-cli sim` (and its benchmark): the headless battle scene, the
// real SQLite service on a throw-away store, the game instance, a signed-in guest whose
// team is placed straight into the client caches, and automatic play. Each run opens the
// stage through the service, fights it to its end and reports one JSON line, with the
// fight's events before it when asked.
#pragma once

#include "battle/BattleReplay.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qelmo {
class DeviceClock;
class GameDatabase;
class SQLiteGameService;
class Stage;
} // namespace qelmo

namespace qelmo::cli {

/// A piece of equipment a sim character wears.
struct SimEquipmentEntry {
    std::string id;
    int level = 1;
    /// The equip position it is worn at; the sim command picks it from the equipment's
    /// positions before the runs start.
    std::string position;

    bool operator==(const SimEquipmentEntry&) const = default;
};

struct SimTeamEntry {
    std::string id; // empty: the slot stays empty
    int level = 1;
    std::vector<SimEquipmentEntry> equipment = {};

    bool operator==(const SimTeamEntry&) const = default;
};

struct SimSettings {
    /// The characters in formation slots 0, 1, 2, ….
    std::vector<SimTeamEntry> team;
    std::optional<SimTeamEntry> helper;
    /// Run i is seeded with seed + i.
    std::uint64_t seed = 1;
    /// Write each run's events before its summary line.
    bool log = false;
    /// Fight with the signed-in player's own formation, records and stamina, and leave the
    /// service clock alone: the caller plays the account as a player would.
    bool ownTeam = false;
    /// Run beside a client that stays current (the game): the sim's own caches, and its
    /// quiet log, are current only inside the runner's calls.
    bool besideClient = false;
    /// The player's own choices of a kept fight, by turn: each run makes them where the
    /// fight reaches them, and plays automatically everywhere else.
    std::vector<BattleReplay::Input> inputs;
};

/// What the last run came to.
struct SimRunOutcome {
    bool won = false;
    int rating = 0;
    int turns = 0;
    double gameSeconds = 0;
};

class SimRunner {
public:
    /// `database` and `directory` (for the store and the preferences) must outlive the
    /// runner. Only warnings and errors of the log reach stderr while it lives (beside a
    /// client: while one of its calls runs).
    SimRunner(const SimSettings& settings, GameDatabase& database,
              const std::filesystem::path& directory);
    ~SimRunner();
    SimRunner(const SimRunner&) = delete;
    SimRunner& operator=(const SimRunner&) = delete;

    /// Signs the sim's guest in; an error text when that failed.
    std::optional<std::string> SignIn();
    /// Fights run `index` of `stage`; its lines go to `out`. An error text when the service
    /// refused the run.
    std::optional<std::string> Run(int index, const Stage& stage, std::string& out);

    int Wins() const;
    long long TotalTurns() const;
    const SimRunOutcome& LastRun() const;
    /// The helper of the runs from now on; none fights alone.
    void SetHelper(const std::optional<SimTeamEntry>& helper);
    /// The team of the runs from now on, in formation slot order.
    void SetTeam(const std::vector<SimTeamEntry>& team);
    /// The real service the runs go through, signed in as the sim's guest.
    SQLiteGameService& Service();
    /// The service clock, frozen; it moves only when told to.
    DeviceClock& Clock();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qelmo::cli
