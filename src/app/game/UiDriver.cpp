/*
 * Plays a script against the running game by pushing input events and running frames itself, since
 * nothing else moves the game on. Run hands the steps to Do one by one, and each handler returns
 * nothing on success or a text saying what went wrong. The first problem ends the script with exit
 * code 1 and a line on what is on screen. Almost all waiting goes through WaitFor, which runs
 * frames until a condition holds or the time is up. Controls are looked up afresh by name, because
 * a frame may destroy them.
 */
#include "app/game/UiDriver.hpp"

#include "app/game/ControlInspector.hpp"
#include "app/game/DrivenPlatform.hpp"
#include "app/game/GameProgram.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiSelectable.hpp"

#include <cstdio>
#include <filesystem>

namespace qelmo {

namespace {

// How long a step waits for its control to appear or settle: a screen shows up at the
// end of the frame that asked for it, and some open with a short animation.
constexpr double kSettleSeconds = 2.0;

// An object counts as inside itself, and null is inside nothing.
bool IsInside(const GameObject* object, const GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

// The nearest name a reader can place: the object's own, else its closest dotted ancestor.
std::string NameOf(const GameObject* object) {
    // For an object "Icon" under "shop.buy" this gives "shop.buy". With no dotted name on the way
    // up, the object's own name has to do.
    for (const GameObject* at = object; at != nullptr; at = at->Parent()) {
        if (at->Name().find('.') != std::string::npos) {
            return at->Name();
        }
    }
    return object != nullptr ? object->Name() : std::string("nothing");
}

} // namespace

UiDriver::UiDriver(GameProgram& program, DriverScript script)
    : program_(program), script_(std::move(script)) {}

int UiDriver::Run() {
    // The first scene's controls start in the first frame; a player sees that one first.
    Frame();
    for (const DriverStep& step : script_.steps) {
        if (auto problem = Do(step)) {
            const ControlInspector inspector(program_.GetWorld());
            std::fprintf(stderr, "qelmo: drive: line %d: %s: %s; on screen: %s\n", step.line,
                         step.text.c_str(), problem->c_str(), inspector.Summary().c_str());
            return 1;
        }
    }
    return 0;
}

// The result of the wait is not needed: a quit is caught by the next check, and after a time-out
// the step goes ahead with its own checks.
std::optional<std::string> UiDriver::Do(const DriverStep& step) {
    // A scene about to be replaced is not what the player acts on: its successor is.
    WaitFor([this] { return !program_.GetWorld().SceneLoadPending(); }, kSettleSeconds);
    if (program_.GetEngine().QuitRequested()) {
        return std::string("the game has quit");
    }
    using Verb = DriverStep::Verb;
    switch (step.verb) {
    case Verb::Click:
        return Click(step);
    case Verb::Type:
        return Type(step);
    case Verb::Key:
        return PressKey(step);
    case Verb::Wait:
        WaitSeconds(step.seconds);
        return std::nullopt;
    case Verb::Until:
        return Until(step);
    case Verb::Expect:
        return Expect(step);
    case Verb::Selected:
        return Selected(step);
    case Verb::Absent:
        return Absent(step);
    case Verb::Shot:
        return Shot(step);
    case Verb::Dump:
        Dump();
        return std::nullopt;
    }
    return std::nullopt;
}

void UiDriver::Frame() {
    program_.RunFrame();
}

// The condition is tested before the clock, so one that already holds costs no frame. While a
// scene load is pending it is not asked at all, which keeps it from being judged on the outgoing
// scene. Time is unscaled, so a paused or slowed game cannot stall the script. At 1/60 s per
// frame, 2 seconds is about 120 frames.
bool UiDriver::WaitFor(const std::function<bool()>& condition, double seconds) {
    const Time& time = program_.GetWorld().GetTime();
    const double end = time.UnscaledTime() + seconds;
    while (program_.GetWorld().SceneLoadPending() || !condition()) {
        if (time.UnscaledTime() >= end || program_.GetEngine().QuitRequested()) {
            return false;
        }
        Frame();
    }
    return true;
}

// A condition that never holds makes WaitFor use up the full time; only a quit ends it sooner.
void UiDriver::WaitSeconds(double seconds) {
    WaitFor([] { return false; }, seconds);
}

GameObject* UiDriver::Visible(const std::string& name) {
    return ControlInspector(program_.GetWorld()).Find(name);
}

std::optional<std::string> UiDriver::Click(const DriverStep& step) {
    // A control without a UiSelectable has no state that could forbid the click, so being visible
    // is enough.
    const auto usable = [this, &step] {
        GameObject* control = Visible(step.name);
        const auto* selectable =
            control != nullptr ? control->GetComponent<UiSelectable>() : nullptr;
        return control != nullptr && (selectable == nullptr || selectable->IsInteractable());
    };
    if (!WaitFor(usable, kSettleSeconds)) {
        return std::string(Visible(step.name) != nullptr ? "the control cannot be used now"
                                                         : "no such control on screen");
    }
    // No frame has run since the wait succeeded, so the control is still there and the lookup
    // cannot give null.
    GameObject& control = *Visible(step.name);
    World& world = program_.GetWorld();
    // Brings the rectangles up to date, so that the centre and the hit test use the present
    // layout.
    for (UiCanvas* canvas : UiCanvas::InDrawingOrder(world)) {
        canvas->ApplyLayout();
    }
    const glm::vec2 centre = control.GetComponent<RectTransform>()->ScreenRect().Center();
    const GameObject* hit = UiCanvas::HitTest(world, centre);
    // A hit on a child, such as a button's label, counts as hitting the control. Anything else
    // means that a player's click would land elsewhere too.
    if (!IsInside(hit, control)) {
        return "covered by " + NameOf(hit);
    }
    DrivenPlatform& platform = program_.GetPlatform();
    // The pointer moves first so that the press finds it in place. Press and release go into
    // separate frames, so the game sees the button held for one frame.
    platform.Push(InputEvent{PointerMoveEvent{centre}});
    platform.Push(InputEvent{PointerButtonEvent{PointerButton::Left, true, centre}});
    Frame();
    platform.Push(InputEvent{PointerButtonEvent{PointerButton::Left, false, centre}});
    Frame();
    // What the press made starts in the next frame; the next step sees it started.
    Frame();
    return std::nullopt;
}

// Does not wait for the focus: an earlier step must already have given it to a text input.
std::optional<std::string> UiDriver::Type(const DriverStep& step) {
    if (program_.GetWorld().GetSystem<UiEventSystem>().Focused() == nullptr) {
        return std::string("no text input has the focus (click one first)");
    }
    program_.GetPlatform().Push(InputEvent{TextEvent{step.value}});
    Frame();
    return std::nullopt;
}

// One frame with the key down, one with it up, and a third, as after a click, for whatever the key
// opened to start.
std::optional<std::string> UiDriver::PressKey(const DriverStep& step) {
    DrivenPlatform& platform = program_.GetPlatform();
    for (const bool down : {true, false}) {
        platform.Push(InputEvent{KeyEvent{step.key, down}});
        Frame();
    }
    Frame();
    return std::nullopt;
}

// The time limit comes from the script here. The message cuts it to whole seconds, so 2.5 is
// reported as 2.
std::optional<std::string> UiDriver::Until(const DriverStep& step) {
    if (!WaitFor([this, &step] { return Visible(step.name) != nullptr; }, step.seconds)) {
        return "not on screen after " + std::to_string(static_cast<int>(step.seconds)) + " s";
    }
    return std::nullopt;
}

// The expected value only has to occur somewhere in the control's visible text: "Gold" matches
// "Gold: 120".
std::optional<std::string> UiDriver::Expect(const DriverStep& step) {
    const auto shows = [this, &step] {
        GameObject* control = Visible(step.name);
        return control != nullptr &&
               ControlInspector::VisibleText(*control).find(step.value) != std::string::npos;
    };
    if (WaitFor(shows, kSettleSeconds)) {
        return std::nullopt;
    }
    // Looked up again after the time-out, so the message tells a missing control from one with the
    // wrong text.
    GameObject* control = Visible(step.name);
    if (control == nullptr) {
        return std::string("no such control on screen");
    }
    return "its text is '" + ControlInspector::VisibleText(*control) + "'";
}

std::optional<std::string> UiDriver::Selected(const DriverStep& step) {
    const auto picked = [this, &step] {
        GameObject* control = Visible(step.name);
        return control != nullptr &&
               ControlInspector(program_.GetWorld()).StateOf(*control).selected;
    };
    if (WaitFor(picked, kSettleSeconds)) {
        return std::nullopt;
    }
    return std::string(Visible(step.name) != nullptr ? "the control is not picked"
                                                     : "no such control on screen");
}

// Waits a moment like the other checks, so a screen on its way out is not taken for one that
// stays.
std::optional<std::string> UiDriver::Absent(const DriverStep& step) {
    // Passes at once when the control is not on screen to begin with.
    if (WaitFor([this, &step] { return Visible(step.name) == nullptr; }, kSettleSeconds)) {
        return std::nullopt;
    }
    return std::string("the control is on screen");
}

std::optional<std::string> UiDriver::Shot(const DriverStep& step) {
    // A skipped shot counts as success, so the same script can run headless.
    if (!program_.Draws()) {
        std::printf("qelmo: drive: line %d: shot %s skipped: nothing is drawn headless\n",
                    step.line, step.name.c_str());
        return std::nullopt;
    }
    const std::filesystem::path directory = program_.Options().screenshots;
    std::error_code error;
    // The error is not checked here; if the directory cannot be made, the write fails and is
    // reported below.
    std::filesystem::create_directories(directory, error);
    const std::filesystem::path path = directory / step.name;
    program_.CaptureNextFrame(path.string());
    // A single frame is enough, as the draw hook writes the file while that frame is drawn.
    Frame();
    if (!program_.CaptureWritten()) {
        return "could not write " + path.string();
    }
    return std::nullopt;
}

// Prints one JSON object per line, with the layout applied first so that the states are current.
// The flush hands the lines over at once, even when the output goes to a pipe.
void UiDriver::Dump() {
    for (UiCanvas* canvas : UiCanvas::InDrawingOrder(program_.GetWorld())) {
        canvas->ApplyLayout();
    }
    for (const ControlState& control : ControlInspector(program_.GetWorld()).VisibleControls()) {
        std::printf("%s\n", ControlInspector::ToJson(control).c_str());
    }
    std::fflush(stdout);
}

} // namespace qelmo
