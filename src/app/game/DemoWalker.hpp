// A demo character: walks from where it appears to its slot, playing its run animation on
// the way, then stands idle and now and then attacks or flinches; the panel's buttons make
// it attack or fall, so every motion of the procedural models shows. Works with Animator
// and with legacy models.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace qelmo {

class DemoWalker : public Component {
public:
    DemoWalker(glm::vec3 slot, float pauseSeconds) : slot_(slot), pauseSeconds_(pauseSeconds) {}

    static constexpr float kWalkSpeed = 2.2f; ///< metres per second

    bool HasArrived() const { return arrived_; }
    glm::vec3 Slot() const { return slot_; }

    /// Swings at once (or, on a legacy model, plays "atk1").
    void Attack();
    /// Falls dead, or stands up again when already down.
    void ToggleDeath();
    bool IsDead() const { return dead_; }

protected:
    void Start() override;
    void Update() override;

private:
    Routine ActNowAndThen();
    void SetMoving(bool moving);

    glm::vec3 slot_;
    float pauseSeconds_;
    bool arrived_ = false;
    bool dead_ = false;
};

} // namespace qelmo
