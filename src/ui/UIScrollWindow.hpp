// Keeps a long scrolling list cheap: the entries that lie outside the viewport (by more than
// a margin) keep their place in the layout but have their contents switched off and their
// own components paused, so a list of a thousand cards updates, lays out and draws only the
// few the player can see. An entry comes back, exactly as it was, the frame it scrolls into
// view: only what the window itself switched off is switched on again.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <unordered_map>
#include <vector>

namespace qelmo {

class RectTransform;

class UIScrollWindow : public Component {
public:
    /// The clipping rectangle the entries are seen through.
    Ref<RectTransform> viewport;
    /// The object whose children are the entries.
    Ref<GameObject> content;
    /// How far past the viewport an entry still counts as seen, canvas units.
    float margin = 0.0f;

protected:
    void LateUpdate() override;

private:
    struct Paused {
        Ref<GameObject> entry;
        std::vector<Ref<GameObject>> parts;
        std::vector<Component*> components;
    };
    void Pause(GameObject& entry);
    void Resume(GameObject& entry);

    std::unordered_map<const GameObject*, Paused> paused_;
};

} // namespace qelmo
