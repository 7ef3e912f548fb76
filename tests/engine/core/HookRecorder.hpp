// A component that writes every life-cycle hook it receives into a shared list, so tests can
// compare the order the world called them in with the documented one.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

#include <string>
#include <vector>

namespace qelmo::testing {

using HookLog = std::vector<std::string>;

class HookRecorder : public Component {
public:
    HookRecorder(HookLog& log, std::string label) : log_(log), label_(std::move(label)) {}

    /// Record FixedUpdate, Update and LateUpdate too (off by default to keep logs short).
    bool recordFrames = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { NoteFrame("FixedUpdate"); }
    void Update() override { NoteFrame("Update"); }
    void LateUpdate() override { NoteFrame("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { log_.push_back(label_ + "." + hook); }
    void NoteFrame(const char* hook) {
        if (recordFrames) {
            Note(hook);
        }
    }

    HookLog& log_;
    std::string label_;
};

} // namespace qelmo::testing
