// The formation screen: the game's formations (A, B, C) as rows of slots, one shown at a
// time by its tab, and the player's characters below. Pick a character, then tap a slot to
// place it there (the service moves whoever stood there to the slot the character left);
// tap an occupied slot with nothing picked to empty it. Showing a formation's tab makes it
// the one used in battle. Every change is the service's; the screen redraws from its answer.
// Three tutorial pointers lead a player who has just reached the formation level through it,
// each once (see TutorialPointers.hpp): B at the characters when the screen opens, C at the
// slots while a character is picked, D at the tabs once a character was placed.
#pragma once

#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"
#include "ui/UIDataItem.hpp"

#include <map>
#include <string>

namespace qelmo {

class FormationTutorialArrowB;
class FormationTutorialArrowC;
class GameObject;
class PreferencesStore;
class UIControls;
class UIFormation;
class UIItem;
class UIItemList;
class ClientActions;
class UiText;
struct UITheme;

class UIFormationManager : public UIBase {
public:
    /// Builds the screen "formation" (hidden) under `parent`; its choices go through
    /// `actions`; `preferences` holds the progress flags the tutorial pointers read and
    /// store (may be none: no pointers show).
    static UIFormationManager& Create(GameObject& parent, const UIControls& controls,
                                      ClientActions& actions,
                                      PreferencesStore* preferences = nullptr);

    Ref<UIItemList> uiCharacterList;
    Ref<UiText> textGuide;
    /// Pointer B, at the characters.
    Ref<FormationTutorialArrowB> pickPointer;
    /// Pointer C, which switches the entry's pointer A off when it shows.
    Ref<FormationTutorialArrowC> slotPointer;
    /// Shown while a character is picked; holds pointer C.
    Ref<GameObject> pickedObject;
    /// Shown from the first placement of a visit on; holds pointer D.
    Ref<GameObject> placedObject;
    PreferencesStore* preferences = nullptr;
    std::map<std::string, Ref<UIFormation>> formations;
    std::map<std::string, Ref<GameObject>> tabs;
    /// The formation shown; the last one built when none is (read by the tutorial).
    std::string SelectedFormationName() const { return selected_; }
    /// The character card picked in the list, or none.
    UIItem* SelectedItem() const { return picked_.Get(); }

    void Show() override;
    void Hide() override;
    /// Shows the formation, hides the others and makes it the active one through the service.
    void SelectFormation(const std::string& formationName);
    void SelectItem(UIDataItem& ui);
    void DeselectItem(UIDataItem& ui);
    void ClearSelectedItem();
    /// A tap on a slot of the shown formation.
    void OnClickSlot(const std::string& formationName, int position);
    void OnSetFormationSuccess(const std::string& formationName);

private:
    void Redraw(const std::string& formationName);
    void BuildPointers(GameObject& guide, const UIControls& controls);
    void SetPicked(bool picked);

    std::string selected_;
    Ref<UIItem> picked_;
    const UITheme* theme_ = nullptr;
    ClientActions* actions_ = nullptr;
};

} // namespace qelmo
