/*
 * Draws a player as a card with name, level and main character, and sends the friend requests its
 * buttons stand for. Create makes a bare card, while Template describes list cards with a
 * selection panel, a click and the wanted friend buttons; both fill the object through BuildCard.
 * UpdateData writes the held player into the controls, binds the buttons on its first run and
 * shows them only for a card with a player. A press goes through FriendAction, which calls the
 * service with the player's id and reports the result by the card's events.
 */
#include "ui/UIPlayer.hpp"

#include "definitions/BaseItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "player/BasePlayerData.hpp"
#include "service/rules/PlayerNameRule.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIItem.hpp"
#include "ui/UILevel.hpp"
#include "ui/UIPlayerList.hpp"

#include <algorithm>

namespace qelmo {

namespace {

// Fills a player card's object (a panel already there) with its parts.
UIPlayer& BuildCard(GameObject& object, const std::string& name, glm::vec2 size,
                    const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    auto& card = object.AddComponent<UIPlayer>();
    const float pad = theme.spacing;
    // Two equal columns with a pad at each edge and one between. A card 320 wide with a pad of 10
    // gives 145 each: the name runs from 10 to 155, the character from 165 to 310.
    const float half = (size.x - 3.0f * pad) * 0.5f;
    UiText& profile = controls.Label(
        object, name + ".name",
        UIControls::TopLeft({pad, pad * 0.5f}, {half, theme.bodySize * 1.3f}), "", theme.bodySize);
    // The label is one line high, so a long name must not break into a second line, which would
    // run into the level below.
    profile.SetWrap(false);
    UiText& character = controls.Label(
        object, name + ".character",
        UIControls::TopLeft({2.0f * pad + half, pad * 0.5f}, {half, theme.bodySize * 1.3f}), "",
        theme.smallSize, UiTextAlignment::Right);
    character.SetColor(theme.textMuted);
    character.SetWrap(false);
    // One line of small text, the gauge and a quarter spacing. The block is placed from the card's
    // bottom edge, half a pad above it, so taller cards gain room in the middle.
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

// The parts are placed by the layout's sizeDelta, so the layout has to state a real size; with
// stretched anchors that value is only a difference from the parent.
UIPlayer& UIPlayer::Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                           const UIControls& controls) {
    GameObject& object =
        controls.Panel(parent, name, layout, controls.Theme().panelRaised).GetGameObject();
    return BuildCard(object, name, layout.sizeDelta, controls);
}

// Each button adds its own width and one spacing. A card 300 wide with two buttons of 80 and a
// spacing of 10 comes to 480.
float UIPlayer::TemplateWidth(const UITheme& theme, PlayerCardButtons buttons) {
    return theme.playerCardSize.x +
           buttons.Count() * (theme.playerCardButtonSize.x + theme.spacing);
}

ObjectTemplate UIPlayer::Template(const UITheme& theme, PlayerCardButtons buttons) {
    // The theme is captured by reference and read whenever a card is made, so it must outlive the
    // template; the button choice is copied.
    return {"player", [&theme, buttons](GameObject& root) {
                const UIControls controls(theme);
                const glm::vec2 size = theme.playerCardSize;
                // Upright, where a phone is too narrow, the buttons go under the card.
                const RectLayout wide = UIControls::Sized({TemplateWidth(theme, buttons), size.y});
                const glm::vec2 button = theme.playerCardButtonSize;
                // n buttons have n - 1 gaps between them, hence the spacing taken off: two buttons
                // of 80 with a spacing of 10 need 170. Without buttons the result is negative, but
                // it is used only when there is at least one.
                const float buttonsWidth =
                    buttons.Count() * (button.x + theme.spacing) - theme.spacing;
                root.AddComponent<RectTransform>(wide);
                if (buttons.Count() > 0) {
                    root.AddComponent<UiPortraitLayout>(
                        wide, UIControls::Sized({std::max(size.x, buttonsWidth),
                                                 size.y + button.y + theme.spacing}));
                }
                root.AddComponent<UiImage>(theme.panelRaised);
                UiImage& selected = controls.Panel(root, "player.selected", RectLayout::Stretch(),
                                                   theme.panelSelected);
                // The panel covers the whole card, so it must let presses through to the button on
                // the root.
                selected.SetRaycastTarget(false);
                UIPlayer& card = BuildCard(root, "player", size, controls);
                card.selectedObject = Ref<GameObject>(&selected.GetGameObject());
                card.BindClick(root.AddComponent<UiButton>());
                // Two running positions, one for each layout: x starts at the card's right edge
                // for buttons beside it, underX at the left edge for buttons under it.
                float x = size.x;
                float underX = 0.0f;
                const float y = (size.y - button.y) * 0.5f;
                // A button that is not wanted moves neither position, so no gap is left, and its
                // field stays unset, which UpdateData skips. With a card 300 wide, buttons of 80
                // and a spacing of 10, accept and decline alone stand at 300 and 390, or at 0 and
                // 90 when upright.
                const auto add = [&](bool wanted, const char* name, const char* label,
                                     UIControls::ButtonStyle style, Ref<UiButton>& field) {
                    if (!wanted) {
                        return;
                    }
                    const RectLayout beside = UIControls::TopLeft({x, y}, button);
                    field = Ref<UiButton>(&controls.TextButton(root, name, beside, label, style));
                    field->GetGameObject().AddComponent<UiPortraitLayout>(
                        beside, UIControls::TopLeft({underX, size.y + theme.spacing}, button));
                    x += button.x + theme.spacing;
                    underX += button.x + theme.spacing;
                };
                add(buttons.request, "player.request", ScreenText::ADD_FRIEND,
                    UIControls::ButtonStyle::Primary, card.buttonFriendRequest);
                add(buttons.accept, "player.accept", ScreenText::ACCEPT,
                    UIControls::ButtonStyle::Primary, card.buttonFriendAccept);
                add(buttons.decline, "player.decline", ScreenText::DECLINE,
                    UIControls::ButtonStyle::Secondary, card.buttonFriendDecline);
                add(buttons.remove, "player.delete", ScreenText::REMOVE,
                    UIControls::ButtonStyle::Secondary, card.buttonFriendDelete);
            }};
}

// The buttons are bound once; each is shown only while the card holds a player.
void UIPlayer::UpdateData() {
    // Without data this passes null, which blanks the card instead of leaving the last player on
    // it.
    SetupInfo(data.get());
    Ref<UIPlayer> self(this);
    const auto bind = [&](const Ref<UiButton>& ref, void (UIPlayer::*handler)()) {
        UiButton* button = ref.Get();
        if (button == nullptr) {
            return;
        }
        // UpdateData runs many times in a card's life; without this check every run would add
        // another listener and one press would send several calls.
        if (!buttonsBound_) {
            button->OnClick().AddListener([self, handler] {
                if (UIPlayer* card = self.Get()) {
                    (card->*handler)();
                }
            });
        }
        // Refreshed on every run, unlike the listeners, because a card may gain or lose its
        // player.
        button->GetGameObject().SetActive(!IsEmpty());
    };
    bind(buttonFriendRequest, &UIPlayer::OnClickFriendRequest);
    bind(buttonFriendAccept, &UIPlayer::OnClickFriendAccept);
    bind(buttonFriendDecline, &UIPlayer::OnClickFriendDecline);
    bind(buttonFriendDelete, &UIPlayer::OnClickFriendDelete);
    // Set once for all four, so the button fields have to be filled before the first UpdateData;
    // one assigned later would be shown but get no listener.
    buttonsBound_ = true;
}

// The events are taken by reference and belong to this card, so both callbacks ask the Ref whether
// the card still exists before touching them. Does nothing without actions or a player.
void UIPlayer::FriendAction(Call call, bool removeOnSuccess, UiEvent<>& success, UiEvent<>& fail) {
    if (actions == nullptr || IsEmpty()) {
        return;
    }
    Ref<UIPlayer> self(this);
    // Copied now, since the card may hold another player by the time the answer comes; the removal
    // must still name the one the call was made for.
    const std::string target = data->id;
    (actions->*call)(target,
                     [self, target, removeOnSuccess, &success] {
                         UIPlayer* card = self.Get();
                         if (card == nullptr) {
                             return;
                         }
                         // A card shown outside a list has no uiPlayerList; it skips the removal
                         // and still raises its event.
                         if (removeOnSuccess && card->uiPlayerList != nullptr) {
                             card->uiPlayerList->RemoveListItem(target);
                         }
                         success.Invoke();
                     },
                     {.now = [self, &fail] {
                         if (self.Get() != nullptr) {
                             fail.Invoke();
                         }
                     }});
}

// The one friend action that passes false: after a request is sent the player stays in the list,
// while accept, decline and delete take the entry out on success.
void UIPlayer::OnClickFriendRequest() {
    FriendAction(&ClientActions::FriendRequest, false, eventFriendRequestSuccess,
                 eventFriendRequestFail);
}

void UIPlayer::OnClickFriendAccept() {
    FriendAction(&ClientActions::FriendAccept, true, eventFriendAcceptSuccess,
                 eventFriendAcceptFail);
}

void UIPlayer::OnClickFriendDecline() {
    FriendAction(&ClientActions::FriendDecline, true, eventFriendDeclineSuccess,
                 eventFriendDeclineFail);
}

void UIPlayer::OnClickFriendDelete() {
    FriendAction(&ClientActions::FriendDelete, true, eventFriendDeleteSuccess,
                 eventFriendDeleteFail);
}

// A null record is read as a default Player, so one path serves both cases and every control is
// overwritten.
void UIPlayer::SetupInfo(const Player* record) {
    const Player empty;
    const Player& player = record != nullptr ? *record : empty;
    if (UiText* name = textProfileName.Get()) {
        // Names stored before names had a limit may be far longer than the card holds.
        name->SetText(PlayerNameRule::Shown(player.profileName));
    }
    if (UILevel* level = uiLevel.Get()) {
        level->SetLevel(player);
    }
    const GameDatabase* database = BasePlayerData::GameDatabase();
    // Null when there is no database, no character chosen or an id the database does not know; the
    // icon and the title below are then both cleared.
    const BaseItem* character = database != nullptr && !player.mainCharacter.empty()
                                    ? database->itemsById.Find(player.mainCharacter)
                                    : nullptr;
    if (UIItem* card = uiMainCharacter.Get()) {
        // The player record holds just the character's id and experience, so a stand-alone item is
        // put together for the card, with the character's id serving as both id and dataId.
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
