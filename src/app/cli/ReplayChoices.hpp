// Makes a kept fight's choices again: at a turn the player chose by hand, automatic play
// stands aside until the choice is made; a revive after a lost fight brings the team back
// (a replay pays nothing); a lost fight without one is given up. Subscribed to the
// manager's fight and standing in for its lose screen; `MakeChoice` is called between
// steps of the fight (the sim's loop, or the game's frames).
#pragma once

#include "battle/BattleObserver.hpp"
#include "battle/BattleReplay.hpp"
#include "battle/BattleScreens.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qelmo {
class GamePlayManager;
} // namespace qelmo

namespace qelmo::cli {

class ReplayChoices : public IBattleObserver, public IUILose {
public:
    std::vector<BattleReplay::Input> inputs;
    GamePlayManager* manager = nullptr;

    /// Back to the fight's start.
    void Reset();
    void OnTurn(const CharacterEntity& unit, int count) override;
    /// The fight is lost: a revive when the file has one now, else the fight is given up.
    void Show() override;
    /// Makes the choice the waiting unit has been given; a problem when it does not suit
    /// the fight (the content or the rules are not those the fight was kept with).
    std::optional<std::string> MakeChoice();
    /// A problem when the fight ended with choices left over.
    std::optional<std::string> Unused() const;

private:
    const BattleReplay::Input* Due(bool revive) const;

    std::size_t next_ = 0;
    int turns_ = 0;
    CharacterEntity* waiting_ = nullptr;
    std::optional<std::string> problem_;
};

} // namespace qelmo::cli
