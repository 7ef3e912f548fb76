// A kept fight shown again in the window: the battle scene's fight makes the file's choices
// where the file has them (between frames) and plays automatically everywhere else; a lost
// fight is revived or given up as the file says.
#pragma once

#include "app/cli/ReplayChoices.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace qelmo {

class GamePlayManager;

class ReplayPlayback : public Component {
public:
    /// Steers `manager`'s fight with `inputs` until this goes.
    void Play(GamePlayManager& manager, std::vector<BattleReplay::Input> inputs);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Ref<GamePlayManager> manager_;
    cli::ReplayChoices choices_;
    bool failed_ = false;
};

} // namespace qelmo
