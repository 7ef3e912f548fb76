/*
 * Builds a stage card from plain controls and fills it from a stage definition. Create makes the
 * controls, in a compact form or a taller one with lists, and leaves references to them in the
 * card; the offset helpers at the top keep its rows in step with DetailHeight. SetupInfo later
 * writes a stage into the controls the card has and passes over the missing ones, then
 * UpdateElementsWhenUnlocked applies the lock through the three element lists. A press or the
 * autoStart delay ends in SetStagePreparationData, which only raises the card's event: what opens
 * next is up to the listener.
 */
#include "ui/UIStage.hpp"

#include "battle/rules/FoeLevels.hpp"
#include "definitions/BaseItem.hpp"
#include "definitions/CharacterItem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerItemSort.hpp"
#include "player/PlayerStamina.hpp"
#include "progress/GameModel.hpp"
#include "service/Consts.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIStamina.hpp"

#include <map>

namespace qelmo {

namespace {

// `height` tall at `top`, as wide as the parent less `inset` on each side.
RectLayout Across(float top, float height, float inset) {
    // The anchors span the parent's width, so the size is a difference from it: an inset of 10 in
    // a parent 300 wide gives a width of 280, starting at 10.
    return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {inset, top}, {-2.0f * inset, height}};
}

// A horizontal, scrolling row of item cards under a heading, as wide as the card holding it.
UIItemList& CardRow(GameObject& parent, const std::string& name, float top,
                    const std::string& heading, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    const float pad = theme.spacing;
    // CardRowHeight repeats this 1.4 factor; change both together, or the second row and
    // DetailHeight no longer fit what is drawn.
    const float headingHeight = theme.smallSize * 1.4f;
    UiText& title = controls.Label(parent, name + ".heading", Across(top, headingHeight, pad),
                                   heading, theme.smallSize);
    title.SetColor(theme.textMuted);
    RectTransform& viewport = controls.Group(
        parent, name + ".viewport", Across(top + headingHeight, theme.itemCardSize.y, pad));
    // The content carries the plain name and the viewport the suffixed one, so a lookup of
    // "<name>.rewards" finds the object that holds the list itself.
    RectTransform& content = controls.Group(viewport.GetGameObject(), name,
                                            UIControls::TopLeft({0.0f, 0.0f}, {0.0f, 0.0f}));
    // One fixed row makes added cards extend sideways, which is why the scroll view below moves
    // horizontally only.
    auto& grid = content.GetGameObject().AddComponent<UiGridLayout>(
        theme.itemCardSize, UiGridLayout::Constraint::FixedRowCount, 1);
    grid.SetSpacing({theme.spacing, 0.0f});
    auto& scroll = viewport.GetGameObject().AddComponent<UiScrollView>(&content);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    auto& list = content.GetGameObject().AddComponent<UIItemList>();
    list.entryTemplate = UIItem::Template(theme);
    list.namePrefix = name + ".item";
    return list;
}

// Where the detailed card's rows start: under the title, the description and the stars.
float StarsTop(const UITheme& theme) {
    // Adds up what Create places above: a spacing, the title at 1.3 heading sizes, the description
    // at 2.6 small sizes, and a spacing. With spacing 10, heading size 20 and small size 10 that
    // is 10 + 26 + 26 + 10 = 72.
    return theme.spacing + theme.headingSize * 1.3f + theme.smallSize * 2.6f + theme.spacing;
}

float StarsHeight(const UITheme& theme) {
    return theme.inputHeight * 0.7f;
}

// Where the detailed card's lists start: under the stars and the experience it gives.
float ListsTop(const UITheme& theme) {
    // The icon size stands for the experience row, whose icons and texts are both that tall, with
    // a spacing above and below it.
    return StarsTop(theme) + StarsHeight(theme) + theme.spacing + theme.iconSize + theme.spacing;
}

float CardRowHeight(const UITheme& theme) {
    return theme.smallSize * 1.4f + theme.itemCardSize.y;
}

} // namespace

float UIStage::DetailHeight(const UITheme& theme) {
    // Of the two spacings, one separates the rewards from the foes and the other is the margin
    // under the foes, matching where Create puts the two rows.
    return ListsTop(theme) + 2.0f * CardRowHeight(theme) + 2.0f * theme.spacing;
}

