#include "ui/UILootBoxOdds.hpp"

#include "definitions/LootBoxOdds.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

UILootBoxOdds& UILootBoxOdds::Create(GameObject& parent, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    UiImage& shade = controls.Panel(parent, "odds", RectLayout::Stretch(), theme.overlay);
    GameObject& object = shade.GetGameObject();
    object.SetActive(false);
    auto& odds = object.AddComponent<UILootBoxOdds>();
    const float line = theme.bodySize * 1.5f;
    const glm::vec2 size{theme.dialogSize.x, 3 * theme.padding + theme.headingSize * 1.4f +
                                                 (kRows + 1) * line + theme.dialogButtonSize.y +
                                                 theme.spacing};
    // Centred at the dialogs' width; across the whole width of a tall window.
    const RectLayout centred = UIControls::Centered(size);
    const RectLayout acrossTall{
        {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-2 * theme.padding, size.y}};
    GameObject& window =
        controls.Panel(object, "odds.window", centred, theme.panel).GetGameObject();
    window.AddComponent<UiPortraitLayout>(centred, acrossTall);
    UiBoxLayout& lines = controls.Column(window, "odds.lines", RectLayout::Stretch(theme.padding));
    lines.SetCrossAlign(UiBoxLayout::Align::Stretch);
    lines.SetSpacing(0);
    odds.textTitle = controls.Label(lines.GetGameObject(), "odds.title",
                                    UIControls::Across(theme.headingSize * 1.4f + theme.spacing),
                                    "", theme.headingSize);
    for (int i = 0; i < kRows + 1; ++i) {
        odds.rows.emplace_back(&controls.Label(lines.GetGameObject(),
                                               "odds.reward." + std::to_string(i),
                                               UIControls::Across(line), "", theme.bodySize));
    }
    UiButton& close =
        controls.TextButton(window, "odds.close",
                            RectLayout::Fixed({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -theme.padding},
                                              theme.dialogButtonSize),
                            ScreenText::OK);
    Ref<UILootBoxOdds> self(&odds);
    close.OnClick().AddListener([self] {
        if (UILootBoxOdds* shown = self.Get()) {
            shown->Hide();
        }
    });
    odds.hideAtStartup = true;
    object.SetActive(true);
    return odds;
}

void UILootBoxOdds::ShowOdds(const LootBox& box) {
    if (UiText* title = textTitle.Get()) {
        title->SetText(LanguageManager::Format(ScreenText::FORMAT_ODDS_TITLE, {box.title}));
    }
    const auto chances = LootBoxOdds::Of(box);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UiText* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        std::string text;
        if (i < static_cast<std::size_t>(kRows) && i < chances.size()) {
            const LootBoxReward& reward = *chances[i].reward;
            const std::string name = reward.rewardItem.item != nullptr
                                         ? reward.rewardItem.item->title
                                         : LanguageManager::TextOrEnglish(ScreenText::NOTHING);
            text = chances[i].PercentText() + "   " + name + " x" + std::to_string(reward.Amount());
        } else if (i == static_cast<std::size_t>(kRows) && chances.size() > i) {
            text = LanguageManager::Format(ScreenText::FORMAT_ODDS_MORE,
                                           {std::to_string(chances.size() - i)});
        }
        row->SetText(text);
    }
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAsLastSibling();
    }
    Show();
}

} // namespace qelmo
