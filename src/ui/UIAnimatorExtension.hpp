// Shows and hides a panel through an animation: it only keeps a flag, and writes it every
// frame into a boolean parameter of the animation controller on the same object. What the
// player sees is whatever the animation makes of that parameter (a slide, a fade); the
// panel's object stays active throughout.
#pragma once

#include "ui/BaseUIExtension.hpp"

#include <string>

namespace qelmo {

class Animator;

class UIAnimatorExtension : public BaseUIExtension {
public:
    std::string animShowParam = "Show";
    bool isShowing = false;

    void Show() override { isShowing = true; }
    void Hide() override { isShowing = false; }
    bool IsVisible() const override { return isShowing; }

    /// The animator of the same object, looked up on first use and kept.
    Animator* CacheAnimator();

protected:
    void Update() override;

private:
    Animator* cacheAnimator_ = nullptr;
};

} // namespace qelmo
