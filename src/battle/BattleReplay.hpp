// A fight kept as a small text file: the content it was fought with (the pack's id and
// hash), the stage, the team with levels and equipment, the helper, the seed of the fight's
// own generator, and what the player chose by hand, by turn. Every other choice was the
// automatic play's, so the same content, team and seed fight the same fight again.
//
//     qelmo-replay 1
//     content default 6c2f0a8e41d3b975
//     stage STAGE_3
//     seed 1767225600000
//     member 0 CHAR_SQUIRE 8 EQ_IRON_SWORD:5:WEAPON EQ_PADDED_VEST:5:ARMOR
//     member 2 CHAR_ACOLYTE 8
//     helper CHAR_MAGE 6
//     action 7 -100 F1
//     revive 31
//
// The file comes from outside (the player may pick any file), so reading it checks
// everything: its size, each line's form and range, and repeated or missing lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qelmo {

struct BattleReplay {
    /// The format this code writes; a file of a newer one is refused.
    static constexpr int kVersion = 1;
    /// Larger files are refused unread: a fight of the longest length with a choice every
    /// turn stays well below it.
    static constexpr std::size_t kMaxBytes = 512 * 1024;
    /// No fight has more turns than the battle's own limit.
    static constexpr int kMaxTurn = 10000;

    struct Equipment {
        std::string id;
        int level = 1;
        std::string position;
        bool operator==(const Equipment&) const = default;
    };
    struct Member {
        int slot = 0;
        std::string id;
        int level = 1;
        std::vector<Equipment> equipment;
        bool operator==(const Member&) const = default;
    };
    struct Helper {
        std::string id;
        int level = 1;
        bool operator==(const Helper&) const = default;
    };
    /// A choice the player made by hand: at turn `turn` (counted from 1 over the whole
    /// fight), the waiting unit used `action` (-100 the normal attack, else a skill's index)
    /// on `target` ("P0", "PH", "F1", ...); or, with `revive`, the player paid to bring the
    /// team back after `turn` turns.
    struct Input {
        int turn = 0;
        bool revive = false;
        int action = 0;
        std::string target;
        bool operator==(const Input&) const = default;
    };

    std::string contentId;
    std::string contentHash;
    std::string stage;
    std::uint64_t seed = 0;
    /// By slot, each slot at most once.
    std::vector<Member> team;
    std::optional<Helper> helper;
    /// In the order of their turns.
    std::vector<Input> inputs;

    bool operator==(const BattleReplay&) const = default;

    /// The file's text.
    std::string ToText() const;
    /// The replay in `text`, or a one-line reason it is not one ("line 4: ...").
    static std::variant<BattleReplay, std::string> Parse(std::string_view text);
};

} // namespace qelmo
