// A component told of the trigger overlaps of its object (see Collider): derive from this
// instead of Component to listen. Physics tests overlaps only while the world holds a
// listener, so a world where nothing listens spends nothing on them.
#pragma once

#include "engine/core/Component.hpp"

namespace qelmo {

class Collider;

class TriggerListener : public Component {
public:
    /// An overlap of this object with `other` began in the last physics step.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    /// An overlap of this object with `other` ended in the last physics step.
    virtual void OnTriggerExit(Collider& other) { (void)other; }

protected:
    TriggerListener() { listensForTriggers_ = true; }
};

} // namespace qelmo
