// The level and experience bar of a player or an item: the level, the experience gathered
// and needed, the percentage and a gauge. At the maximum level the experience texts read 0,
// the gathered-per-needed text reads the table's "max" text, and the gauge is full. Screens
// copy the four values in (SetLevel, which draws at once) or write the fields (drawn in the
// frame's update); either way only when a value or the language changed.
#pragma once

#include "definitions/ILevel.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/RectLayout.hpp"

#include <string>

namespace qelmo {

class GameObject;
class UIControls;
class UiImage;
class UiText;

class UILevel : public Component, public ILevel {
public:
    Ref<UiText> textLevel;
    Ref<UiText> textCollectExp;
    Ref<UiText> textNextExp;
    Ref<UiText> textCollectPerNextExp;
    Ref<UiText> textRequireExp;
    Ref<UiText> textExpPercent;
    Ref<UiImage> imageExpGage;
    bool showMaxLevelInTextLevel = false;
    bool useFormatForInfo = false;
    int level = 1;
    int maxLevel = 1;
    int collectExp = 0;
    int nextExp = 0;

    /// A bar in `layout` under `parent`: "<name>" holds it, "<name>.level" is the level
    /// number (after the table's "Level" title), "<name>.exp" gathered/needed, and a gauge.
    static UILevel& Create(GameObject& parent, const std::string& name, const RectLayout& layout,
                           const UIControls& controls);

    int Level() const override { return level; }
    int MaxLevel() const override { return maxLevel; }
    int CollectExp() const override { return collectExp; }
    int NextExp() const override { return nextExp; }
    /// Copies the four values of `from` and draws them.
    void SetLevel(const ILevel& from);

    /// Draws the texts and the gauge now.
    void Refresh();

protected:
    void Update() override;

private:
    struct Drawn {
        int level = -1, maxLevel = -1, collectExp = -1, nextExp = -1;
        std::string language;
        bool operator==(const Drawn&) const = default;
    };
    Drawn Current() const;
    Drawn drawn_;
};

} // namespace qelmo
