/*
 * Builds the shared dialogs and the busy cover on one canvas and stores them on the game instance,
 * through which other code reaches them. All are children of that canvas, so marking it to survive
 * scene changes keeps the stored pointers usable; the returned struct only repeats them.
 */
#include "ui/UISharedDialogs.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiImage.hpp"
#include "shell/GameInstance.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIInputDialog.hpp"
#include "ui/UIMessageDialog.hpp"
#include "ui/UIRewardItemsDialog.hpp"

namespace qelmo {

UISharedDialogs UISharedDialogs::Attach(GameInstance& instance, const UITheme& theme) {
    const UIControls controls(theme);
    GameObject& canvas =
        UiCanvas::Create(instance.GetWorld(), "dialogs", kSortOrder).GetGameObject();
    canvas.SetSurvivesSceneChange(true);
    UISharedDialogs dialogs;
    dialogs.rewardItemsDialog = &UIRewardItemsDialog::Create(canvas, controls);
    dialogs.inputDialog = &UIInputDialog::Create(canvas, controls);
    // Errors come last, so they show over any other dialog.
    dialogs.messageDialog = &UIMessageDialog::Create(canvas, controls);

    // The panel stretches over the whole canvas. Only its object is kept, since the icon is a
    // child and is shown or hidden with it.
    UiImage& busy = controls.Panel(canvas, "busy", RectLayout::Stretch(), theme.overlay);
    controls.Icon(busy.GetGameObject(), "busy.icon", UIControls::Centered({120.0f, 120.0f}),
                  UIIcon::Clock, theme.text, theme.titleSize * 2.0f);
    dialogs.busy = &busy.GetGameObject();

    instance.messageDialog = dialogs.messageDialog;
    instance.inputDialog = dialogs.inputDialog;
    instance.rewardItemsDialog = dialogs.rewardItemsDialog;
    instance.loadingObject = Ref<GameObject>(dialogs.busy);
    return dialogs;
}

} // namespace qelmo
