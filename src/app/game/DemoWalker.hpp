// A demo character: walks from where it appears to its slot, playing its run animation on
// the way, then stands idle and now and then attacks or flinches, so every motion of the
// procedural models shows. Works with Animator and with legacy models.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace qelmo {

class DemoWalker : public Component {
public:
    DemoWalker(glm::vec3 slot, float pauseSeconds) : slot_(slot), pauseSeconds_(pauseSeconds) {}

    static constexpr float kWalkSpeed = 2.2f; ///< metres per second

    bool HasArrived() const { return arrived_; }

protected:
    void Start() override;
    void Update() override;

private:
    Routine ActNowAndThen();
    void SetMoving(bool moving);

    glm::vec3 slot_;
    float pauseSeconds_;
    bool arrived_ = false;
};

} // namespace qelmo