UIStage& UIStage::Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                         const UIControls& controls, bool withLists) {
    const UITheme& theme = controls.Theme();
    const float pad = theme.spacing;
    // Only the compact card uses this height, to place its bottom row, so its layout must carry a
    // real height in sizeDelta. The card with lists measures its rows from the top and can be
    // given a stretched layout.
    const glm::vec2 size = layout.sizeDelta;
    // A detailed card holds cards of its own, which stand out from a darker face.
    UiImage& face =
        controls.Panel(parent, name, layout, withLists ? theme.panel : theme.panelRaised);
    GameObject& object = face.GetGameObject();
    auto& card = object.AddComponent<UIStage>();
    UiButton& choose = object.AddComponent<UiButton>();
    // The lock shows a locked card; the face keeps its colour.
    UiColorTint tint = choose.Tint();
    tint.disabled = tint.normal;
    choose.SetTint(tint);
    // The listener holds a Ref and looks the card up on each press, so it does nothing once the
    // Ref yields null.
    Ref<UIStage> self(&card);
    choose.OnClick().AddListener([self] {
        if (UIStage* chosen = self.Get()) {
            chosen->SetStagePreparationData();
        }
    });
    // Being in this list is what makes the button follow the lock; a card that must not be pressed
    // has to be taken out of it, as the preparation panel does.
    card.interactableButtonsWhenUnlocked.emplace_back(&choose);

    const float titleHeight = theme.headingSize * 1.3f;
    const float numberWidth = theme.headingSize * 2.0f;
    RectLayout titleAt = Across(pad, titleHeight, pad);
    // Across already left a padding on both sides; this also frees the number's width and a gap.
    // In a card 300 wide with padding 10 and heading size 20, the title runs from 10 to 240 and
    // the number from 250 to 290.
    titleAt.sizeDelta.x -= pad + numberWidth; // the number's place
    UiText& title = controls.Label(object, name + ".title", titleAt, "", theme.headingSize);
    title.SetWrap(false);
    UiText& number = controls.Label(
        object, name + ".number",
        RectLayout::Fixed({1.0f, 0.0f}, {1.0f, 0.0f}, {-pad, pad}, {numberWidth, titleHeight}), "",
        theme.headingSize, UiTextAlignment::Right);
    number.SetColor(theme.textMuted);
    // The number gives way while the card is locked, because the lock icon is laid out in exactly
    // the same rectangle.
    card.activeObjectsWhenUnlocked.emplace_back(&number.GetGameObject());
    UiText& description =
        controls.Label(object, name + ".description",
                       Across(pad + titleHeight, theme.smallSize * 2.6f, pad), "", theme.smallSize);
    description.SetColor(theme.textMuted);
    description.SetVerticalAlignment(UiVerticalAlignment::Top);
    card.textTitle = Ref<UiText>(&title);
    card.textStageNumber = Ref<UiText>(&number);
    card.textDescription = Ref<UiText>(&description);

    // The bottom row: three stars and the stamina the stage costs.
    const float rowHeight = StarsHeight(theme);
    // The compact card hangs this row from its bottom edge: at height 200, padding 10 and row
    // height 30 it starts at 160 and ends one padding above the edge.
    const float rowTop = withLists ? StarsTop(theme) : size.y - pad - rowHeight;
    for (int i = 0; i < 3; ++i) {
        const RectLayout at =
            UIControls::TopLeft({pad + i * rowHeight, rowTop}, {rowHeight, rowHeight});
        // Each place gets an unlit star and a lit one. Only the lit one goes into the card's list,
        // so switching it off leaves the unlit star showing.
        controls.Icon(object, name + ".star.empty." + std::to_string(i), at, UIIcon::Star,
                      theme.starOff, theme.iconSize);
        UiText& star = controls.Icon(object, name + ".star." + std::to_string(i), at, UIIcon::Star,
                                     theme.star, theme.iconSize);
        card.stars.emplace_back(&star.GetGameObject());
    }
    const float costWidth = theme.itemCardSize.x * 0.5f;
    card.uiRequireStamina = Ref<UIStamina>(&UIStamina::Create(
        object, name + ".cost",
        RectLayout::Fixed({1.0f, 0.0f}, {1.0f, 0.0f}, {-pad, rowTop}, {costWidth, rowHeight}),
        controls));

    if (withLists) {
        const float expTop = rowTop + rowHeight + pad;
        // Two halves, each an icon and its text.
        const auto expText = [&](const std::string& part, float anchor, float iconX, float endX,
                                 const char* glyph) {
            controls.Icon(object, name + "." + part + ".icon",
                          RectLayout::Fixed({anchor, 0.0f}, {0.0f, 0.0f}, {iconX, expTop},
                                            {theme.iconSize, theme.iconSize}),
                          glyph, theme.gaugeFill, theme.smallSize);
            // The text starts half a padding after its icon and stretches to the end of its half.
            // endX is measured from that half's right edge, so 0 ends exactly there and a negative
            // value stops short of it.
            const float textX = iconX + theme.iconSize + pad * 0.5f;
            UiText& text = controls.Label(object, name + "." + part,
                                          RectLayout{{anchor, 0.0f},
                                                     {anchor + 0.5f, 0.0f},
                                                     {0.0f, 0.0f},
                                                     {textX, expTop},
                                                     {endX - textX, theme.iconSize}},
                                          "", theme.smallSize);
            return Ref<UiText>(&text);
        };
        card.textRewardPlayerExp = expText("playerexp", 0.0f, pad, 0.0f, UIIcon::Player);
        // The second half starts at the card's middle, so its offsets are half paddings: one after
        // the middle and one before the card's right edge.
        card.textRewardCharacterExp =
            expText("characterexp", 0.5f, pad * 0.5f, -pad * 0.5f, UIIcon::LevelUp);
        const float listTop = ListsTop(theme);
        card.uiRewardsItemList =
            Ref<UIItemList>(&CardRow(object, name + ".rewards", listTop, UIIcon::Reward, controls));
        card.uiEnemyItemList =
            Ref<UIItemList>(&CardRow(object, name + ".foes", listTop + CardRowHeight(theme) + pad,
                                     UIIcon::Attack, controls));
    }

    // A locked card is dimmed, with a lock where its number would be.
    UiImage& lock = controls.Panel(object, name + ".lock", RectLayout::Stretch(), theme.locked);
    // The lock covers the whole card; as a raycast target it would take the pointer instead of the
    // face beneath it.
    lock.SetRaycastTarget(false);
    controls.Icon(
        lock.GetGameObject(), name + ".lock.icon",
        RectLayout::Fixed({1.0f, 0.0f}, {1.0f, 0.0f}, {-pad, pad}, {numberWidth, titleHeight}),
        UIIcon::Lock, theme.text, theme.headingSize);
    card.inactiveObjectsWhenUnlocked.emplace_back(&lock.GetGameObject());
    return card;
}

