// The save file: everything of one player in one versioned JSON text, to carry a player to
// another device. It holds every row the store keeps of the player (all tables, the pull
// history included) and the device's preferences that belong to the player (automatic play,
// double speed, the map's stars, the last unlocked level). The login token stays behind: the
// device that imports the save issues a new one. docs/save.md describes the format.
//
// Reading a save checks all of it before anyone acts on it: the format and version, every
// table, row, column and value, the ids, and every reference between records and to the
// content. The first fault found is the answer, and nothing is returned with it.
#pragma once

#include "service/store/StoreTables.hpp"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qelmo {

class GameDatabase;

struct PlayerSave {
    /// One entry per table of the store, in `PlayerTables` order; the player table holds
    /// exactly the one player, its login token empty.
    std::vector<TableRows> tables;
    /// Preference key to integer value.
    std::map<std::string, int> preferences;

    const std::string& PlayerId() const;
};

namespace SaveFile {

inline constexpr const char* kFormat = "qelmo-save";
/// The version this game writes, and the newest it reads.
inline constexpr int kVersion = 1;
/// Larger files are refused unread: a player of many thousand fights takes a few MiB.
inline constexpr std::size_t kMaxBytes = 64 * 1024 * 1024;
/// The longest text a column may hold in a save.
inline constexpr std::size_t kMaxTextBytes = 64 * 1024;

/// The preference keys that belong to the player: automatic play, double speed, the last
/// unlocked level and each stage's rating on the map.
std::vector<std::string> PlayerPreferenceKeys(const GameDatabase& database);

std::string Write(const PlayerSave& save);

struct Fault {
    std::string what;
    /// The file is a save of a format newer than this game reads.
    bool newerVersion = false;
};

/// The save in `text`, checked against the content in `database`, or the first fault found.
std::variant<PlayerSave, Fault> Read(std::string_view text, const GameDatabase& database);

} // namespace SaveFile

} // namespace qelmo
