// The bar that floats over a unit in a fight: its name and level, its hit points as a gauge
// and as "hp/max hp" (N0), its buffs in the order of its buff map (as many as there are
// icons), a marker while it may be picked as a target and another while it is the unit
// whose turn it is; a tap on the bar picks its unit as the target while it may be picked. Our
// units' gauges take the friendly colour, foes' the foe colour. The unit shows and hides the bar
// each frame (hidden once it has fallen).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>
#include <vector>

namespace qelmo {

class CharacterEntity;
class UICharacterBuff;
class UIFollowWorldObject;
class UiImage;
class UiText;
struct UITheme;

class UICharacterStats : public Component {
public:
    Ref<UiText> textTitle;
    Ref<UiText> textLevel;
    Ref<UiText> textHpPerMaxHp;
    Ref<UiImage> imageHpGage;
    std::vector<UICharacterBuff*> uiBuffs;
    Ref<GameObject> selectableObject;
    Ref<GameObject> activatingObject;
    Ref<CharacterEntity> character;
    /// Leave the bar where it is instead of over the unit.
    bool notFollowCharacter = false;
    const UITheme* theme = nullptr;

    /// Builds a bar for `unit` under `parent`, named "battle.unit." + the unit's short name.
    static UICharacterStats& Create(GameObject& parent, CharacterEntity& unit,
                                    const UITheme& theme);
    /// The gauge in the friendly colour.
    void SetFriendlyBarColor();

protected:
    void Start() override;
    void Update() override;

private:
    void FollowCharacter();
    UIFollowWorldObject* follower_ = nullptr;
};

} // namespace qelmo
