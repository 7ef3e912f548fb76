// A non-owning reference to a game object or component that turns empty once the target is
// freed at the end of the frame it was destroyed in. Use it for links that may outlive their
// target (a target unit, a followed object); plain pointers are fine inside one frame.
#pragma once

#include <memory>

namespace qelmo {

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (target) {
            life_ = target->LifeToken();
        }
    }
    Ref(T& target) : Ref(&target) {}

    /// The target, or nullptr once it has been freed.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace qelmo
