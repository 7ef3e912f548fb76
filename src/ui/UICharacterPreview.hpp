// A character's 3D figure on a menu: its battle model on a small plinth, breathing in its
// idle pose and turning slowly, seen through a viewport of the screen by a camera that keeps
// the whole figure in view whatever the rectangle's shape. The figure is built by the same
// code that gives a battle unit its look. The content gives equipment no look of its own, so
// what a character wears does not change its figure.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/RectLayout.hpp"

#include <string>

#include <glm/vec2.hpp>

namespace qelmo {

class CharacterItem;
class GameObject;
class MeshRenderer;
class UIControls;
class UiViewport;

class UICharacterPreview : public Component {
public:
    /// A preview named `name` in `layout` under `parent`, showing nobody yet.
    static UICharacterPreview& Create(GameObject& parent, const std::string& name,
                                      const RectLayout& layout, const UIControls& controls);

    /// Shows `character`'s figure (nullptr: the empty plinth). The same character again keeps
    /// its figure where it has turned to. A character without a model gets the default figure.
    void Show(const CharacterItem* character);
    const CharacterItem* Shown() const { return shown_; }
    /// The figure's object, for tests; nullptr while nobody is shown.
    GameObject* Figure() const;

    float turnSpeed = 18.0f; ///< degrees per second

protected:
    /// Turns the figure, and places the camera again when the rectangle changed size.
    void Update() override;

private:
    /// Steps the eye back until the figure, at any angle, fits the rectangle with a border.
    void FrameCamera();

    Ref<UiViewport> viewport_;
    Ref<MeshRenderer> plinth_;
    Ref<GameObject> figure_;
    const CharacterItem* shown_ = nullptr;
    float angle_ = 0.0f;
    float figureHeight_ = 1.8f; ///< metres, from the ground to the top of the figure
    float figureRadius_ = 0.5f; ///< metres the figure reaches out from its axis as it turns
    glm::vec2 framedFor_{0.0f}; ///< the rectangle's size the camera was last placed for
};

} // namespace qelmo
