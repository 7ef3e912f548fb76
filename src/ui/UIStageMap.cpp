/*
 * Lays out the stage map and wires its cards to the preparation panel. Create builds a scrolling
 * grid, makes a compact UIStage card for each stage in the database and keeps a reference to it in
 * the map. A card's event carries the chosen stage to a listener, which stores it in the panel and
 * then has the history manager open that panel.
 */
#include "ui/UIStageMap.hpp"

#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "player/BasePlayerData.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIHistoryManager.hpp"
#include "ui/UIStage.hpp"
#include "ui/UIStagePreparation.hpp"

namespace qelmo {

UIStageMap& UIStageMap::Create(GameObject& parent, const UIControls& controls,
                               UIHistoryManager& history, UIStagePreparation& preparation,
                               PreferencesStore* preferences) {
    const UITheme& theme = controls.Theme();
    GameObject& object = controls.Group(parent, "map", RectLayout::Stretch()).GetGameObject();
    controls.KeepBelowTopBar(object);
    auto& map = object.AddComponent<UIStageMap>();

    const glm::vec2 card = theme.stageCardSize;
    RectTransform& viewport = controls.Group(object, "map.viewport", RectLayout::Stretch());
    // As wide as the map, as tall as its rows of cards: as many cards a row as the width holds.
    auto& grid = controls.Grid(
        viewport.GetGameObject(), "map.stages",
        RectLayout{
            {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {-2.0f * theme.padding, 0.0f}},
        card);
    grid.SetPadding({0.0f, theme.padding, 0.0f, theme.padding});
    RectTransform& content = *grid.GetGameObject().GetComponent<RectTransform>();
    viewport.GetGameObject().AddComponent<UiScrollView>(&content);

    const GameDatabase* database = BasePlayerData::GameDatabase();
    // Without a database the map is still returned complete, but with no cards in it.
    if (database == nullptr) {
        return map;
    }
    Ref<UIHistoryManager> historyRef(&history);
    Ref<UIStagePreparation> preparationRef(&preparation);
    for (const auto& [id, stage] : database->stagesById) {
        UIStage& stageCard =
            UIStage::Create(content.GetGameObject(), "map.stage." + id,
                            UIControls::TopLeft({0.0f, 0.0f}, card), controls, false);
        // The store and the listener are in place before SetData, since filling the card reads the
        // rating and the last unlocked level from the store.
        stageCard.preferences = preferences;
        stageCard.eventSetStagePreparation.AddListener(
            [historyRef, preparationRef](const BaseStage* chosen) {
                UIStagePreparation* shown = preparationRef.Get();
                if (shown == nullptr) {
                    return;
                }
                // The stage has to be set before the panel opens: in arena mode
                // UIStagePreparation::Show starts the battle at once from this field.
                shown->data = chosen;
                if (UIHistoryManager* manager = historyRef.Get()) {
                    manager->Next(shown);
                }
            });
        stageCard.SetData(stage);
        map.cards.emplace_back(&stageCard);
    }
    return map;
}

} // namespace qelmo
