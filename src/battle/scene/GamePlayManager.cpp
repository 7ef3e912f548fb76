/*
 * Runs the fight as a chain of routines and turn calls. Start leads to StartGameRoutine, which
 * marches the player's side in, spawns the first wave and calls NewTurn. NewTurn picks one unit
 * and hands it the turn, and NotifyEndAction then chooses between another NewTurn, the march to
 * the next wave, and the win or lose ending. The steps share `activeCharacter`, which is empty
 * while no turn runs, and `currentWave`, the number of waves spawned so far. Update runs beside
 * this chain for pausing, auto play, time scale and pointer picks.
 */
#include "battle/scene/GamePlayManager.hpp"

#include "battle/BattleObserver.hpp"
#include "battle/rules/FoeLevels.hpp"
#include "battle/rules/OwnedItemStats.hpp"
#include "battle/rules/TurnOrder.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/EnvironmentManager.hpp"
#include "battle/scene/FollowCamera.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "definitions/EnvironmentData.hpp"
#include "definitions/Skill.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSettings.hpp"
#include "extras/ChatRegistry.hpp"
#include "platform/Log.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerItem.hpp"
#include "service/BaseGameService.hpp"

namespace qelmo {

// --- scene ---------------------------------------------------------------------------------

void GamePlayManager::Awake() {
    BaseGamePlayManager::Awake();
    ClientState::Current().gamePlayManager = this;
    // Settled before FollowCamera is looked up and ApplyEnvironment colours the background, since
    // both read `inputCamera`.
    if (!inputCamera) {
        inputCamera = Camera::Main(GetWorld());
    }
    if (uiCharacterActionManager) {
        uiCharacterActionManager->Hide();
    }
    if (!playerFormation || !foeFormation) {
        Log::Warning(std::string(!playerFormation ? "`Player Formation`" : "`Foe Formation`") +
                     " has not been set");
    } else {
        // The two sides are linked to each other here; GetFoes and the headings between sides
        // depend on these links. The foe side is emptied because NextWave fills it.
        playerFormation->isPlayerFormation = true;
        playerFormation->foeFormation = foeFormation;
        foeFormation->ClearCharacters();
        foeFormation->isPlayerFormation = false;
        foeFormation->foeFormation = playerFormation;
    }
    followCamera =
        inputCamera ? inputCamera->GetGameObject().GetComponent<FollowCamera>() : nullptr;
    ApplyEnvironment();
    StartNoCameraAction();
}

void GamePlayManager::PauseScenery(bool paused) {
    if (environmentManager) {
        environmentManager->isPause = paused;
    }
}

// Each scene part is optional and handled on its own, so a missing camera, scenery or render
// settings does not stop the others. Without a stage or environment the scene keeps what it had.
void GamePlayManager::ApplyEnvironment() {
    const Stage* stage = run.stage;
    if (!stage || !stage->environment) {
        return;
    }
    const EnvironmentData& environment = *stage->environment;
    const Color& background = environment.backgroundColor;
    if (inputCamera) {
        inputCamera->backgroundColor = {background.r, background.g, background.b, background.a};
    }
    if (environmentManager) {
        // The model list has to be in place before CreateObjects builds from it. The scenery then
        // stands still until a march releases it.
        environmentManager->environmentObjects = environment.environmentObjects;
        environmentManager->CreateObjects();
        environmentManager->isPause = true;
    }
    if (renderSettings) {
        const Color& fog = environment.fogColor;
        renderSettings->lighting.fog.enabled = environment.Fog;
        renderSettings->lighting.fog.color = {fog.r, fog.g, fog.b, fog.a};
    }
}

void GamePlayManager::Start() {
    currentWave = 0;
    Invoke(0.2f, [this] { StartRoutine(StartGameRoutine()); });
}

// OnDestroy may already have run by then. A second run does nothing, because the first one cleared
// the link that it tests.
GamePlayManager::~GamePlayManager() {
    OnDestroy();
}

void GamePlayManager::OnDestroy() {
    ClientState* state = ClientState::TryCurrent();
    // Only the manager that is still registered lets go. If another one has taken its place in the
    // client state, that link and the foe definitions stay untouched.
    if (state != nullptr && state->gamePlayManager == this) {
        state->gamePlayManager = nullptr;
        ForgetFoeDefinitions();
    }
}

GamePlayManager* GamePlayManager::Singleton() {
    const ClientState* state = ClientState::TryCurrent();
    return state != nullptr ? state->gamePlayManager : nullptr;
}

int GamePlayManager::MaxWave() const {
    const Stage* stage = run.stage;
    return stage ? static_cast<int>(stage->waves.size()) : 0;
}

glm::vec3 GamePlayManager::MapCenterPosition() const {
    return mapCenter ? mapCenter->GetTransform().Position() : glm::vec3(0);
}

Routine GamePlayManager::StartGameRoutine() {
    if (!playerFormation || !foeFormation) {
        co_return;
    }
    // The units keep their running animation after reaching their slots, so they seem to march on
    // once the scenery starts to drift. The foes are spawned after the scenery has stopped, and
    // the first turn waits until they have walked in.
    co_await playerFormation->MoveCharactersToFormation(true);
    PauseScenery(false);
    co_await playerFormation->ForceCharactersPlayMoving(moveToNextWaveDelay);
    PauseScenery(true);
    NextWave();
    co_await foeFormation->MoveCharactersToFormation(false);
    NewTurn();
}

// Uses `currentWave` as the index of the wave to spawn and then raises it, so afterwards it is the
// wave's number counted from 1.
void GamePlayManager::NextWave() {
    const Stage* stage = run.stage;
    if (!stage || currentWave >= static_cast<int>(stage->waves.size())) {
        Log::Error("Missing Foes Data");
        ++currentWave;
        return;
    }
    const StageWave& wave = stage->waves[static_cast<std::size_t>(currentWave)];
    const std::vector<StageFoe>* foes = &wave.foes;
    // A wave that lists no foes draws a random group even when it does not ask for one. If no
    // group comes back, `foes` is null and the item list stays empty.
    if (wave.useRandomFoes || wave.foes.empty()) {
        const StageRandomFoe* group = stage->RandomFoes(Random());
        foes = group ? &group->foes : nullptr;
    }
    std::vector<std::shared_ptr<PlayerItem>> items;
    if (foes) {
        for (std::size_t slot = 0; slot < foes->size(); ++slot) {
            const CharacterItem* character = (*foes)[slot].character;
            // A slot without a character still adds an empty entry, so later foes keep their
            // positions. Foes A, none, B give three items, and B gets the level of slot 2.
            items.push_back(
                character ? ItemWithLevel(*character, FoeLevel(*stage, static_cast<int>(slot)))
                          : nullptr);
        }
    }
    if (items.empty()) {
        Log::Error("Missing Foes Data");
    }
    foeFormation->SetCharacters(items);
    foeFormation->Revive();
    ++currentWave;
    observers.Report(&IBattleObserver::OnWave, currentWave);
}

// --- turns ---------------------------------------------------------------------------------

void GamePlayManager::NewTurn() {
    // The unit that just acted starts counting from zero again. This must come before the counts
    // are copied into the candidates, or it would compete with its old count.
    if (CharacterEntity* previous = activeCharacter.Get()) {
        previous->currentTimeCount = 0;
    }
    StartCameraMoveBack();
    if (!playerFormation || !foeFormation) {
        return;
    }
    // Kept lists: a fight takes many turns. Nothing below reads them after the turn is given.
    std::vector<CharacterEntity*>& units = turnUnits_;
    CollectTurnCandidates(units);
    std::vector<TurnCandidate>& candidates = turnCandidates_;
    candidates.clear();
    for (CharacterEntity* unit : units) {
        const bool alive = unit->hp > 0;
        // Dead units stay in the list, marked as not alive and with speed 0, so that index i means
        // the same unit in both lists. The write-back below and the lookup of `best` rely on that.
        candidates.push_back(
            {unit->currentTimeCount, alive, alive ? unit->GetTotalAttributes().spd : 0});
    }
    const int best = TurnOrder::Advance(candidates);
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i]->currentTimeCount = candidates[i].count;
    }
    // Nobody can act, so no turn is given and the chain stops here.
    if (best < 0) {
        activeCharacter = {};
        return;
    }
    CharacterEntity& active = *units[static_cast<std::size_t>(best)];
    activeCharacter = active;
    // Reported before buffs and skills count down, so observers see the unit as it was when it won
    // the turn.
    observers.Report(&IBattleObserver::OnTurn, active, active.currentTimeCount);
    active.DecreaseBuffsTurn();
    active.DecreaseSkillsTurn();
    active.ResetStates();
    if (active.hp <= 0) {
        // Its own buffs killed it at the start of its turn: the turn is over at once.
        NotifyEndAction(active);
        return;
    }
    // A foe, or any unit under auto play, acts by itself. Otherwise the menu opens and the turn
    // waits for the player's choice.
    if (!active.IsPlayerCharacter() || IsAutoPlay()) {
        active.RandomAction();
    } else if (uiCharacterActionManager) {
        uiCharacterActionManager->Show();
    }
}