// The key is the prefix followed by the stage number, not the stage's id, so stages with the same
// number share one rating. A missing store, a missing stage and an unknown key all give -1.
int UIStage::StoredRating() const {
    if (preferences == nullptr || data == nullptr) {
        return -1;
    }
    const std::string key = Consts::KeyRatingPrefix + std::to_string(data->stageNumberIntA);
    return preferences->HasKey(key) ? preferences->GetInt(key, -1) : -1;
}

void UIStage::SetStars(int starCount) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (GameObject* star = stars[i].Get()) {
            // The first starCount stars go on and the rest off: 2 of 3 lights indices 0 and 1. The
            // index is cast to int so that a negative count lights none instead of turning into a
            // huge unsigned number.
            star->SetActive(static_cast<int>(i) < starCount);
        }
    }
}

void UIStage::UpdateElementsWhenUnlocked() {
    // A card without a stage counts as locked. The same flag drives all three lists, with the last
    // one inverted, so the number and the lock swap places.
    const bool unlocked = data != nullptr && PlayerClearStage::IsUnlock(*data);
    for (const Ref<UiButton>& button : interactableButtonsWhenUnlocked) {
        if (UiButton* control = button.Get()) {
            control->SetInteractable(unlocked);
        }
    }
    for (const Ref<GameObject>& object : activeObjectsWhenUnlocked) {
        if (GameObject* shown = object.Get()) {
            shown->SetActive(unlocked);
        }
    }
    for (const Ref<GameObject>& object : inactiveObjectsWhenUnlocked) {
        if (GameObject* shown = object.Get()) {
            shown->SetActive(!unlocked);
        }
    }
}

namespace {

// Texts are optional: the compact card has no experience texts, and writing to an empty reference
// is simply passed over.
void Write(const Ref<UiText>& text, const std::string& value) {
    if (UiText* control = text.Get()) {
        control->SetText(value);
    }
}

} // namespace

