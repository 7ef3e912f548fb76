#include "engine/animation/AnimatorController.hpp"

namespace qelmo {

void AnimatorController::SetBool(std::string_view name, bool value) {
    values_[std::string(name)].flag = value;
}

void AnimatorController::SetFloat(std::string_view name, float value) {
    values_[std::string(name)].number = value;
}

void AnimatorController::SetInteger(std::string_view name, int value) {
    values_[std::string(name)].whole = value;
}

void AnimatorController::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void AnimatorController::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

const AnimatorController::Value* AnimatorController::Find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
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

bool AnimatorController::ConsumeTrigger(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end() || !found->second.flag) {
        return false;
    }
    found->second.flag = false;
    return true;
}

} // namespace qelmo
