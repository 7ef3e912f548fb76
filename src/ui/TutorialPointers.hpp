// The tutorial pointers and hints of the management screens. Each reads the progress flags
// (GameModel: the last unlocked level and the pointer flags) when its object is enabled and
// switches its arrow on or off; a pointer is shown on one visit only, because showing it
// stores its flag. The formation pointers form a chain: A and B depend on the level and
// their own flags, C only follows B, D only follows C. The hint after a lost fight shows
// from the first to the fourth second of the first screen after the loss. A lock panel
// covers a feature until its stage is reached.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace qelmo {

class PreferencesStore;
class UiText;

/// Points at the first stage while no stage has been won.
class StoryTutorialArrow : public Component {
public:
    Ref<GameObject> arrow;
    PreferencesStore* preferences = nullptr;

protected:
    void OnEnable() override;
};

/// Pointer A: points at the formation entry once the player reaches level 4.
class FormationTutorialArrow : public Component {
public:
    Ref<GameObject> arrow;
    PreferencesStore* preferences = nullptr;

    /// Switches the arrow off and stores the A flag.
    void SetArrowOff();

protected:
    void OnEnable() override;
};

/// Pointer B: decides 0.02 s after it is enabled; switches itself off when shown before or
/// when the level is below 4.
class FormationTutorialArrowB : public Component {
public:
    Ref<GameObject> arrow;
    PreferencesStore* preferences = nullptr;

    /// Switches the arrow off once the player has done what it asked (its flag was stored
    /// when it showed).
    void SetArrowOff();

protected:
    void OnEnable() override;
};

/// Pointers C and D: decide once, 0.33 s after they are enabled; C follows B (and switches
/// pointer A off), D follows C.
class FormationTutorialArrowC : public Component {
public:
    Ref<GameObject> arrow;
    /// The pointer A it switches off; set by whoever builds both.
    Ref<FormationTutorialArrow> pointerA;
    PreferencesStore* preferences = nullptr;

protected:
    void OnEnable() override;
};

class FormationTutorialArrowD : public Component {
public:
    Ref<GameObject> arrow;
    PreferencesStore* preferences = nullptr;

protected:
    void OnEnable() override;
};

/// The hint after a lost fight: the lose screen sets the client state's lost-fight flag
/// (GameModel); the first screen after it shows the arrow from its first to its fourth
/// second and clears the flag.
class LooseHint : public Component {
public:
    Ref<GameObject> arrow;

protected:
    void Start() override;
};

/// Covers a feature until the player has reached a stage: "Reach stage N first".
class LockedArenaPanel : public Component {
public:
    int neededLevel = 0;
    Ref<UiText> text;
    PreferencesStore* preferences = nullptr;

protected:
    void Start() override;
};

} // namespace qelmo
