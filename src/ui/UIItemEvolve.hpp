// The evolve screen: turn an item at its maximum level into its evolved form, consuming the
// required materials, for gold. The picked list shows one requirement card per material
// (picked units against the need); with `autoSelectMaterials` whole stacks are picked in
// list order until each need is met. Whether the pick is enough is left to the service.
#pragma once

#include "engine/ui/UiEvent.hpp"
#include "ui/UIItemWithMaterials.hpp"

#include <map>

namespace qelmo {

class ClientActions;

class UIItemEvolve : public UIItemWithMaterials {
public:
    /// Builds the screen "evolve" (hidden) under `parent`.
    static UIItemEvolve& Create(GameObject& parent, const UIControls& controls,
                                ClientActions& actions);

    bool autoSelectMaterials = false;
    Ref<UiButton> evolveButton;
    UiEvent<> eventEvolveSuccess;
    UiEvent<> eventEvolveFail;
    /// Material definition id to the units required.
    std::map<std::string, int> evolveMaterials;

    void Show() override;
    PlayerItemSort::List GetAvailableItemList() override;
    void SelectItem(UIDataItem& ui) override;
    void DeselectItem(UIDataItem& ui) override;

    void SetupEvolve();
    void UpdateSelectMaterialAmount(const PlayerItem& item);
    void OnClickEvolve();
    void OnEvolveSuccess(const ItemChanges& changes);
};

} // namespace qelmo
