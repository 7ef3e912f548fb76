/*
 * Builds the demo's control panel as a tree of objects under one canvas and keeps its texts and
 * gauge current. Build makes the controls once and ties them to the world through listeners: the
 * buttons act on the walkers, the toggles set the time scale, and the text input rewrites the
 * title. The listeners on the buttons and toggles hold the world by reference, so it has to
 * outlive them. Afterwards Update recounts the walkers for the gauge, while the picked line
 * changes when ShowPicked is called.
 */
#include "app/game/DemoPanel.hpp"

#include <array>

#include "app/game/DemoWalker.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiInputField.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "engine/ui/UiToggleGroup.hpp"

namespace qelmo {

namespace {

constexpr UiColor kPanel{0.1f, 0.12f, 0.18f, 0.86f};
constexpr UiColor kControl{0.27f, 0.33f, 0.48f, 1.0f};
constexpr UiColor kLight{0.95f, 0.95f, 0.92f, 1.0f};
constexpr UiColor kGaugeFill{0.36f, 0.8f, 0.42f, 1.0f};

// A fixed-size control whose top-left corner sits `position` from its parent's top-left.
RectLayout TopLeft(glm::vec2 position, glm::vec2 size) {
    return RectLayout::Fixed({0.0f, 0.0f}, {0.0f, 0.0f}, position, size);
}

UiText& AddText(World& world, GameObject& parent, const char* name, std::string text,
                glm::vec2 position, glm::vec2 size, float fontSize) {
    auto& rect = RectTransform::Create(world, name, &parent, TopLeft(position, size));
    return rect.GetGameObject().AddComponent<UiText>(std::move(text), fontSize, kLight);
}

// The label stretches over its control and centres its text, so it needs no position or size of
// its own.
UiText& AddLabel(World& world, GameObject& control, std::string text, float fontSize) {
    auto& rect = RectTransform::Create(world, "Label", &control, RectLayout::Stretch());
    auto& label = rect.GetGameObject().AddComponent<UiText>(std::move(text), fontSize, kLight);
    label.SetAlignment(UiTextAlignment::Center);
    return label;
}

// The caption also makes the object's name: "Attack" gives "Attack Button". Changing a caption
// therefore changes the name by which the object can be looked up.
UiButton& AddButton(World& world, GameObject& parent, const char* text, glm::vec2 position) {
    auto& rect = RectTransform::Create(world, std::string(text) + " Button", &parent,
                                       TopLeft(position, {150.0f, 56.0f}));
    GameObject& object = rect.GetGameObject();
    object.AddComponent<UiImage>(kControl);
    auto& button = object.AddComponent<UiButton>();
    AddLabel(world, object, text, 24.0f);
    return button;
}

// A toggle: a box with a check mark that shows while on, and its label beside it.
UiToggle& AddToggle(World& world, GameObject& parent, UiToggleGroup& group, const char* text,
                    glm::vec2 position) {
    auto& rect = RectTransform::Create(world, std::string(text) + " Toggle", &parent,
                                       TopLeft(position, {100.0f, 48.0f}));
    GameObject& object = rect.GetGameObject();
    object.AddComponent<UiImage>(kControl);
    auto& toggle = object.AddComponent<UiToggle>(false);
    // The check mark is a child object of its own, because the toggle shows and hides it as its
    // graphic while the box behind it stays.
    auto& check = RectTransform::Create(world, "Checkmark", &object, RectLayout::Stretch(5.0f));
    toggle.SetGraphic(&check.GetGameObject().AddComponent<UiImage>(kGaugeFill));
    AddLabel(world, object, text, 20.0f);
    toggle.SetGroup(&group);
    return toggle;
}

// Looks the walkers up at each call instead of keeping a list, so characters added or removed
// after the panel was built are handled correctly. `action` is any DemoWalker method without
// arguments or result.
void ForEveryWalker(World& world, void (DemoWalker::*action)()) {
    for (DemoWalker* walker : world.FindObjectsOfType<DemoWalker>()) {
        (walker->*action)();
    }
}

} // namespace

DemoPanel& DemoPanel::Build(World& world) {
    UiCanvas& canvas = UiCanvas::Create(world, "Demo Canvas");
    GameObject& root = canvas.GetGameObject();
    auto& panelRect =
        RectTransform::Create(world, "Panel", &root, TopLeft({24.0f, 24.0f}, {380.0f, 470.0f}));
    GameObject& panel = panelRect.GetGameObject();
    panel.AddComponent<UiImage>(kPanel);
    // The behaviour is added before the controls, so that its references can be filled in as each
    // control is made.
    DemoPanel& behaviour = panel.AddComponent<DemoPanel>();

    // Positions count from the panel's corner, not the canvas's: the panel sits at (24, 24), so
    // the title at (20, 14) lands at (44, 38) on the canvas.
    behaviour.title_ = &AddText(world, panel, "Title", "Qelmo engine demo", {20.0f, 14.0f},
                                {340.0f, 40.0f}, 28.0f);
    behaviour.picked_ =
        &AddText(world, panel, "Picked", "", {20.0f, 58.0f}, {340.0f, 30.0f}, 20.0f);
    // Goes through ShowPicked so that the first text is worded like the later ones.
    behaviour.ShowPicked("");

    // The gauge: a dark track with a fill that grows from the left.
    auto& track =
        RectTransform::Create(world, "Gauge", &panel, TopLeft({20.0f, 100.0f}, {340.0f, 34.0f}));
    track.GetGameObject().AddComponent<UiImage>(UiColor{0.05f, 0.06f, 0.08f, 1.0f});
    auto& fill =
        RectTransform::Create(world, "Fill", &track.GetGameObject(), RectLayout::Stretch(3.0f));
    auto& gauge = fill.GetGameObject().AddComponent<UiImage>(kGaugeFill);
    gauge.SetFillMethod(UiFillMethod::Horizontal);
    gauge.SetFillAmount(0.0f);
    behaviour.gauge_ = &gauge;
    behaviour.gaugeLabel_ = &AddLabel(world, track.GetGameObject(), "", 18.0f);

    // The walkers are searched for at the click, not here, so the panel can be built before any
    // character exists.
    AddButton(world, panel, "Attack", {20.0f, 150.0f}).OnClick().AddListener([&world] {
        ForEveryWalker(world, &DemoWalker::Attack);
    });
    AddButton(world, panel, "Fall", {210.0f, 150.0f}).OnClick().AddListener([&world] {
        ForEveryWalker(world, &DemoWalker::ToggleDeath);
    });

    AddText(world, panel, "Speed Label", "Game speed", {20.0f, 222.0f}, {340.0f, 30.0f}, 20.0f);
    auto& groupRect =
        RectTransform::Create(world, "Speed", &panel, TopLeft({20.0f, 256.0f}, {340.0f, 48.0f}));
    auto& group = groupRect.GetGameObject().AddComponent<UiToggleGroup>(false);
    constexpr std::array<std::pair<const char*, float>, 3> kSpeeds{
        {{"Slow", 0.5f}, {"Normal", 1.0f}, {"Fast", 2.0f}}};
    // The toggles stand 120 apart and are 100 wide: they start at 0, 120 and 240, and the last
    // ends at 340, the width of the group.
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        const char* const text = kSpeeds[i].first;
        const float scale = kSpeeds[i].second;
        UiToggle& toggle = AddToggle(world, groupRect.GetGameObject(), group, text,
                                     {static_cast<float>(i) * 120.0f, 0.0f});
        // Sets the starting choice silently and before the listener is attached, so building the
        // panel leaves the time scale alone. The exact comparison works because the table holds
        // the literal 1.0f.
        toggle.SetIsOnWithoutNotify(scale == 1.0f);
        toggle.OnValueChanged().AddListener([&world, scale](bool on) {
            // Going from Slow to Fast changes two toggles. Only the one switched on sets the
            // scale, so the order in which the two report does not matter.
            if (on) {
                world.GetTime().SetTimeScale(scale);
            }
        });
    }

