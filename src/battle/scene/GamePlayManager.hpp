// The battle manager of the battle scene: it spawns the waves of foes, decides who acts in
// each turn by accumulated speed, hands the turn to the player's action menu or to the
// automatic choice, moves on between waves, ends the fight, picks targets with the pointer
// and runs the camera. Exactly one exists while the battle scene is loaded; the scene's
// parts get it when they are made, and the client state keeps it for the screens
// (`Singleton`).
#pragma once

#include "battle/rules/TurnOrder.hpp"
#include "battle/scene/BaseGamePlayManager.hpp"
#include "engine/core/Ref.hpp"

#include <glm/vec3.hpp>

#include <vector>

namespace qelmo {

class Camera;
class EnvironmentManager;
class RenderSettings;
class CharacterEntity;
class FollowCamera;
class GamePlayFormation;
class Stage;

class GamePlayManager : public BaseGamePlayManager {
public:
    /// The manager of the loaded battle scene, kept by the current client state, or none.
    static GamePlayManager* Singleton();

    /// A world torn down without hooks frees its objects without OnDestroy: let go of the
    /// client state's link here too.
    ~GamePlayManager() override;

    // Camera (see the camera moves below); `inputCamera` is the scene's main camera when
    // not set.
    Camera* inputCamera = nullptr;
    FollowCamera* followCamera = nullptr;
    GameObject* cameraZoomPos = nullptr;
    GameObject* cameraStartPos = nullptr;

    /// The scene's light and fog; the stage's environment sets its fog.
    RenderSettings* renderSettings = nullptr;

    /// The scenery beside the field; it drifts only while the player's side marches.
    EnvironmentManager* environmentManager = nullptr;
    GamePlayFormation* playerFormation = nullptr;
    GamePlayFormation* foeFormation = nullptr;
    GameObject* mapCenter = nullptr;
    IUICharacterActionManager* uiCharacterActionManager = nullptr;

    float spawnOffset = 5;
    float formationMoveSpeed = 5;
    float doActionMoveSpeed = 8;
    float actionDoneMoveSpeed = 10;
    float beforeMoveToNextWaveDelay = 2;
    float moveToNextWaveDelay = 1;

    Ref<CharacterEntity> activeCharacter;
    int currentWave = 0;

    int MaxWave() const;
    glm::vec3 MapCenterPosition() const;

    void NewTurn() override;
    /// Every unit that takes part in the turn walk, in its order: the player's side in slot
    /// order (the helper last), then the foes in slot order.
    std::vector<CharacterEntity*> TurnCandidates() const;
    void NotifyEndAction(CharacterEntity& unit);
    void ShowTargetScopesOrDoAction(CharacterEntity& unit);
    /// Whether some living unit waits to be picked as the target of the chosen action.
    bool AnyUnitSelectable() const;
    /// Aims the unit of ours whose turn it is at `target`, when `target` may be picked.
    bool PickTarget(CharacterEntity& target);
    /// The same with the first unit that may be picked, in the turn walk's order.
    bool PickFirstTarget();
    std::vector<CharacterEntity*> GetAllies(const CharacterEntity& unit) const;
    std::vector<CharacterEntity*> GetFoes(const CharacterEntity& unit) const;
    int CountDeadCharacters() const override;

    // Camera moves.
    void StartNoCameraAction();
    void StartActionMoveCameraToZoomPos();
    void StartCameraMoveBack();
    enum class CameraAction { NoCameraAction, MoveToZoomPos, ZoomedIn, MoveBack };
    CameraAction CurrentCameraAction() const { return cameraAction_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RevivePlayerSide() override;

private:
    Routine StartGameRoutine();
    Routine MoveToNextWaveRoutine();
    Routine WinGameRoutine();
    Routine LoseGameRoutine();
    void ApplyEnvironment();
    void PauseScenery(bool paused);
    void NextWave();
    void CollectTurnCandidates(std::vector<CharacterEntity*>& units) const;
    void LateShowTaunt();
    void PickTargetWithPointer();
    /// The unit that may be picked whose body is drawn nearest `point`, within a reach about
    /// as wide as the body is tall; none when no such body is near.
    CharacterEntity* SelectableUnitNear(glm::vec2 point) const;
    void RunCameraAction();
    void MoveCameraToZoomPos();
    void MoveCameraBack();

    CameraAction cameraAction_ = CameraAction::NoCameraAction;
    bool giveUpStarted_ = false;
    // The turn walk's lists, kept between turns.
    std::vector<CharacterEntity*> turnUnits_;
    std::vector<TurnCandidate> turnCandidates_;
};

} // namespace qelmo
