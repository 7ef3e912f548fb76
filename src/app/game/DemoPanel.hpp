// The demo's UI panel, made of the engine's controls on a canvas: a title that greets the
// name typed in the text input, a line saying which character is picked, a gauge filling as
// the characters arrive, "Attack" and "Fall" buttons for every character, and a toggle group
// choosing the game speed (slow, normal, fast).
#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace qelmo {

class UiImage;
class UiText;
class World;

class DemoPanel : public Component {
public:
    /// Builds the canvas and its controls into `world` and returns the panel's behaviour.
    static DemoPanel& Build(World& world);

    /// Shows which character is picked ("" for none).
    void ShowPicked(const std::string& name);

protected:
    void Update() override;

private:
    Ref<UiText> title_;
    Ref<UiText> picked_;
    Ref<UiImage> gauge_;
    Ref<UiText> gaugeLabel_;
};

} // namespace qelmo
