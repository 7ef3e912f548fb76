/*
 * Reads the live object tree and reports it as plain ControlState values. VisibleControls first
 * brings the layout up to date, then filters the world's objects through IsControl and IsVisible
 * and snapshots the rest with StateOf. Find goes through the same visibility test but returns the
 * object itself. Summary and ToJson turn the snapshots into text.
 */
#include "app/game/ControlInspector.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiInputField.hpp"
#include "engine/ui/UiSelectable.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "engine/ui/Utf8.hpp"
#include "ui/UIDataItem.hpp"

#include <nlohmann/json.hpp>

namespace qelmo {

namespace {

// Multiplies the alpha of each canvas group from the object up to the root, so a faded parent
// fades its children too: groups at 0.5 and 0.01 give 0.005, which IsVisible treats as hidden.
float Opacity(const GameObject& object) {
    float opacity = 1.0f;
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* group = at->GetComponent<UiCanvasGroup>()) {
            opacity *= group->Alpha();
        }
    }
    return opacity;
}

const UiText* FirstText(const GameObject& object) {
    // A disabled text on the object itself does not end the search; the children are still tried,
    // depth first and in order.
    if (const auto* text = object.GetComponent<UiText>(); text && text->IsActiveAndEnabled()) {
        return text;
    }
    for (const GameObject* child : object.Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        if (const UiText* text = FirstText(*child)) {
            return text;
        }
    }
    return nullptr;
}

} // namespace

// This counts unnamed selectables as well, so they appear in VisibleControls although Summary
// leaves them out.
bool ControlInspector::IsControl(const GameObject& object) {
    return object.Name().find('.') != std::string::npos ||
           object.GetComponent<UiSelectable>() != nullptr;
}

bool ControlInspector::IsVisible(const GameObject& object) const {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return false;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    // The threshold is slightly above zero so that an almost finished fade already counts as gone.
    if (rect == nullptr || object.GetComponentInParent<UiCanvas>() == nullptr ||
        Opacity(object) <= 0.01f) {
        return false;
    }
    const UiRect screen = rect->ScreenRect();
    const glm::ivec2 size = world_.ScreenSize();
    // Touching the window's edge is not enough: a rectangle 50 wide at x = -50 has its right side
    // at 0 and is out.
    return screen.width > 0 && screen.height > 0 && screen.Right() > 0 && screen.Bottom() > 0 &&
           screen.x < static_cast<float>(size.x) && screen.y < static_cast<float>(size.y);
}

GameObject* ControlInspector::Find(std::string_view name) const {
    GameObject* byText = nullptr;
    for (GameObject* object : world_.Objects()) {
        if (!IsVisible(*object)) {
            continue;
        }
        // An exact name wins at once, even over an earlier match by text, which is why a text
        // match is only remembered until the loop ends.
        if (object->Name() == name) {
            return object;
        }
        // Only the first selectable with that text is kept; later ones with the same label are not
        // reached this way.
        if (byText == nullptr && object->GetComponent<UiSelectable>() != nullptr &&
            VisibleText(*object) == name) {
            byText = object;
        }
    }
    return byText;
}

std::string ControlInspector::VisibleText(const GameObject& object) {
    if (const auto* input = object.GetComponent<UiInputField>()) {
        if (input->Text().empty()) {
            const UiText* placeholder = input->Placeholder();
            return placeholder != nullptr ? placeholder->Text() : std::string();
        }
        if (input->GetContentType() == UiInputField::ContentType::Password) {
            // One star per UTF-8 character rather than per byte, so the secret is not shown and
            // the length still reads right.
            return std::string(Utf8::Length(input->Text()), '*');
        }
        return input->Text();
    }
    const UiText* text = FirstText(object);
    return text != nullptr ? text->Text() : std::string();
}

ControlState ControlInspector::StateOf(const GameObject& object) const {
    ControlState state;
    state.name = object.Name();
    state.text = VisibleText(object);
    if (const auto* selectable = object.GetComponent<UiSelectable>()) {
        // Objects without a selectable keep the default and report as enabled.
        state.enabled = selectable->IsInteractable();
    }
    // A toggle takes precedence; the list entry's selection is read only when there is no toggle.
    if (const auto* toggle = object.GetComponent<UiToggle>()) {
        state.selected = toggle->IsOn();
    } else if (const auto* entry = object.GetComponent<UIDataItem>()) {
        state.selected = entry->Selected(); // a card picked in a list
    }
    // The object must have a RectTransform. VisibleControls guarantees that, because IsVisible
    // refuses objects without one.
    state.screenRect = object.GetComponent<RectTransform>()->ScreenRect();
    return state;
}

std::vector<ControlState> ControlInspector::VisibleControls() const {
    // Layout comes first because both the visibility test and the reported rectangles read screen
    // positions, which would be stale after a change in this frame.
    for (UiCanvas* canvas : UiCanvas::InDrawingOrder(world_)) {
        canvas->ApplyLayout();
    }
    std::vector<ControlState> controls;
    for (const GameObject* object : world_.Objects()) {
        if (IsControl(*object) && IsVisible(*object)) {
            controls.push_back(StateOf(*object));
        }
    }
    return controls;
}

std::string ControlInspector::Summary() const {
    std::string names;
    for (const ControlState& control : VisibleControls()) {
        if (control.name.find('.') == std::string::npos) {
            continue; // unnamed parts of a control say nothing to the reader
        }
        names += names.empty() ? "" : ", ";
        names += control.name;
    }
    return names.empty() ? "no named control" : names;
}

std::string ControlInspector::ToJson(const ControlState& state) {
    const UiRect& rect = state.screenRect;
    // The ordered type keeps the keys in the order written here. An indent of -1 keeps the output
    // on one line, and the replace handler substitutes invalid UTF-8 where dump would otherwise
    // throw.
    return nlohmann::ordered_json{{"name", state.name},
                                  {"text", state.text},
                                  {"enabled", state.enabled},
                                  {"selected", state.selected},
                                  {"rect", {rect.x, rect.y, rect.width, rect.height}}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace qelmo
