#include "ui/UIPlayer.hpp"

#include "definitions/BaseItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "player/BasePlayerData.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIItem.hpp"
#include "ui/UILevel.hpp"

namespace qelmo {

namespace {

// Fills a player card's object (a panel already there) with its parts.
UIPlayer& BuildCard(GameObject& object, const std::string& name, glm::vec2 size,
                    const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    auto& card = object.AddComponent<UIPlayer>();
    const float pad = theme.spacing;
    const float half = (size.x - 3.0f * pad) * 0.5f;
    UiText& profile = controls.Label(
        object, name + ".name",
        UIControls::TopLeft({pad, pad * 0.5f}, {half, theme.bodySize * 1.3f}), "", theme.bodySize);
    profile.SetWrap(false);
    UiText& character = controls.Label(
        object, name + ".character",
        UIControls::TopLeft({2.0f * pad + half, pad * 0.5f}, {half, theme.bodySize * 1.3f}), "",
        theme.smallSize, UiTextAlignment::Right);
    character.SetColor(theme.textMuted);
    character.SetWrap(false);
    const float levelHeight = theme.smallSize * 1.3f + theme.gaugeHeight + theme.spacing * 0.25f;
    card.uiLevel =
        Ref<UILevel>(&UILevel::Create(object, name + ".level",
                                      UIControls::TopLeft({pad, size.y - pad * 0.5f - levelHeight},
                                                          {size.x - 2.0f * pad, levelHeight}),
                                      controls));
    card.textProfileName = Ref<UiText>(&profile);
    card.textMainCharacter = Ref<UiText>(&character);
    return card;
}

} // namespace

UIPlayer& UIPlayer::Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                           const UIControls& controls) {
    GameObject& object =
        controls.Panel(parent, name, layout, controls.Theme().panelRaised).GetGameObject();
    return BuildCard(object, name, layout.sizeDelta, controls);
}

ObjectTemplate UIPlayer::Template(const UITheme& theme) {
    return {"player", [&theme](GameObject& root) {
                const UIControls controls(theme);
                const glm::vec2 size = theme.playerCardSize;
                root.AddComponent<RectTransform>(UIControls::TopLeft({0.0f, 0.0f}, size));
                root.AddComponent<UiImage>(theme.panelRaised);
                UiImage& selected = controls.Panel(root, "player.selected", RectLayout::Stretch(),
                                                   theme.panelSelected);
                selected.SetRaycastTarget(false);
                UIPlayer& card = BuildCard(root, "player", size, controls);
                card.selectedObject = Ref<GameObject>(&selected.GetGameObject());
                card.BindClick(root.AddComponent<UiButton>());
            }};
}

void UIPlayer::SetupInfo(const Player* record) {
    const Player empty;
    const Player& player = record != nullptr ? *record : empty;
    if (UiText* name = textProfileName.Get()) {
        name->SetText(player.profileName);
    }
    if (UILevel* level = uiLevel.Get()) {
        level->SetLevel(player);
    }
    const GameDatabase* database = BasePlayerData::GameDatabase();
    const BaseItem* character = database != nullptr && !player.mainCharacter.empty()
                                    ? database->itemsById.Find(player.mainCharacter)
                                    : nullptr;
    if (UIItem* card = uiMainCharacter.Get()) {
        std::shared_ptr<PlayerItem> item;
        if (character != nullptr) {
            item = std::make_shared<PlayerItem>();
            item->id = player.mainCharacter;
            item->dataId = player.mainCharacter;
            item->exp = player.mainCharacterExp;
        }
        card->data = item; // drawn in the next frame
    }
    if (UiText* text = textMainCharacter.Get()) {
        text->SetText(character != nullptr ? character->title : "");
    }
}

} // namespace qelmo
