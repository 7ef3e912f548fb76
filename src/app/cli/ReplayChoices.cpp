/*
 * Feeds a replay's recorded inputs back into a running fight, strictly in order, through the one
 * cursor next_. OnTurn counts turns and, when the next input belongs to this turn, switches
 * automatic play off and remembers the unit; MakeChoice, called later, spends that input on it.
 * Show spends the revive inputs. An input that is not due holds back those after it, and Unused
 * reports it at the end.
 */
#include "app/cli/ReplayChoices.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "battle/scene/UnitName.hpp"

#include <utility>

namespace qelmo::cli {

// Leaves inputs and manager as they are, so the same choices can be made again from the first one.
void ReplayChoices::Reset() {
    next_ = 0;
    turns_ = 0;
    waiting_ = nullptr;
    problem_.reset();
}

void ReplayChoices::OnTurn(const CharacterEntity& unit, int) {
    ++turns_;
    if (!Due(false)) {
        return;
    }
    if (!unit.IsPlayerCharacter()) {
        problem_ = "turn " + std::to_string(turns_) + " is " + UnitName(&unit) +
                   "'s, not one of the player's units";
        return;
    }
    // The manager asks the player instead of choosing itself.
    manager->isAutoPlay = false;
    // The constness is dropped because MakeChoice has to set the action on this unit.
    waiting_ = const_cast<CharacterEntity*>(&unit);
}

void ReplayChoices::Show() {
    if (Due(true)) {
        ++next_;
        manager->OnRevive();
    } else {
        manager->Giveup({});
    }
}

std::optional<std::string> ReplayChoices::MakeChoice() {
    if (waiting_ == nullptr) {
        return problem_;
    }
    // waiting_ is set only after Due found an input at next_, so there is one to read here.
    const BattleReplay::Input& input = inputs[next_++];
    CharacterEntity& unit = *std::exchange(waiting_, nullptr);
    manager->isAutoPlay = true;
    CharacterEntity* target = nullptr;
    for (CharacterEntity* candidate : manager->TurnCandidates()) {
        if (UnitName(candidate) == input.target) {
            target = candidate;
        }
    }
    if (!unit.SetAction(input.action)) {
        problem_ = "turn " + std::to_string(input.turn) + ": " + UnitName(&unit) +
                   " has no action " + std::to_string(input.action);
        return problem_;
    }
    manager->ShowTargetScopesOrDoAction(unit);
    const bool picked = input.target == "-" ? manager->PickFirstTarget()
                                            : target != nullptr && manager->PickTarget(*target);
    if (!picked) {
        problem_ = "turn " + std::to_string(input.turn) + ": " + UnitName(&unit) +
                   " cannot act on " + input.target;
    }
    return problem_;
}

std::optional<std::string> ReplayChoices::Unused() const {
    if (next_ < inputs.size()) {
        return "the fight ended before turn " + std::to_string(inputs[next_].turn);
    }
    return std::nullopt;
}

// With turns_ at 3, an input of turn 3 marked as a revive is returned to Show but not to OnTurn.
const BattleReplay::Input* ReplayChoices::Due(bool revive) const {
    if (next_ >= inputs.size() || inputs[next_].turn != turns_ || inputs[next_].revive != revive) {
        return nullptr;
    }
    return &inputs[next_];
}

} // namespace qelmo::cli
