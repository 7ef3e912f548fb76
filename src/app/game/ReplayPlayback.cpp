#include "app/game/ReplayPlayback.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "platform/Log.hpp"

namespace qelmo {

void ReplayPlayback::Play(GamePlayManager& manager, std::vector<BattleReplay::Input> inputs) {
    manager_ = Ref<GamePlayManager>(&manager);
    choices_.inputs = std::move(inputs);
    choices_.manager = &manager;
    // Automatic play for this fight only: the player's own switch is left as it is.
    manager.isAutoPlay = true;
    manager.uiLose = &choices_;
    manager.observers.Subscribe(choices_);
}

void ReplayPlayback::Update() {
    if (failed_ || manager_.Get() == nullptr) {
        return;
    }
    if (auto problem = choices_.MakeChoice()) {
        // The rest of the fight is the automatic play's; it is no longer the kept one.
        Log::Error("The kept fight cannot be replayed: " + *problem);
        failed_ = true;
        manager_.Get()->isAutoPlay = true;
    }
}

void ReplayPlayback::OnDestroy() {
    if (GamePlayManager* manager = manager_.Get()) {
        manager->observers.Unsubscribe(choices_);
        if (manager->uiLose == &choices_) {
            manager->uiLose = nullptr;
        }
    }
}

} // namespace qelmo
