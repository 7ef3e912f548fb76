/*
 * Stores named animation parameters in a short list and reads them back by name or by handle.
 * Writers go through Written, which creates a missing entry, while readers by name use Find and
 * fall back to false or 0. Triggers share the bool flag and are cleared when consumed.
 */
#include "engine/animation/AnimatorController.hpp"

namespace qelmo {

void AnimatorController::SetBool(std::string_view name, bool value) {
    Written(name).flag = value;
}

// Each parameter has separate flag, number and whole fields, so writing a float leaves the bool
// and integer of the same name unchanged.
void AnimatorController::SetFloat(std::string_view name, float value) {
    Written(name).number = value;
}

void AnimatorController::SetInteger(std::string_view name, int value) {
    Written(name).whole = value;
}

void AnimatorController::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void AnimatorController::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

const AnimatorController::Value* AnimatorController::Find(std::string_view name) const {
    for (const auto& [key, value] : values_) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

AnimatorController::Value* AnimatorController::Find(std::string_view name) {
    // Casting const away is allowed here because this overload runs only on a non-const
    // controller.
    return const_cast<Value*>(std::as_const(*this).Find(name));
}

// The reference holds only until another parameter is added, since growing the list may move its
// entries.
AnimatorController::Value& AnimatorController::Written(std::string_view name) {
    if (Value* value = Find(name)) {
        return *value;
    }
    return values_.emplace_back(std::string(name), Value{}).second;
}

bool AnimatorController::GetBool(std::string_view name) const {
    const Value* value = Find(name);
    return value != nullptr && value->flag;
}

float AnimatorController::GetFloat(std::string_view name) const {
    const Value* value = Find(name);
    return value == nullptr ? 0.0f : value->number;
}

int AnimatorController::GetInteger(std::string_view name) const {
    const Value* value = Find(name);
    return value == nullptr ? 0 : value->whole;
}

bool AnimatorController::IsTriggerSet(std::string_view name) const {
    return GetBool(name);
}

AnimatorController::Parameter AnimatorController::ParameterOf(std::string_view name) {
    // Creating the entry first guarantees that the search below ends. The handle is an index
    // rather than a pointer, so it survives the list growing.
    Written(name);
    std::size_t index = 0;
    while (values_[index].first != name) {
        ++index;
    }
    return {index};
}

// A set trigger answers true once: the next call finds the flag cleared. A missing parameter
// counts as not set.
bool AnimatorController::Consume(Value* value) {
    if (value == nullptr || !value->flag) {
        return false;
    }
    value->flag = false;
    return true;
}

bool AnimatorController::ConsumeTrigger(std::string_view name) {
    return Consume(Find(name));
}

bool AnimatorController::ConsumeTrigger(Parameter parameter) {
    // The index is used unchecked, so the handle must come from this controller's ParameterOf.
    return Consume(&values_[parameter.index].second);
}

} // namespace qelmo
