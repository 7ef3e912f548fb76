/*
 * Builds the odds window once and refills it for each box shown. Create lays out an overlay with a
 * title, a scrolling column of lines and a close button, and keeps in the component a copy of the
 * theme and the sizes its lines need. ShowOdds empties the column, takes the chances from
 * LootBoxOdds and writes two lists through AddLine: sums by tier, then single rewards. Create has
 * to come first, as ShowOdds depends on its container and sizes; without a container it sets the
 * title and returns before showing anything.
 */
#include "ui/UILootBoxOdds.hpp"

#include "definitions/LootBoxOdds.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

UILootBoxOdds& UILootBoxOdds::Create(GameObject& parent, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    UiImage& shade = controls.Panel(parent, "odds", RectLayout::Stretch(), theme.overlay);
    GameObject& object = shade.GetGameObject();
    // Stays off until the references and hideAtStartup are set, so that start-up finds them ready
    // when the object is switched on below.
    object.SetActive(false);
    auto& odds = object.AddComponent<UILootBoxOdds>();
    odds.theme_ = theme;
    odds.lineHeight_ = theme.bodySize * 1.5f;
    odds.bodySize_ = theme.bodySize;
    const float line = odds.lineHeight_;
    // From the top: padding, title row, list, padding, button, padding. The single spacing belongs
    // to the title row, which is made that much taller than its text. A body size of 20 gives
    // lines of 30 and a list 330 high.
    const glm::vec2 size{theme.dialogSize.x, 3 * theme.padding + theme.headingSize * 1.4f +
                                                 kVisibleLines * line + theme.dialogButtonSize.y +
                                                 theme.spacing};
    // Centred at the dialogs' width; across the whole width of a tall window.
    const RectLayout centred = UIControls::Centered(size);
    // The anchors span the parent's width, so the negative size is an inset: with a padding of 16,
    // a parent 400 wide gives a window 368 wide. The height stays as in the centred layout.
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
    RectTransform& viewport = controls.Group(lines.GetGameObject(), "odds.viewport",
                                             UIControls::Across(kVisibleLines * line));
    UiBoxLayout& rows =
        controls.Column(viewport.GetGameObject(), "odds.rows", UIControls::Across(0));
    rows.SetCrossAlign(UiBoxLayout::Align::Stretch);
    rows.SetSpacing(0);
    // The column starts at height 0 and grows with its lines, while the viewport keeps its fixed
    // height; the difference is what can be scrolled.
    rows.SetFitContent(true);
    RectTransform& content = *rows.GetGameObject().GetComponent<RectTransform>();
    viewport.GetGameObject().AddComponent<UiScrollView>(&content).SetScrollSensitivity(line);
    odds.rowContainer = Ref<GameObject>(&content.GetGameObject());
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
    GameObject* container = rowContainer.Get();
    if (container == nullptr) {
        return;
    }
    // Loops over a copy of the child list, so destroying a line cannot upset the iteration.
    const std::vector<GameObject*> old = container->Children();
    for (GameObject* line : old) {
        line->Destroy();
    }
    // The last box may have been left scrolled down; each box starts at the top.
    if (auto* view = container->Parent()->GetComponent<UiScrollView>()) {
        view->SetScrollOffset({0.0f, 0.0f});
    }
    const std::string nothing = LanguageManager::TextOrEnglish(ScreenText::NOTHING);
    const auto chances = LootBoxOdds::Of(box);
    const auto tiers = LootBoxOdds::ByTier(chances);
    AddLine("odds.rarities", LanguageManager::TextOrEnglish(ScreenText::ODDS_BY_RARITY),
            bodySize_ * 1.1f);
    // A group without a tier is named by what it gives: "unranked" when it holds items, "nothing"
    // when it does not.
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const std::string name =
            tiers[i].tier != nullptr
                ? tiers[i].tier->title
                : (tiers[i].givesItem ? LanguageManager::TextOrEnglish(ScreenText::ODDS_UNRANKED)
                                      : nothing);
        AddLine("odds.rarity." + std::to_string(i), tiers[i].PercentText() + "   " + name,
                bodySize_);
    }
    AddLine("odds.rewards", LanguageManager::TextOrEnglish(ScreenText::ODDS_BY_REWARD),
            bodySize_ * 1.1f);
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const LootBoxReward& reward = *chances[i].reward;
        const std::string name =
            reward.rewardItem.item != nullptr ? reward.rewardItem.item->title : nothing;
        AddLine("odds.reward." + std::to_string(i),
                chances[i].PercentText() + "   " + name + " x" + std::to_string(reward.Amount()),
                bodySize_);
    }
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAsLastSibling();
    }
    Show();
}

// Makes its own UIControls from the stored theme, since the one passed to Create is not kept.
void UILootBoxOdds::AddLine(const std::string& name, const std::string& text, float size) {
    if (GameObject* container = rowContainer.Get()) {
        const UIControls controls(theme_);
        controls.Label(*container, name, UIControls::Across(lineHeight_), text, size);
    }
}

} // namespace qelmo
