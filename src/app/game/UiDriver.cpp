/*
 * Plays a script against the running game by pushing input events and checking what is on screen.
 * Each step is broken into small tasks in a queue, and Poll runs them until one needs a frame, the
 * script ends or a check fails. The caller then runs that frame and polls again, as Run does.
 * Tasks keep their progress in their own captures, so a waiting task stays at the front and is
 * called again after each frame. The first failure is reported with its script line and ends the
 * run with exit code 1.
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
#include <memory>

namespace qelmo {

namespace {

// How long a step waits for its control to appear or settle: a screen shows up at the
// end of the frame that asked for it, and some open with a short animation.
constexpr double kSettleSeconds = 2.0;

// The object itself counts as inside, and null does not. Click needs this because a hit may land
// on a child of the control, such as its label.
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
    while (Poll()) {
        program_.RunFrame();
    }
    return exitCode_;
}

// Returns true when a frame must be run before the next call, and false once the script has ended.
// Tasks that finish at once run one after another in the same call, with no frame between them.
bool UiDriver::Poll() {
    while (!ended_) {
        if (tasks_.empty()) {
            if (!started_) {
                // The first scene's controls start in the first frame; a player sees that
                // one first.
                started_ = true;
                tasks_.push_back(Frames(1));
            } else if (nextStep_ < script_.steps.size()) {
                // A step is unpacked only when the queue is empty, so its tasks never mix with
                // those of the step before.
                Begin(script_.steps[nextStep_++]);
            } else {
                ended_ = true;
            }
            continue;
        }
        const Progress progress = tasks_.front()();
        if (progress == Progress::NeedsFrame) {
            return true;
        }
        if (progress == Progress::Failed) {
            Report();
            ended_ = true;
            exitCode_ = 1;
            // The failed step's remaining tasks are dropped, as they rely on the failed one having
            // succeeded.
            tasks_.clear();
        } else {
            tasks_.pop_front();
        }
    }
    return false;
}

// Needs current_ and problem_ to be set. They are, because the one task queued before the first
// step cannot fail, and the failing tasks go through Fail.
void UiDriver::Report() {
    const ControlInspector inspector(program_.GetWorld());
    std::fprintf(stderr, "qelmo: drive: line %d: %s: %s; on screen: %s\n", current_->line,
                 current_->text.c_str(), problem_->c_str(), inspector.Summary().c_str());
}

UiDriver::Progress UiDriver::Fail(std::string problem) {
    problem_ = std::move(problem);
    return Progress::Failed;
}

UiDriver::Task UiDriver::Frames(int count) {
    // The count lives in the task and drops with each call: Frames(2) answers NeedsFrame twice and
    // Done on the third call.
    return [count]() mutable { return count-- > 0 ? Progress::NeedsFrame : Progress::Done; };
}

// Asks the condition once per frame until it holds, and calls onTimeout when time runs out or the
// game wants to quit. onTimeout decides whether that is a failure or simply the end of the wait.
UiDriver::Task UiDriver::WaitFor(std::function<bool()> condition, double seconds,
                                 std::function<Progress()> onTimeout) {
    return [this, condition = std::move(condition), seconds, onTimeout = std::move(onTimeout),
            end = std::optional<double>()]() mutable {
        const Time& time = program_.GetWorld().GetTime();
        if (!end) {
            // The deadline is set at the first call, not when the task is queued, so time spent in
            // earlier tasks does not shorten the wait. Unscaled time keeps it independent of the
            // game's speed.
            end = time.UnscaledTime() + seconds;
        }
        // While a scene load is pending the condition is not asked, since it would be judging the
        // scene that is about to go.
        if (!program_.GetWorld().SceneLoadPending() && condition()) {
            return Progress::Done;
        }
        if (time.UnscaledTime() >= *end || program_.GetEngine().QuitRequested()) {
            return onTimeout();
        }
        return Progress::NeedsFrame;
    };
}

void UiDriver::Begin(const DriverStep& step) {
    // The tasks keep references to the step as well, so script_ must stay unchanged while it is
    // being played.
    current_ = &step;
    const auto goOn = [] { return Progress::Done; };
    // A scene about to be replaced is not what the player acts on: its successor is.
    tasks_.push_back(WaitFor([] { return true; }, kSettleSeconds, goOn));
    // Checked after the wait above, which also ends when the game quits, so a step on a closing
    // game fails instead of acting on it.
    tasks_.push_back([this] {
        return program_.GetEngine().QuitRequested() ? Fail("the game has quit") : Progress::Done;
    });
    using Verb = DriverStep::Verb;
    switch (step.verb) {
    case Verb::Click:
        return Click(step);
    case Verb::Type:
        return Type(step);
    case Verb::Key:
        return PressKey(step);
    case Verb::Wait:
        // The condition never holds, so the task runs to its deadline, and goOn turns that timeout
        // into success.
        tasks_.push_back(WaitFor([] { return false; }, step.seconds, goOn));
        return;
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
        tasks_.push_back([this] {
            Dump();
            return Progress::Done;
        });
        return;
    }
}

// A finger goes down and up where a phone's player taps; a mouse moves there first.
void UiDriver::Press(glm::vec2 position, bool down) {
    DrivenPlatform& platform = program_.GetPlatform();
    if (program_.Options().driveByTouch) {
        // Down and up carry the same finger number, so they belong to one touch.
        constexpr std::int64_t kFinger = 1;
        platform.Push(InputEvent{
            TouchEvent{kFinger, down ? TouchPhase::Began : TouchPhase::Ended, position}});
        return;
    }
    if (down) {
        platform.Push(InputEvent{PointerMoveEvent{position}});
    }
    platform.Push(InputEvent{PointerButtonEvent{PointerButton::Left, down, position}});
}

GameObject* UiDriver::Visible(const std::string& name) {
    return ControlInspector(program_.GetWorld()).Find(name);
}

void UiDriver::Click(const DriverStep& step) {
    const auto usable = [this, &step] {
        GameObject* control = Visible(step.name);
        const auto* selectable =
            control != nullptr ? control->GetComponent<UiSelectable>() : nullptr;
        // A control without a UiSelectable has no disabled state to check, so being visible is
        // enough.
        return control != nullptr && (selectable == nullptr || selectable->IsInteractable());
    };
    // The control is looked up again at the timeout to tell a disabled control from a missing one.
    tasks_.push_back(WaitFor(usable, kSettleSeconds, [this, &step] {
        return Fail(Visible(step.name) != nullptr ? "the control cannot be used now"
                                                  : "no such control on screen");
    }));
    // Shared by the press and the release, so the release lands on the same point even if the
    // control has moved or vanished in between.
    auto centre = std::make_shared<glm::vec2>();
    tasks_.push_back([this, &step, centre] {
        // The dereference relies on the wait just before: it found the control, and Poll goes
        // straight on to this task without running a frame.
        GameObject& control = *Visible(step.name);
        World& world = program_.GetWorld();
        // Layout is brought up to date first, so the rectangle and the hit test both use current
        // positions.
        for (UiCanvas* canvas : UiCanvas::InDrawingOrder(world)) {
            canvas->ApplyLayout();
        }
        *centre = control.GetComponent<RectTransform>()->ScreenRect().Center();
        const GameObject* hit = UiCanvas::HitTest(world, *centre);
        if (!IsInside(hit, control)) {
            return Fail("covered by " + NameOf(hit));
        }
        Press(*centre, true);
        return Progress::Done;
    });
    // The press gets a frame of its own, so the game handles it before the release arrives.
    tasks_.push_back(Frames(1));
    tasks_.push_back([this, centre] {
        Press(*centre, false);
        return Progress::Done;
    });
    // What the press made starts in the next frame; the next step sees it started.
    tasks_.push_back(Frames(2));
}

void UiDriver::Type(const DriverStep& step) {
    tasks_.push_back([this, &step] {
        if (program_.GetWorld().GetSystem<UiEventSystem>().Focused() == nullptr) {
            return Fail("no text input has the focus (click one first)");
        }
        program_.GetPlatform().Push(InputEvent{TextEvent{step.value}});
        return Progress::Done;
    });
    tasks_.push_back(Frames(1));
}

void UiDriver::PressKey(const DriverStep& step) {
    // Takes three frames in all: one after the key goes down, one after it comes up, and one more
    // for what the key set off.
    for (const bool down : {true, false}) {
        tasks_.push_back([this, &step, down] {
            program_.GetPlatform().Push(InputEvent{KeyEvent{step.key, down}});
            return Progress::Done;
        });
        tasks_.push_back(Frames(1));
    }
    tasks_.push_back(Frames(1));
}

void UiDriver::Until(const DriverStep& step) {
    tasks_.push_back(WaitFor([this, &step] { return Visible(step.name) != nullptr; }, step.seconds,
                             [this, &step] {
                                 // The seconds are cut to a whole number for the message, so a
                                 // wait of 2.5 is reported as 2 s.
                                 return Fail("not on screen after " +
                                             std::to_string(static_cast<int>(step.seconds)) + " s");
                             }));
}

void UiDriver::Expect(const DriverStep& step) {
    const auto shows = [this, &step] {
        GameObject* control = Visible(step.name);
        // The expected value may be just a part of the visible text: "10" is found in "Gold 100".
        return control != nullptr &&
               ControlInspector::VisibleText(*control).find(step.value) != std::string::npos;
    };
    tasks_.push_back(WaitFor(shows, kSettleSeconds, [this, &step] {
        GameObject* control = Visible(step.name);
        if (control == nullptr) {
            return Fail("no such control on screen");
        }
        return Fail("its text is '" + ControlInspector::VisibleText(*control) + "'");
    }));
}

void UiDriver::Selected(const DriverStep& step) {
    const auto picked = [this, &step] {
        GameObject* control = Visible(step.name);
        return control != nullptr &&
               ControlInspector(program_.GetWorld()).StateOf(*control).selected;
    };
    tasks_.push_back(WaitFor(picked, kSettleSeconds, [this, &step] {
        return Fail(Visible(step.name) != nullptr ? "the control is not picked"
                                                  : "no such control on screen");
    }));
}

// Waits a moment like the other checks, so a screen on its way out is not taken for one that
// stays.
void UiDriver::Absent(const DriverStep& step) {
    tasks_.push_back(WaitFor([this, &step] { return Visible(step.name) == nullptr; },
                             kSettleSeconds, [this] { return Fail("the control is on screen"); }));
}

void UiDriver::Shot(const DriverStep& step) {
    // Works over two calls: the first asks for the capture and requests a frame, and the second,
    // after that frame is drawn, asks whether the file was written. The captured flag tells the
    // calls apart.
    tasks_.push_back([this, &step, asked = false]() mutable {
        if (!program_.Draws()) {
            std::printf("qelmo: drive: line %d: shot %s skipped: nothing is drawn headless\n",
                        step.line, step.name.c_str());
            // Counts as done, so the same script can run with or without a window.
            return Progress::Done;
        }
        const std::filesystem::path directory = program_.Options().screenshots;
        const std::filesystem::path path = directory / step.name;
        if (!asked) {
            std::error_code error;
            // An error here is not reported on its own; if the folder is missing, the picture
            // cannot be written and the second call fails.
            std::filesystem::create_directories(directory, error);
            program_.CaptureNextFrame(path.string());
            asked = true;
            return Progress::NeedsFrame;
        }
        return program_.CaptureWritten() ? Progress::Done
                                         : Fail("could not write " + path.string());
    });
}

void UiDriver::Dump() {
    // Positions are refreshed before the controls are read, as in Click.
    for (UiCanvas* canvas : UiCanvas::InDrawingOrder(program_.GetWorld())) {
        canvas->ApplyLayout();
    }
    for (const ControlState& control : ControlInspector(program_.GetWorld()).VisibleControls()) {
        std::printf("%s\n", ControlInspector::ToJson(control).c_str());
    }
    // Flushed at once, so a program reading the output through a pipe gets the lines at this step
    // and not when the buffer fills.
    std::fflush(stdout);
}

} // namespace qelmo
