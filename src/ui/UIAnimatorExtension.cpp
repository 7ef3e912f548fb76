/*
 * Copies the show flag into the animator's parameter every frame; while the object has no Animator
 * the lookup repeats, so one added later is picked up.
 */
#include "ui/UIAnimatorExtension.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"

namespace qelmo {

Animator* UIAnimatorExtension::CacheAnimator() {
    if (cacheAnimator_ == nullptr) {
        cacheAnimator_ = GetGameObject().GetComponent<Animator>();
    }
    return cacheAnimator_;
}

void UIAnimatorExtension::Update() {
    if (Animator* animator = CacheAnimator()) {
        animator->Controller().SetBool(animShowParam, isShowing);
    }
}

} // namespace qelmo