std::vector<CharacterEntity*> GamePlayManager::TurnCandidates() const {
    std::vector<CharacterEntity*> units;
    CollectTurnCandidates(units);
    return units;
}

void GamePlayManager::CollectTurnCandidates(std::vector<CharacterEntity*>& units) const {
    units.clear();
    for (const GamePlayFormation* side : {playerFormation, foeFormation}) {
        if (!side) {
            continue;
        }
        for (const auto& [position, unit] : side->characters) {
            units.push_back(unit);
        }
    }
}

void GamePlayManager::NotifyEndAction(CharacterEntity& unit) {
    // Only the unit whose turn it is can end it. Since `activeCharacter` is emptied before an
    // ending or a march starts, a repeated notice cannot start a second routine.
    if (activeCharacter.Get() != &unit) {
        return;
    }
    // The player's side is tested first: both sides falling in one action is a loss.
    if (playerFormation->IsAnyCharacterAlive()) {
        if (foeFormation->IsAnyCharacterAlive()) {
            NewTurn();
            return;
        }
        activeCharacter = {};
        // With three waves, `currentWave` is 3 once the last is spawned; 3 < 3 fails and the fight
        // is won. After the second, 2 < 3 holds and the march begins.
        if (currentWave < MaxWave()) {
            StartRoutine(MoveToNextWaveRoutine());
        } else {
            StartRoutine(WinGameRoutine());
        }
        return;
    }
    activeCharacter = {};
    StartRoutine(LoseGameRoutine());
}

