// The named parameters an animation controller is driven by (bool, float, int and
// trigger) and its replaceable action slot. Game code writes parameters; the animator
// reads them each frame. A parameter exists once it has been written; reading one that
// was never written answers false or 0.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.hpp"

namespace qelmo {

class AnimatorController {
public:
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    /// A trigger stays set until the animator uses it or `ResetTrigger` clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    /// True when the trigger was set; it is cleared by the call.
    bool ConsumeTrigger(std::string_view name);

    /// A parameter named once and then read by handle, for readers that look at the same
    /// few every frame. It reads false or 0 until written, like any unwritten one.
    struct Parameter {
        std::size_t index;
    };
    Parameter ParameterOf(std::string_view name);
    bool GetBool(Parameter parameter) const { return values_[parameter.index].second.flag; }
    float GetFloat(Parameter parameter) const { return values_[parameter.index].second.number; }
    int GetInteger(Parameter parameter) const { return values_[parameter.index].second.whole; }
    bool ConsumeTrigger(Parameter parameter);

    /// The clip played while the action parameter is on (the replaceable action slot).
    void SetActionClip(AnimationClip clip) { actionClip_ = std::move(clip); }
    const AnimationClip& ActionClip() const { return actionClip_; }

private:
    struct Value {
        bool flag = false; ///< bools and triggers
        float number = 0.0f;
        int whole = 0;
    };
    const Value* Find(std::string_view name) const;
    Value* Find(std::string_view name);
    Value& Written(std::string_view name);
    static bool Consume(Value* value);

    // A model has a handful of parameters read every frame: a short list searched in order
    // beats a tree of strings. Entries are never removed, so a handle's index stays good.
    std::vector<std::pair<std::string, Value>> values_;
    AnimationClip actionClip_;
};

} // namespace qelmo