    AddText(world, panel, "Name Label", "Your name", {20.0f, 320.0f}, {340.0f, 30.0f}, 20.0f);
    auto& inputRect = RectTransform::Create(world, "Name Input", &panel,
                                            TopLeft({20.0f, 354.0f}, {340.0f, 52.0f}));
    GameObject& inputObject = inputRect.GetGameObject();
    inputObject.AddComponent<UiImage>(UiColor{0.93f, 0.93f, 0.9f, 1.0f});
    auto& textRect = RectTransform::Create(world, "Text", &inputObject, RectLayout::Stretch(10.0f));
    auto& typed = textRect.GetGameObject().AddComponent<UiText>("", 22.0f, UiText::kDefaultColor);
    auto& hintRect =
        RectTransform::Create(world, "Placeholder", &inputObject, RectLayout::Stretch(10.0f));
    auto& hint = hintRect.GetGameObject().AddComponent<UiText>("Type a name...", 22.0f,
                                                               UiColor{0.45f, 0.45f, 0.45f, 1.0f});
    // The field is given pointers to both texts, so they have to be made first.
    auto& input = inputObject.AddComponent<UiInputField>(&typed, &hint);
    // With 16 characters the longest greeting is 24: 7 for "Hello, ", the name, and the
    // exclamation mark.
    input.SetCharacterLimit(16);
    // Captures a copy of the title's Ref and not the panel, and checks it at each change, so a
    // title that is gone is skipped. Typing "Ada" gives "Hello, Ada!", and clearing the input
    // brings the first title back.
    input.OnValueChanged().AddListener([title = behaviour.title_](const std::string& name) {
        if (UiText* text = title.Get()) {
            text->SetText(name.empty() ? "Qelmo engine demo" : "Hello, " + name + "!");
        }
    });

    AddText(world, panel, "Hint", "Click a character to pick it.", {20.0f, 418.0f}, {340.0f, 36.0f},
            18.0f);
    return behaviour;
}

void DemoPanel::ShowPicked(const std::string& name) {
    if (UiText* text = picked_.Get()) {
        text->SetText(name.empty() ? "Nobody picked" : "Picked: " + name);
    }
}

// Counts afresh each time instead of adding up arrivals, so the figures stay right when walkers
// come or go.
void DemoPanel::Update() {
    const auto walkers = GetWorld().FindObjectsOfType<DemoWalker>();
    int arrived = 0;
    for (const DemoWalker* walker : walkers) {
        arrived += walker->HasArrived() ? 1 : 0;
    }
    // Without walkers the share is 0, which avoids dividing zero by zero. The cast keeps the
    // fraction: 2 of 5 gives 0.4, where whole numbers would give 0.
    const float share = walkers.empty() ? 0.0f : static_cast<float>(arrived) / walkers.size();
    if (UiImage* gauge = gauge_.Get()) {
        gauge->SetFillAmount(share);
    }
    if (UiText* label = gaugeLabel_.Get()) {
        label->SetText(std::to_string(arrived) + " of " + std::to_string(walkers.size()) +
                       " in place");
    }
}

} // namespace qelmo