Routine GamePlayManager::MoveToNextWaveRoutine() {
    // The taunt runs on its own timer and does not hold up the march. Its delay is drawn from
    // Random(), which NextWave also uses to choose foes, so moving this line changes the order of
    // draws.
    Invoke(static_cast<float>(Random().Range(2, 6)), [this] { LateShowTaunt(); });
    co_await WaitForSeconds{beforeMoveToNextWaveDelay};
    foeFormation->ClearCharacters();
    // The fallen are hidden while the others march, then shown again before the next wave appears.
    playerFormation->SetActiveDeadCharacters(false);
    PauseScenery(false);
    co_await playerFormation->ForceCharactersPlayMoving(moveToNextWaveDelay);
    PauseScenery(true);
    playerFormation->SetActiveDeadCharacters(true);
    NextWave();
    co_await foeFormation->MoveCharactersToFormation(false);
    NewTurn();
}

Routine GamePlayManager::WinGameRoutine() {
    // From here Update keeps the time scale at 1 even when double speed is on.
    isEnding = true;
    observers.Report(&IBattleObserver::OnEnd, BaseGameService::BATTLE_RESULT_WIN);
    co_await WaitForSeconds{winGameDelay};
    WinGame();
}

Routine GamePlayManager::LoseGameRoutine() {
    isEnding = true;
    observers.Report(&IBattleObserver::OnEnd, BaseGameService::BATTLE_RESULT_LOSE);
    co_await WaitForSeconds{loseGameDelay};
    // With a lose screen the routine ends here, and what follows is left to that screen.
    if (uiLose) {
        uiLose->Show();
        co_return;
    }
    // Without a lose screen nobody can choose a revive or a restart: give up half a second on.
    co_await WaitForSeconds{0.5f};
    Giveup({});
}

int GamePlayManager::CountDeadCharacters() const {
    return playerFormation ? playerFormation->CountDeadCharacters() : 0;
}

void GamePlayManager::RevivePlayerSide() {
    if (!playerFormation) {
        return;
    }
    // The dead are reported before Revive, while their hp still tells them apart.
    for (const auto& [position, unit] : playerFormation->characters) {
        if (unit->hp <= 0) {
            observers.Report(&IBattleObserver::OnRevive, *unit);
        }
    }
    playerFormation->Revive();
}

// --- targets -------------------------------------------------------------------------------

void GamePlayManager::ShowTargetScopesOrDoAction(CharacterEntity& unit) {
    // Sides are taken from the unit's point of view, so for a foe `enemy` is the player's side.
    GamePlayFormation* own = unit.IsPlayerCharacter() ? playerFormation : foeFormation;
    GamePlayFormation* enemy = unit.IsPlayerCharacter() ? foeFormation : playerFormation;
    if (!own || !enemy) {
        return;
    }
    // Marks from an earlier choice are cleared first, so switching from one skill to another never
    // leaves both scopes pickable.
    own->SetCharactersSelectable(false);
    enemy->SetCharactersSelectable(false);
    if (unit.Action == CharacterEntity::ACTION_ATTACK) {
        enemy->SetCharactersSelectable(true);
        return;
    }
    const CharacterSkill* skill = unit.SelectedSkill();
    const Skill* definition = skill ? skill->CastedSkill() : nullptr;
    // With no skill selected, or one that is not a `Skill`, nobody can be picked.
    if (!definition) {
        return;
    }
    switch (definition->usageScope) {
    case SkillUsageScope::Self:
        unit.selectable = true;
        break;
    case SkillUsageScope::Ally:
        own->SetCharactersSelectable(true);
        break;
    case SkillUsageScope::Enemy:
        enemy->SetCharactersSelectable(true);
        break;
    case SkillUsageScope::All:
        own->SetCharactersSelectable(true);
        enemy->SetCharactersSelectable(true);
        break;
    }
}