// The stage should be the card's own data, as UpdateData passes it, because StoredRating and
// UpdateElementsWhenUnlocked read data and not this argument. A null stage leaves the card as it
// was.
void UIStage::SetupInfo(const BaseStage* stage) {
    if (stage == nullptr) {
        return;
    }
    const int rating = StoredRating();
    if (!isArena) {
        const int lastUnlocked =
            preferences != nullptr ? GameModel::GetLastLevelUnlocked(*preferences) : 0;
        // With level 5 unlocked last, stages up to 12 are shown and 13 is switched off. Without a
        // store the last level is 0, which still shows the stages numbered below 8.
        GetGameObject().SetActive(stage->stageNumberIntA < lastUnlocked + 8);
        SetStars(rating == -1 ? 0 : rating);
    }
    Write(textTitle, stage->title);
    Write(textDescription, stage->description);
    Write(textStageNumber, stage->stageNumber);
    if (UiImage* icon = imageIcon.Get()) {
        icon->SetImage(stage->icon);
    }
    if (UIStamina* cost = uiRequireStamina.Get()) {
        // The player's own stamina is cloned before its amount is replaced by the price, so
        // showing a cost never alters the balance. With no balance known, a fresh object carries
        // just the price.
        auto price = std::make_shared<PlayerStamina>();
        if (const auto own = PlayerStamina::StageStamina()) {
            *price = own->Clone();
        }
        price->amount = stage->requireStamina;
        cost->SetData(price);
        // The cost is marked short only when a balance is known; an unknown balance is not treated
        // as an empty one.
        cost->MarkShort(PlayerStamina::StageStamina() != nullptr &&
                        !PlayerStamina::HaveEnoughStageStamina(stage->requireStamina));
    }
    Write(textRewardPlayerExp, LanguageManager::FormatNumber(stage->rewardPlayerExp()));
    Write(textRewardCharacterExp, LanguageManager::FormatNumber(stage->rewardCharacterExp()));
    if (UIItemList* rewards = uiRewardsItemList.Get()) {
        std::vector<std::shared_ptr<PlayerItem>> items;
        for (const BaseItem* item : stage->GetRewardItems()) {
            auto preview = std::make_shared<PlayerItem>();
            // A drop is not an owned item, so the preview borrows the definition's id for its own
            // id as well.
            preview->id = item->Id();
            preview->dataId = item->Id();
            items.push_back(std::move(preview));
        }
        rewards->SetListItems(items, [](UIItem& card) {
            // The card already holds its item when this runs, so it is updated again to show the
            // changed setting.
            card.displayStats = UIItem::DisplayStats::Hidden;
            card.ForceUpdate();
        });
    }
    // Foes come only from a Stage; for another kind of BaseStage the cast gives null and the foe
    // list is left untouched.
    const auto* fought = dynamic_cast<const Stage*>(stage);
    if (UIItemList* foes = uiEnemyItemList.Get(); foes != nullptr && fought != nullptr) {
        std::vector<std::shared_ptr<PlayerItem>> items;
        std::map<std::string, StageFoePreview> previews;
        // The levels the fight gives them, not the ones written in the stage.
        for (const StageFoePreview& foe : FoesAsFought(*fought)) {
            if (foe.character == nullptr) {
                continue;
            }
            auto preview = std::make_shared<PlayerItem>(
                PlayerItem::CreateActorItemWithLevel(*foe.character, foe.level));
            preview->id = foe.id;
            items.push_back(std::move(preview));
            // Sorting below breaks the match between the items and the order of the foes, so each
            // card finds its foe again by id. Two foes with one id would share the later entry, so
            // ids have to differ within a stage.
            previews[foe.id] = foe;
        }
        PlayerItemSort::SortLevel(items);
        // Foes are not items a player owns, so the card is told what it shows.
        foes->SetListItems(items, [&previews](UIItem& card) {
            card.displayStats = UIItem::DisplayStats::Level;
            // The previews are captured by reference and live only as long as this call, so the
            // callback must not be kept for later use.
            const StageFoePreview& foe = previews[card.data->id];
            card.previewDefinition = foe.character;
            card.previewLevel = foe.level;
            card.ForceUpdate();
        });
    }
    if (!isArena) {
        UpdateElementsWhenUnlocked();
    }
    if (autoStart) {
        Ref<UIStage> self(this);
        // The choice is made after a delay of 0.1, with whatever stage the card holds by then, and
        // is dropped if the Ref no longer yields the card. Each SetupInfo call with a stage
        // schedules another one while autoStart is set.
        Invoke(0.1f, [self] {
            if (UIStage* card = self.Get()) {
                card->SetStagePreparationData();
            }
        });
    }
}

void UIStage::SetStagePreparationData() {
    // The lock is not checked here; it acts through the button's interactable state, so direct
    // calls such as the autoStart one raise the event either way.
    eventSetStagePreparation.Invoke(data);
}

} // namespace qelmo
