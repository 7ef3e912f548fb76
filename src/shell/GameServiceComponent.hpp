// Puts the game service on the game's long-lived object: the game instance finds the
// service here, and the service gets its per-frame call (the service clock refresh, on
// real time so that pause and double speed do not change it). The service itself is plain
// C++ below the engine; this is only its place in the world.
#pragma once

#include "engine/core/Component.hpp"

namespace qelmo {

class BaseGameService;

class GameServiceComponent : public Component {
public:
    /// `service` is not owned and must outlive the component.
    explicit GameServiceComponent(BaseGameService& service) : service_(service) {}

    BaseGameService& Service() const { return service_; }

protected:
    void Update() override;

private:
    BaseGameService& service_;
};

} // namespace qelmo
