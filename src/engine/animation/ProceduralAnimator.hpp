// Turns an animation controller's parameters into a pose of a procedural model each frame:
// breathing while idle, running with speed, an attack motion per action state, the clip in
// the action slot while the action flag is on, a flinch on the hurt trigger and a fall on
// death. Which parameter names drive what is part of the controller's authored setup
// (the defaults below). Pure maths on a given frame time, so headless runs pose the same.
// Update only moves the timing along; the pose is worked out when someone asks for it, so
// a run that never draws never pays for it.
#pragma once

#include <map>
#include <string>

#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/BonePose.hpp"
#include "engine/animation/PoseLibrary.hpp"

namespace qelmo {

struct ProceduralAnimatorSetup {
    std::string isDeadParameter = "IsDead";           ///< bool: fall and stay down
    std::string speedParameter = "Speed";             ///< float: run above `runThreshold`
    std::string actionStateParameter = "ActionState"; ///< int: 0 none, else a motion below
    std::string doActionParameter = "DoAction";       ///< bool: play the action slot clip
    std::string hurtParameter = "Hurt";               ///< trigger: flinch
    float runThreshold = 0.1f;
    float stateActionLength = 1.0f; ///< seconds of one loop of a state-held motion
    std::map<int, ActionMotion> stateMotions{
        {1, ActionMotion::Swing}, {2, ActionMotion::Lunge}, {3, ActionMotion::Cast}};
};

class ProceduralAnimator {
public:
    explicit ProceduralAnimator(ProceduralAnimatorSetup setup = {});

    AnimatorController& Controller() { return controller_; }
    const AnimatorController& Controller() const { return controller_; }

    /// Advances by `deltaSeconds` of scaled time.
    void Update(float deltaSeconds);
    /// The pose as of the last update.
    BonePose Pose() const;

    /// 0 standing .. 1 lying dead.
    float DeathProgress() const { return deathProgress_; }
    bool IsFlinching() const { return flinchTime_ >= 0.0f; }

private:
    ProceduralAnimatorSetup setup_;
    AnimatorController controller_;
    // The setup's parameters, read by handle every frame.
    AnimatorController::Parameter isDeadParameter_;
    AnimatorController::Parameter speedParameter_;
    AnimatorController::Parameter actionStateParameter_;
    AnimatorController::Parameter doActionParameter_;
    AnimatorController::Parameter hurtParameter_;
    float seconds_ = 0.0f;
    float speed_ = 0.0f; ///< as read at the last update
    float runWeight_ = 0.0f;
    int actionState_ = 0;
    float actionStateTime_ = 0.0f;
    float actionWeight_ = 0.0f;
    ActionMotion lastMotion_ = ActionMotion::Swing;
    // The motion of the last action clip seen, kept so its name is read only when it changes.
    std::string motionClipName_;
    ActionMotion motionClip_ = ActionMotion::Swing;
    float lastProgress_ = 0.0f;
    bool doingAction_ = false;
    float actionClipTime_ = 0.0f;
    float flinchTime_ = -1.0f;
    float deathProgress_ = 0.0f;
};

} // namespace qelmo
