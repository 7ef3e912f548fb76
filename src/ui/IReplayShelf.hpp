// The fights the game has kept, as the replay list shows them: newest first, each with the
// stage and team it was fought with, to play again or to export. Whoever runs the game
// keeps the files; the list only asks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qelmo {

struct KeptFight {
    /// The stage's number and title ("1-3 Goblin Camp"), or its id when the content lacks it.
    std::string stage;
    /// The team's characters, in slot order, and the helper after them.
    std::string team;
};

class IReplayShelf {
public:
    virtual ~IReplayShelf() = default;
    virtual std::vector<KeptFight> List() const = 0;
    /// Whether a kept fight can be shown again from here (it opens in a window of its own).
    virtual bool CanPlay() const = 0;
    /// Shows fight `index` of the last List again; a line for the player saying what happened.
    virtual std::string Play(std::size_t index) = 0;
    /// Copies fight `index` of the last List out; a line for the player saying where, or why not.
    virtual std::string Export(std::size_t index) = 0;
};

} // namespace qelmo
