/*
 * Builds the loot box card, fills it from a box and carries a tap on an open button through to the
 * rewards. Template makes the controls once per card, and SetupInfo then writes a box into them
 * and can run again at any time, with null to blank the card. OnClickOpen checks the balance and,
 * for a hard currency price, waits for a yes before Buy sends the request; the answer comes back
 * through OnOpenSuccess, which redraws the card. The callbacks hold a Ref to the card instead of a
 * bare pointer, since the card may be gone when they run.
 */
#include "ui/UILootBox.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "player/PlayerCurrency.hpp"
#include "shell/ClientActions.hpp"
#include "shell/GameInstance.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UICurrency.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UILanguageText.hpp"

namespace qelmo {

namespace {

// Decides four things that must agree: which balance is compared, which currency record and icon
// are shown, and whether a confirmation is asked for.
bool PaysHard(const LootBox& box) {
    return box.requirementType == LootBoxRequirementType::RequireHardCurrency;
}

// An index outside the list gives the first pack: with two packs, 1 gives the second, while -1 and
// 2 both give pack 0. The list must not be empty, because pack 0 is read without a check;
// OnClickOpen makes sure of that before calling.
const LootBoxPack& PackAt(const LootBox& box, int index) {
    const bool exists = index >= 0 && static_cast<std::size_t>(index) < box.lootboxPacks.size();
    return box.lootboxPacks[exists ? static_cast<std::size_t>(index) : 0];
}

} // namespace

// The builder captures the theme by value because it runs later, when a list instantiates the
// template, and a theme passed as a temporary would no longer exist by then. The controls get
// fixed "box." names here; SetupInfo gives the price, open and odds controls their card's name
// later.
ObjectTemplate UILootBox::Template(const UITheme& theme) {
    return {
        "lootbox", [theme](GameObject& root) {
            const UIControls controls(theme);
            const glm::vec2 size = theme.lootBoxCardSize;
            root.AddComponent<RectTransform>().SetLayout(UIControls::TopLeft({0, 0}, size));
            root.AddComponent<UiImage>(theme.panelRaised);
            auto& card = root.AddComponent<UILootBox>();
            card.softColor = theme.gold;
            card.hardColor = theme.gem;
            const float inner = size.x - 2 * theme.padding;
            // Running top edge of the next control: each block adds its own height, so a change in
            // one height moves everything below it.
            float y = theme.padding;
            card.textTitle = controls.Label(
                root, "box.title",
                UIControls::TopLeft({theme.padding, y}, {inner, theme.headingSize * 1.3f}), "",
                theme.headingSize);
            y += theme.headingSize * 1.3f;
            // Room for four lines of description, read from the top, so a long one never
            // climbs into the title.
            const float descriptionHeight = theme.smallSize * 4.8f;
            UiText& description =
                controls.Label(root, "box.description",
                               UIControls::TopLeft({theme.padding, y}, {inner, descriptionHeight}),
                               "", theme.smallSize);
            description.SetVerticalAlignment(UiVerticalAlignment::Top);
            card.textDescription = description;
            y += descriptionHeight;
            card.textIcon = controls.Icon(
                root, "box.icon",
                UIControls::TopLeft({theme.padding, y}, {inner, 2.0f * theme.iconSize}),
                UIIcon::Reward, theme.gold, 2.0f * theme.iconSize);
            y += 2.0f * theme.iconSize + theme.spacing;
            // Two halves and one gap fill the inner width exactly: an inner width of 210 with a
            // spacing of 10 gives a price and a button of 100 each, the button starting at 110.
            const float half = (inner - theme.spacing) / 2;
            // The price and the button of a pack are appended in the same pass, so uiCurrencies
            // and openButtons share one index. SetupInfo relies on this when it reads openButtons
            // by the position of a price.
            for (int pack = 0; pack < kPackRows; ++pack) {
                const std::string index = std::to_string(pack);
                GameObject& row = controls
                                      .Group(root, "box.pack." + index,
                                             UIControls::TopLeft({theme.padding, y},
                                                                 {inner, theme.smallButtonSize.y}))
                                      .GetGameObject();
                card.uiCurrencies.emplace_back(&UICurrency::Create(
                    row, "box.price." + index,
                    UIControls::TopLeft({0, 0}, {half, theme.smallButtonSize.y}), controls,
                    UIIcon::Gold, theme.gold));
                UiButton& open = controls.TextButton(
                    row, "box.open." + index,
                    UIControls::TopLeft({half + theme.spacing, 0}, {half, theme.smallButtonSize.y}),
                    ScreenText::OPEN);
                card.openButtons.emplace_back(&open);
                Ref<UILootBox> self(&card);
                // The pack number is captured by value, so each button keeps its own row's number
                // after the loop has moved on.
                open.OnClick().AddListener([self, pack] {
                    if (UILootBox* shown = self.Get()) {
                        shown->OnClickOpen(pack);
                    }
                });
                y += theme.smallButtonSize.y + theme.spacing;
            }
            UiButton& odds = controls.TextButton(
                root, "box.odds",
                UIControls::TopLeft({theme.padding, y}, {inner, theme.smallButtonSize.y}),
                ScreenText::ODDS, UIControls::ButtonStyle::Secondary);
            card.oddsButton = Ref<UiButton>(&odds);
            Ref<UILootBox> self(&card);
            odds.OnClick().AddListener([self] {
                UILootBox* shown = self.Get();
                // The card may hold no box, or its shelf may have set no handler; the tap then
                // does nothing.
                if (shown != nullptr && shown->data != nullptr && shown->onShowOdds) {
                    shown->onShowOdds(*shown->data);
                }
            });
        }};
}

// Rows are reused, not rebuilt: row i is visible exactly while the box has a pack i. A box with
// one pack shows row 0 and hides row 1, and null blanks the texts and hides both. The card must
// already carry its final name, since the control names are derived from it on each call.
void UILootBox::SetupInfo(const LootBox* box) {
    if (UiText* title = textTitle.Get()) {
        title->SetText(box != nullptr ? box->title : "");
    }
    if (UiText* description = textDescription.Get()) {
        description->SetText(box != nullptr ? box->description : "");
    }
    const std::string name = GetGameObject().Name();
    for (std::size_t i = 0; i < uiCurrencies.size(); ++i) {
        UICurrency* price = uiCurrencies[i].Get();
        if (price == nullptr) {
            continue;
        }
        const bool shown = box != nullptr && i < box->lootboxPacks.size();
        // The row holds the price and the open button.
        price->GetGameObject().Parent()->SetActive(shown);
        if (!shown) {
            price->SetData(nullptr);
            continue;
        }
        const LootBoxPack& pack = box->lootboxPacks[i];
        // The price is drawn as a currency record. Cloning the player's balance keeps whatever
        // else that record holds, and only the amount is replaced by the price, in the copy, so
        // the balance itself stays untouched. Without a balance a default record stands in.
        const auto balance =
            PaysHard(*box) ? PlayerCurrency::HardCurrency() : PlayerCurrency::SoftCurrency();
        auto amount =
            std::make_shared<PlayerCurrency>(balance ? balance->Clone() : PlayerCurrency());
        amount->amount = pack.price;
        price->SetData(amount);
        // The lookup uses the name given at build time. Only the price object is renamed below,
        // not its glyph, so the same name still works when the card is filled again.
        const std::string glyph = "box.price." + std::to_string(i) + ".glyph";
        if (GameObject* icon = price->GetGameObject().FindChild(glyph)) {
            icon->GetComponent<UiText>()->SetText(PaysHard(*box) ? UIIcon::Gem : UIIcon::Gold);
            icon->GetComponent<UiText>()->SetColor(PaysHard(*box) ? hardColor : softColor);
        }
        price->GetGameObject().SetName(name + ".price." + std::to_string(i));
        if (UiButton* open = openButtons[i].Get()) {
            open->GetGameObject().SetName(name + ".open." + std::to_string(i));
            if (UiText* label = open->GetGameObject().GetComponentInChildren<UiText>()) {
                // From now on the label names the pack's amount, in whatever language.
                const std::vector<std::string> amount{std::to_string(pack.openAmount)};
                // The text is set directly because UILanguageText redraws only when the language
                // changes; new keys alone would leave the old label standing. The fields below
                // then let the next language change rebuild the same amount.
                label->SetText(LanguageManager::Format(ScreenText::FORMAT_OPEN_AMOUNT, amount));
                if (auto* translated = label->GetGameObject().GetComponent<UILanguageText>()) {
                    translated->dataKey = ScreenText::FORMAT_OPEN_AMOUNT;
                    translated->defaultText =
                        LanguageManager::TextOrEnglish(ScreenText::FORMAT_OPEN_AMOUNT);
                    translated->formatArgs = amount;
                }
            }
        }
    }
    if (UiButton* odds = oddsButton.Get()) {
        odds->GetGameObject().SetName(name + ".odds");
    }
}

// Does nothing without a box, a pack, a running game or a service to send to. The balance is
// compared before any dialog opens, so a player who can't pay gets the warning and is never asked
// to confirm.
void UILootBox::OnClickOpen(int packIndex) {
    GameInstance* game = GameInstance::Singleton();
    if (IsEmpty() || data->lootboxPacks.empty() || game == nullptr || actions == nullptr) {
        return;
    }
    // Corrected here as well as in PackAt because the index itself travels on to Buy; otherwise
    // the price checked would be pack 0's while the request named another pack.
    if (packIndex < 0 || static_cast<std::size_t>(packIndex) >= data->lootboxPacks.size()) {
        packIndex = 0;
    }
    const LootBoxPack& pack = PackAt(*data, packIndex);
    if (PaysHard(*data) && !PlayerCurrency::HaveEnoughHardCurrency(pack.price)) {
        game->WarnNotEnoughHardCurrency();
        return;
    }
    if (!PaysHard(*data) && !PlayerCurrency::HaveEnoughSoftCurrency(pack.price)) {
        game->WarnNotEnoughSoftCurrency();
        return;
    }
    // Soft currency is spent at once, without a question.
    if (!PaysHard(*data)) {
        Buy(packIndex);
        return;
    }
    // Gems are bought with real effort: the player says yes to the box, the draws and the
    // price before any is spent; no spends nothing.
    Ref<UILootBox> self(this);
    game->ShowMessageDialog(
        LanguageManager::GetText(ScreenText::CONFIRM_PURCHASE),
        LanguageManager::Format(ScreenText::FORMAT_CONFIRM_GEM_PURCHASE,
                                {data->title, std::to_string(pack.openAmount),
                                 LanguageManager::FormatNumber(pack.price)}),
        [self, packIndex] {
            if (UILootBox* card = self.Get()) {
                card->Buy(packIndex);
            }
        },
        [] {});
}

// Checks the box and the service again because the confirmation may be answered much later than
// the tap, when the card could have been emptied.
void UILootBox::Buy(int packIndex) {
    if (IsEmpty() || actions == nullptr) {
        return;
    }
    Ref<UILootBox> self(this);
    actions->OpenLootBox(data->Id(), packIndex, [self](const std::vector<PlayerItem>& rewards) {
        if (UILootBox* card = self.Get()) {
            card->OnOpenSuccess(rewards);
        }
    });
}

// An empty result opens no dialog, but the card is still redrawn.
void UILootBox::OnOpenSuccess(const std::vector<PlayerItem>& rewards) {
    if (!rewards.empty()) {
        if (GameInstance* game = GameInstance::Singleton()) {
            game->ShowRewardItemsDialog(rewards);
        }
    }
    // The prices show the new balance's currency record.
    SetupInfo(data);
}

} // namespace qelmo
