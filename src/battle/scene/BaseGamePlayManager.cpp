/*
 * Carries one battle run from its opening to its reported result, through service calls whose
 * callbacks do what must wait for an answer. StartStage hands the run to a newly loaded battle
 * scene, where Awake seeds both generators from it and the result is reported under its session.
 * An accepted win or give-up sets isEnding and returns time to normal speed, while OnRevive clears
 * the flag and resumes the turns. The two player switches are cached over the preferences, and the
 * combat texts share one spawning helper.
 */
#include "battle/scene/BaseGamePlayManager.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"
#include "service/BaseGameService.hpp"
#include "service/Consts.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "shell/ClientActions.hpp"
#include "shell/GameInstance.hpp"
#include "texts/LanguageManager.hpp"

namespace qelmo {

namespace {

// Seeds the chat apart from the fight, yet from the same run seed.
constexpr std::uint64_t kChatSeedOffset = 0x9e3779b97f4a7c15ULL;

// Without the player's actions an error is logged and the caller returns having changed nothing.
bool HasActions(const ClientActions* actions) {
    if (actions == nullptr) {
        Log::Error("Battle: the player's actions have not been set");
    }
    return actions != nullptr;
}

} // namespace

void BaseGamePlayManager::Awake() {
    // Both seeds are read from the run here, so a run assigned after waking would not change the
    // draws.
    random_.Seed(run.seed);
    chatRandom_.Seed(run.seed + kChatSeedOffset);
}

void BaseGamePlayManager::StartStage(ClientActions& actions, BattleRun run) {
    const Stage* stage = run.stage;
    // The fight needs a first wave: refuse before any stamina is charged.
    if (!stage || stage->waves.empty()) {
        actions.ReportError(GameServiceErrorCode::INVALID_STAGE_DATA);
        return;
    }
    actions.StartStage(stage->id, [&run](const std::string& session) {
        // The session goes in before the run is moved into the scene argument, since WinGame and
        // Giveup report their result under it.
        run.session = session;
        if (GameInstance* instance = GameInstance::Singleton()) {
            instance->GetWorld().LoadScene(instance->battleScene, std::move(run));
        }
    });
}

void BaseGamePlayManager::Restart() {
    if (!HasActions(actions)) {
        return;
    }
    // A restart is a new run: with the old seed it would replay the abandoned fight draw for
    // draw. Moving the seed on keeps a seeded fight and its restarts reproducible.
    BattleRun next = run;
    // A run seeded 7 restarts with 8; the old session is cleared because StartStage fills in the
    // one opened for the new run.
    ++next.seed;
    next.session.clear();
    StartStage(*actions, std::move(next));
}

void BaseGamePlayManager::WinGame() {
    if (!HasActions(actions)) {
        return;
    }
    // The error dialog may be confirmed after this manager is gone, so the retry goes through a
    // Ref and calls WinGame again only if it still resolves.
    Ref<BaseGamePlayManager> self(this);
    actions->FinishStage(run.session, BaseGameService::BATTLE_RESULT_WIN, CountDeadCharacters(),
                         [this](const FinishStageResult& result) {
                             isEnding = true;
                             GetTime().SetTimeScale(1);
                             // A helper who is not yet a friend brings up the friend request
                             // first, and its callback then shows the win screen; the return keeps
                             // that screen from also appearing at once.
                             if (uiFriendRequest && run.helper && !run.helper->isFriend) {
                                 uiFriendRequest->Show(run.helper, [this, result] {
                                     if (uiWin) {
                                         uiWin->Show(result);
                                     }
                                 });
                                 return;
                             }
                             if (uiWin) {
                                 uiWin->Show(result);
                             }
                         },
                         {.onConfirmed = [self] {
                             if (BaseGamePlayManager* manager = self.Get()) {
                                 manager->WinGame();
                             }
                         }});
}

void BaseGamePlayManager::Revive(std::function<void()> onError) {
    if (!HasActions(actions)) {
        return;
    }
    actions->ReviveCharacters([this] { OnRevive(); }, {.onConfirmed = std::move(onError)});
}

void BaseGamePlayManager::OnRevive() {
    // The flag is cleared and the player's units are back at full hp before NewTurn, so the turns
    // resume with a living side.
    isEnding = false;
    RevivePlayerSide();
    NewTurn();
}

void BaseGamePlayManager::Giveup(std::function<void()> onError) {
    if (!HasActions(actions)) {
        return;
    }
    actions->FinishStage(run.session, BaseGameService::BATTLE_RESULT_LOSE, CountDeadCharacters(),
                         [this](const FinishStageResult&) {
                             isEnding = true;
                             GetTime().SetTimeScale(1);
                             if (GameInstance* instance = GameInstance::Singleton()) {
                                 instance->GetAllPlayerData(
                                     LoadAllPlayerDataState::GoToManageScene);
                             }
                         },
                         {.onConfirmed = std::move(onError)});
}

// Reads the preferences on first use and answers from the cache afterwards. A missing key or a
// missing store counts as off, and that answer is cached too.
bool BaseGamePlayManager::ReadSwitch(std::optional<bool>& cache, const char* key) {
    if (!cache) {
        cache = preferences && preferences->GetInt(key, 0) > 0;
    }
    return *cache;
}

// The cache is set first, so the new value holds even without a store. Emptying it after a failed
// save makes the next ReadSwitch fetch the stored value.
void BaseGamePlayManager::WriteSwitch(std::optional<bool>& cache, const char* key, bool value) {
    cache = value;
    if (preferences) {
        preferences->SetInt(key, value ? 1 : 0);
        // A save that failed put the stored value back: the switch shows what is stored.
        if (!preferences->Save()) {
            cache.reset();
        }
    }
}

bool BaseGamePlayManager::IsAutoPlay() {
    return ReadSwitch(isAutoPlay, Consts::KeyIsAutoPlay);
}

void BaseGamePlayManager::SetIsAutoPlay(bool value) {
    WriteSwitch(isAutoPlay, Consts::KeyIsAutoPlay, value);
}

bool BaseGamePlayManager::IsSpeedMultiply() {
    return ReadSwitch(isSpeedMultiply, Consts::KeyIsSpeedMultiply);
}

void BaseGamePlayManager::SetIsSpeedMultiply(bool value) {
    WriteSwitch(isSpeedMultiply, Consts::KeyIsSpeedMultiply, value);
}

ICombatText* BaseGamePlayManager::SpawnCombatText(const ObjectTemplate& combatText, int amount,
                                                  CharacterEntity& unit) {
    // Headless fights have no texts to show; an unset template simply shows nothing.
    if (!combatText || !combatTextContainer) {
        return nullptr;
    }
    GameObject* copy = GetWorld().Instantiate(combatText, combatTextContainer);
    if (!copy) {
        return nullptr;
    }
    copy->GetTransform().SetLocalScale({1, 1, 1});
    // The first component that implements ICombatText is set up and returned; a template without
    // one still leaves its copy in the container, but the caller gets none.
    for (const auto& component : copy->Components()) {
        if (auto* text = dynamic_cast<ICombatText*>(component.get())) {
            text->Follow(*unit.bodyEffectContainer);
            text->SetAmount(amount);
            return text;
        }
    }
    return nullptr;
}

void BaseGamePlayManager::SpawnDamageText(int amount, CharacterEntity& unit) {
    SpawnCombatText(damageTextTemplate, amount, unit);
}

void BaseGamePlayManager::SpawnCriticalText(int amount, CharacterEntity& unit) {
    SpawnCombatText(criticalTextTemplate, amount, unit);
}

void BaseGamePlayManager::SpawnBlockText(int amount, CharacterEntity& unit) {
    SpawnCombatText(blockTextTemplate, amount, unit);
}

void BaseGamePlayManager::SpawnHealText(int amount, CharacterEntity& unit) {
    SpawnCombatText(healTextTemplate, amount, unit);
}

void BaseGamePlayManager::SpawnPoisonText(int amount, CharacterEntity& unit) {
    SpawnCombatText(poisonTextTemplate, amount, unit);
}

void BaseGamePlayManager::SpawnMissText(CharacterEntity& unit) {
    // The 0 only fills SetAmount, which runs inside the helper, so the wording has to be set
    // afterwards.
    if (ICombatText* text = SpawnCombatText(missTextTemplate, 0, unit)) {
        text->SetText(LanguageManager::GetText("TEXT_COMBAT_MISS"));
    }
}

} // namespace qelmo
