// A floating number over a unit (damage, critical, block, heal, poison, or the miss text):
// it shows the amount ("N0"), rises a little over the unit while it lasts and removes
// itself after `lifeTime` seconds of game time. The battle manager copies one of the
// templates made by `Template` for each hit.
#pragma once

#include "battle/BattleScreens.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiDrawList.hpp"

namespace qelmo {

class UIFollowWorldObject;
class UiText;
struct UITheme;

class UICombatText : public Component, public ICombatText {
public:
    float lifeTime = 1.2f;
    int amount = 0;
    Ref<UiText> text;
    /// The same text in dark, a little down and right, so it reads on any scenery.
    Ref<UiText> shadow;

    int Amount() const { return amount; }
    void SetAmount(int value) override;
    void SetText(const std::string& shown) override;
    void Follow(GameObject& anchor) override;

    /// A template of texts in `color` at `size`, named `name` ("battle.text.damage", ...).
    static ObjectTemplate Template(const std::string& name, const UITheme& theme,
                                   const UiColor& color, float size);

protected:
    void Start() override;
    void Update() override;

private:
    UIFollowWorldObject* follower_ = nullptr;
    float age_ = 0;
};

} // namespace qelmo
