/*
 * Converts between kept fights and the settings a simulation runs with. On the way in,
 * ReadReplayFile yields a parsed replay, CheckReplay compares it with the loaded content, and only
 * then should SimSettingsOf be used, since it checks nothing itself. ReplayOf goes the other way.
 * A replay lists filled slots with their numbers, while the settings use the index in the team as
 * the slot and hold empty entries for gaps.
 */
#include "app/cli/SimReplay.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace qelmo::cli {

std::variant<BattleReplay, std::string> ReadReplayFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return file.string() + ": no such replay file";
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > BattleReplay::kMaxBytes) {
        return file.string() + ": " +
               (error ? "cannot be read" : "larger than a replay can be; it is not read");
    }
    std::ifstream in(file, std::ios::binary);
    // Bounds the read whatever has happened to the file since its size was taken. The one extra
    // byte lets a file that grew past the limit show as too long rather than pass as a complete
    // text of the largest size.
    std::string text(BattleReplay::kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early is the normal case and sets eof and fail but not bad, so only a real
    // read error stops here.
    if (in.bad()) {
        return file.string() + ": cannot be read";
    }
    // Drops the unused zero bytes, which would otherwise be parsed as part of the replay.
    text.resize(static_cast<std::size_t>(in.gcount()));
    auto parsed = BattleReplay::Parse(text);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        return file.string() + ": " + *problem;
    }
    return parsed;
}

std::optional<std::string> CheckReplay(const BattleReplay& replay, const ContentPackHash& pack,
                                       const GameDatabase& database) {
    // The hash alone decides; the content ids serve only the message. Two packs with the same id
    // but different hashes are refused.
    if (replay.contentHash != pack.hash) {
        return "the fight was kept with the content '" + replay.contentId + "' (" +
               replay.contentHash + "), not with '" + pack.id + "' (" + pack.hash +
               "): it would not be the same fight";
    }
    if (!dynamic_cast<const Stage*>(database.stagesById.Find(replay.stage))) {
        return "the content has no stage '" + replay.stage + "'";
    }
    const auto character = [&](const std::string& id) -> std::optional<std::string> {
        if (!dynamic_cast<const CharacterItem*>(database.itemsById.Find(id))) {
            return "the content has no character '" + id + "'";
        }
        return std::nullopt;
    };
    for (const BattleReplay::Member& member : replay.team) {
        if (auto problem = character(member.id)) {
            return problem;
        }
        // Starts afresh for each member: two characters may wear pieces at the same position, one
        // character may not.
        std::vector<std::string> taken;
        for (const BattleReplay::Equipment& piece : member.equipment) {
            const auto* equipment =
                dynamic_cast<const EquipmentItem*>(database.itemsById.Find(piece.id));
            if (!equipment) {
                return "the content has no equipment '" + piece.id + "'";
            }
            const auto& positions = equipment->equippablePositions;
            // The position is already recorded, so it is verified rather than chosen: the item
            // must allow it and no earlier piece of this member may hold it.
            if (std::find(positions.begin(), positions.end(), piece.position) == positions.end() ||
                std::find(taken.begin(), taken.end(), piece.position) != taken.end()) {
                return "'" + piece.id + "' cannot be worn at " + piece.position + " by " +
                       member.id;
            }
            taken.push_back(piece.position);
        }
    }
    if (replay.helper) {
        return character(replay.helper->id);
    }
    return std::nullopt;
}

SimSettings SimSettingsOf(const BattleReplay& replay) {
    SimSettings settings;
    for (const BattleReplay::Member& member : replay.team) {
        const auto slot = static_cast<std::size_t>(member.slot);
        // Grows the team but never shrinks it, so members may come in any order. Slots 0 and 3
        // give sizes 1 and then 4, with entries 1 and 2 left empty.
        settings.team.resize(std::max(settings.team.size(), slot + 1));
        // Taken after the resize, which may move the entries.
        SimTeamEntry& entry = settings.team[slot];
        entry.id = member.id;
        entry.level = member.level;
        for (const BattleReplay::Equipment& piece : member.equipment) {
            entry.equipment.push_back({piece.id, piece.level, piece.position});
        }
    }
    if (replay.helper) {
        settings.helper = SimTeamEntry{replay.helper->id, replay.helper->level};
    }
    // A run adds its index to this seed, so the fight is repeated only by the run with index 0.
    settings.seed = replay.seed;
    settings.log = true;
    settings.inputs = replay.inputs;
    return settings;
}

// The seed is passed separately because the one in the settings belongs to the first run of a
// batch.
BattleReplay ReplayOf(const SimSettings& settings, const std::string& stage, std::uint64_t seed,
                      const ContentPackHash& pack) {
    BattleReplay replay;
    replay.contentId = pack.id;
    replay.contentHash = pack.hash;
    replay.stage = stage;
    replay.seed = seed;
    for (std::size_t slot = 0; slot < settings.team.size(); ++slot) {
        const SimTeamEntry& entry = settings.team[slot];
        // Gaps are left out; the slot number stored with each member lets SimSettingsOf restore
        // them.
        if (entry.id.empty()) {
            continue;
        }
        BattleReplay::Member member{static_cast<int>(slot), entry.id, entry.level, {}};
        for (const SimEquipmentEntry& piece : entry.equipment) {
            member.equipment.push_back({piece.id, piece.level, piece.position});
        }
        replay.team.push_back(std::move(member));
    }
    if (settings.helper) {
        replay.helper = BattleReplay::Helper{settings.helper->id, settings.helper->level};
    }
    replay.inputs = settings.inputs;
    return replay;
}

} // namespace qelmo::cli