bool GamePlayManager::AnyUnitSelectable() const {
    for (CharacterEntity* unit : TurnCandidates()) {
        if (unit->selectable && unit->hp > 0) {
            return true;
        }
    }
    return false;
}

bool GamePlayManager::PickTarget(CharacterEntity& target) {
    CharacterEntity* active = activeCharacter.Get();
    // DoAction comes last, so it is tried only when the other tests pass. If it refuses, the marks
    // stay and another target can be picked.
    if (!active || !active->IsPlayerCharacter() || !target.selectable ||
        !active->DoAction(&target)) {
        return false;
    }
    playerFormation->SetCharactersSelectable(false);
    foeFormation->SetCharactersSelectable(false);
    return true;
}

bool GamePlayManager::PickFirstTarget() {
    for (CharacterEntity* unit : TurnCandidates()) {
        if (unit->selectable && unit->hp > 0) {
            return PickTarget(*unit);
        }
    }
    return false;
}

namespace {

std::vector<CharacterEntity*> LivingUnits(const GamePlayFormation* formation) {
    std::vector<CharacterEntity*> living;
    if (!formation) {
        return living;
    }
    living.reserve(formation->characters.size());
    for (const auto& [position, unit] : formation->characters) {
        if (unit->hp > 0) {
            living.push_back(unit);
        }
    }
    return living;
}

} // namespace

// The unit itself is not left out of its allies.
std::vector<CharacterEntity*> GamePlayManager::GetAllies(const CharacterEntity& unit) const {
    return LivingUnits(unit.BattleFormation());
}

std::vector<CharacterEntity*> GamePlayManager::GetFoes(const CharacterEntity& unit) const {
    // Goes through the formation's own link, so it works for units of either side.
    const GamePlayFormation* own = unit.BattleFormation();
    return LivingUnits(own ? own->foeFormation : nullptr);
}

// --- every frame ---------------------------------------------------------------------------

void GamePlayManager::Update() {
    // While the pause screen is up nothing else here runs, so a change of auto play is noticed
    // only after it closes.
    if (uiPauseGame && uiPauseGame->IsVisible()) {
        GetTime().SetTimeScale(0);
        return;
    }
    if (GetWorld().Drawn()) {
        RunCameraAction(); // camera moves only show
    }
    const bool autoPlay = IsAutoPlay();
    // `isAutoPlayDirty` holds the setting last seen, so this runs once per change. Switching on in
    // the middle of a turn makes the waiting unit act at once, unless it is already acting; later
    // turns are handled by NewTurn.
    if (autoPlay != isAutoPlayDirty) {
        if (autoPlay) {
            if (uiCharacterActionManager) {
                uiCharacterActionManager->Hide();
            }
            CharacterEntity* active = activeCharacter.Get();
            if (active && !active->isDoingAction) {
                active->RandomAction();
            }
        }
        isAutoPlayDirty = autoPlay;
    }
    // Set again on each unpaused frame, which also undoes the zero left by a pause.
    GetTime().SetTimeScale(isEnding ? 1.0f : (IsSpeedMultiply() ? 2.0f : 1.0f));
    PickTargetWithPointer();
}

void GamePlayManager::LateShowTaunt() {
    if (!chatWindow) {
        return;
    }
    RandomSource& random = ChatRandom();
    // The first draw decides whether anything is said at all.
    if (random.Value() <= 0.5f) {
        return;
    }
    struct Pick {
        std::string (*text)(RandomSource&);
        int teamColor;
    };
    const Pick picks[] = {{&ChatRegistry::GetRandomEnemyTaunt, 2},
                          {&ChatRegistry::GetEnemyAmbush, 0},
                          {&ChatRegistry::GetObjectiveProtectTeam, 0},
                          {&ChatRegistry::GetDestroyEnemyForce, 0}};
    // Each line gets its own draw and the first above 0.5 is shown, so earlier lines come up more
    // often. Draws of 0.7, 0.3 and 0.8 pass the gate, skip the enemy taunt and show the ambush
    // line. If all four fail, the friend taunt below is used.
    for (const Pick& pick : picks) {
        if (random.Value() > 0.5f) {
            chatWindow->ShowMessage(pick.text(random), pick.teamColor, 5, 0);
            return;
        }
    }
    chatWindow->ShowMessage(ChatRegistry::GetRandomFriendTaunt(random), 1, 5, 0);
}

} // namespace qelmo
