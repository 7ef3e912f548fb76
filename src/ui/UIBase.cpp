/*
 * Runs a panel's show and hide cycle. Awake, Show, Hide and IsVisible all settle the root and the
 * extension first, then act through the extension if there is one and on the root object
 * otherwise.
 */
#include "ui/UIBase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiGraphic.hpp"
#include "ui/BaseUIExtension.hpp"

namespace qelmo {

void UIBase::Awake() {
    if (isStartedUp) {
        return;
    }
    isStartedUp = true;
    ValidateRoot();
    if (hideAtStartup) {
        Hide();
    } else {
        Show();
    }
}

void UIBase::ValidateRoot() {
    // Looked up afresh on every call, so an extension added after start-up takes over from the
    // next Show or Hide.
    uiExtension = GetGameObject().GetComponent<BaseUIExtension>();
    if (uiExtension != nullptr) {
        uiExtension->ui = this;
    }
    // Fills in an unset root only, so an object assigned beforehand is kept.
    if (!root) {
        root = Ref<GameObject>(&GetGameObject());
    }
}

GameObject& UIBase::RootObject() {
    ValidateRoot();
    return *root.Get();
}

void UIBase::Show() {
    isStartedUp = true;
    // Must come before the test below, because this call also refreshes uiExtension.
    GameObject& shown = RootObject();
    if (uiExtension != nullptr) {
        uiExtension->Show();
    } else {
        shown.SetActive(true);
    }
    eventShow.Invoke();
}

void UIBase::Hide() {
    isStartedUp = true;
    GameObject& hidden = RootObject();
    if (uiExtension != nullptr) {
        uiExtension->Hide();
    } else {
        hidden.SetActive(false);
    }
    eventHide.Invoke();
}

bool UIBase::IsVisible() const {
    // Settling the root only caches what the panel would find anyway.
    GameObject& shown = const_cast<UIBase*>(this)->RootObject();
    if (uiExtension != nullptr) {
        return uiExtension->IsVisible();
    }
    return shown.ActiveSelf();
}

void UIBase::SetEnableGraphics(bool isEnable) {
    for (UiGraphic* graphic : UiGraphic::InTree(GetGameObject(), true)) {
        graphic->SetEnabled(isEnable);
    }
}

void UIBase::SetGraphicsAlpha(float alpha) {
    for (UiGraphic* graphic : UiGraphic::InTree(GetGameObject(), true)) {
        graphic->SetAlpha(alpha);
    }
}

} // namespace qelmo
