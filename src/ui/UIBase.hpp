// A panel: the base of every screen part that can be shown and hidden. Showing switches its
// root object on (or hands the job to a show/hide extension on the panel's own object, such
// as an animation), hiding switches it off, and each raises its event afterwards. At start-up
// a panel hides itself when `hideAtStartup` is set and shows itself otherwise; a Show or Hide
// called before that marks it started, so start-up does not flip it afterwards.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/UiEvent.hpp"

namespace qelmo {

class BaseUIExtension;
class GameObject;

class UIBase : public Component {
public:
    /// The object shown and hidden; when unset, the panel's own object.
    Ref<GameObject> root;
    bool hideAtStartup = false;
    UiEvent<> eventShow;
    UiEvent<> eventHide;
    bool isStartedUp = false;
    /// Found on the panel's own object each time the root is validated; may be absent.
    BaseUIExtension* uiExtension = nullptr;

    virtual void Show();
    virtual void Hide();
    virtual bool IsVisible() const;

    /// Finds the extension (and tells it its panel) and settles the root.
    void ValidateRoot();
    /// Enables or disables every graphic under the panel, its own included.
    void SetEnableGraphics(bool isEnable);
    /// Sets the alpha of every graphic under the panel, keeping their colours.
    void SetGraphicsAlpha(float alpha);

protected:
    /// The start-up hook: runs once.
    void Awake() override;
    GameObject& RootObject();
};

} // namespace qelmo
