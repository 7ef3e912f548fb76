#include "ui/UIStageMap.hpp"

#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "player/BasePlayerData.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIHistoryManager.hpp"
#include "ui/UIStage.hpp"
#include "ui/UIStagePreparation.hpp"

#include <cmath>

namespace qelmo {

UIStageMap& UIStageMap::Create(GameObject& parent, const UIControls& controls,
                               UIHistoryManager& history, UIStagePreparation& preparation,
                               PreferencesStore* preferences) {
    const UITheme& theme = controls.Theme();
    const RectLayout below{{0.0f, 0.0f},
                           {1.0f, 1.0f},
                           {0.5f, 0.5f},
                           {0.0f, theme.topBarHeight * 0.5f},
                           {0.0f, -theme.topBarHeight}};
    GameObject& object = controls.Group(parent, "map", below).GetGameObject();
    auto& map = object.AddComponent<UIStageMap>();

    const glm::vec2 card = theme.stageCardSize;
    const int columns = static_cast<int>(
        std::floor((kReferenceResolution.x - theme.padding) / (card.x + theme.spacing)));
    const float width = columns * card.x + (columns - 1) * theme.spacing;
    RectTransform& viewport = controls.Group(object, "map.viewport", RectLayout::Stretch());
    RectTransform& content =
        controls.Group(viewport.GetGameObject(), "map.stages",
                       RectLayout::Fixed({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {width, 0.0f}));
    auto& grid = content.GetGameObject().AddComponent<UiGridLayout>(
        card, UiGridLayout::Constraint::FixedColumnCount, columns);
    grid.SetSpacing({theme.spacing, theme.spacing});
    grid.SetPadding({0.0f, theme.padding, 0.0f, theme.padding});
    viewport.GetGameObject().AddComponent<UiScrollView>(&content);

    const GameDatabase* database = BasePlayerData::GameDatabase();
    if (database == nullptr) {
        return map;
    }
    Ref<UIHistoryManager> historyRef(&history);
    Ref<UIStagePreparation> preparationRef(&preparation);
    for (const auto& [id, stage] : database->stagesById) {
        UIStage& stageCard =
            UIStage::Create(content.GetGameObject(), "map.stage." + id,
                            UIControls::TopLeft({0.0f, 0.0f}, card), controls, false);
        stageCard.preferences = preferences;
        stageCard.eventSetStagePreparation.AddListener(
            [historyRef, preparationRef](const BaseStage* chosen) {
                UIStagePreparation* shown = preparationRef.Get();
                if (shown == nullptr) {
                    return;
                }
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
