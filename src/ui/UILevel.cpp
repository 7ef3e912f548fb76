/*
 * Draws level and experience values into whichever texts and gauge are assigned. SetLevel copies
 * the values in and Update looks at them every frame; both compare a snapshot from Current with
 * the one last drawn and call Refresh only on a difference. Refresh stores the new snapshot
 * itself, so a direct call also counts as drawn and the next Update does not repeat it.
 */
#include "ui/UILevel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "texts/GameText.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UIControls.hpp"
#include "ui/UILanguageText.hpp"

namespace qelmo {

UILevel& UILevel::Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                         const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    GameObject& object = controls.Group(parent, name, layout).GetGameObject();
    auto& bar = object.AddComponent<UILevel>();
    const float textHeight = theme.smallSize * 1.3f;
    // Anchored across the parent's full width at the top with a fixed height; the title and the
    // right-aligned experience text share this row.
    const RectLayout topRow{
        {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, textHeight}};
    UiText& title = controls.Label(object, name + ".title", topRow, "", theme.smallSize);
    title.SetColor(theme.textMuted);
    title.SetWrap(false);
    title.GetGameObject().AddComponent<UILanguageText>(GameText::TITLE_LEVEL, "Level");
    // The number follows the title; the title's width is not known before drawing, so the
    // number sits at a fixed indent wide enough for the English title.
    RectLayout numberAt = topRow;
    numberAt.anchoredPosition.x = theme.smallSize * 3.2f;
    // The width shrinks by the same amount as the indent, so the right edge stays on the parent's
    // edge.
    numberAt.sizeDelta.x = -theme.smallSize * 3.2f;
    UiText& number = controls.Label(object, name + ".level", numberAt, "", theme.smallSize);
    number.SetWrap(false);
    UiText& exp =
        controls.Label(object, name + ".exp", topRow, "", theme.smallSize, UiTextAlignment::Right);
    exp.SetColor(theme.textMuted);
    exp.SetWrap(false);
    const RectLayout gaugeAt{{0.0f, 0.0f},
                             {1.0f, 0.0f},
                             {0.0f, 0.0f},
                             {0.0f, textHeight + theme.spacing * 0.25f},
                             {0.0f, theme.gaugeHeight}};
    UiImage& gauge = controls.Gauge(object, name + ".gauge", gaugeAt, theme.gaugeFill);
    // Only these three controls are assigned here. The other text references stay unset, and
    // Refresh passes over them.
    bar.textLevel = Ref<UiText>(&number);
    bar.textCollectPerNextExp = Ref<UiText>(&exp);
    bar.imageExpGage = Ref<UiImage>(&gauge);
    return bar;
}

void UILevel::SetLevel(const ILevel& from) {
    level = from.Level();
    maxLevel = from.MaxLevel();
    collectExp = from.CollectExp();
    nextExp = from.NextExp();
    // Drawn at once, so a card made this frame shows its bar in this frame's picture.
    if (Current() != drawn_) {
        Refresh();
    }
}

// The language key is part of the snapshot because the texts are built from the language table: a
// language change alone must cause a redraw.
UILevel::Drawn UILevel::Current() const {
    return {level, maxLevel, collectExp, nextExp, LanguageManager::CurrentLanguageKey()};
}

void UILevel::Update() {
    if (Current() != drawn_) {
        Refresh();
    }
}

namespace {

// Does nothing for a text that is unset or gone, so a bar may carry any subset of the texts.
void Write(const Ref<UiText>& text, const std::string& value) {
    if (UiText* control = text.Get()) {
        control->SetText(value);
    }
}

} // namespace

void UILevel::Refresh() {
    drawn_ = Current();
    // The fields start with level and maxLevel both at 1, so a bar that has been given no values
    // draws as full.
    const bool full = level == maxLevel;
    // With useFormatForInfo the table's text under the key is combined with the number; otherwise
    // the number stands alone, as in a bar from Create, where the title is a label of its own.
    const auto number = [this](const char* key, int value) {
        return useFormatForInfo ? LanguageManager::FormatInfo(key, value)
                                : LanguageManager::FormatNumber(value);
    };
    std::string levelText = number(GameText::TITLE_LEVEL, level);
    if (showMaxLevelInTextLevel) {
        levelText += "/" + LanguageManager::FormatNumber(maxLevel);
    }
    Write(textLevel, levelText);
    Write(textCollectExp, full ? "0" : number(GameText::TITLE_COLLECT_EXP, collectExp));
    Write(textNextExp, full ? "0" : number(GameText::TITLE_NEXT_EXP, nextExp));
    Write(textCollectPerNextExp, full ? LanguageManager::GetText(GameText::TITLE_EXP_MAX)
                                      : LanguageManager::FormatNumber(collectExp) + "/" +
                                            LanguageManager::FormatNumber(nextExp));
    Write(textRequireExp,
          full ? "0" : number(GameText::TITLE_REQUIRE_EXP, LevelExpExtention::RequireExp(*this)));
    // A level that needs nothing to pass counts as empty rather than dividing by zero.
    const float ratio = full          ? 1.0f
                        : nextExp > 0 ? static_cast<float>(collectExp) / static_cast<float>(nextExp)
                                      : 0.0f;
    // With 50 gathered of 200 the ratio is 0.25: the percentage is formatted from 25 and the gauge
    // fills to a quarter.
    Write(textExpPercent, LanguageManager::FormatDecimal(ratio * 100.0, 2) + "%");
    if (UiImage* gauge = imageExpGage.Get()) {
        gauge->SetFillAmount(ratio);
    }
}

} // namespace qelmo
