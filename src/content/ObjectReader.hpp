// Reads the members of one JSON object into a definition, checking each value's type, and
// reports every member that nothing read: unknown field names are nearly always typos.
// Values of the wrong type are reported and leave the target at its default.
#pragma once

#include "content/EnumNames.hpp"
#include "content/SourceFile.hpp"
#include "definitions/AnimationClipData.hpp"
#include "definitions/Attributes.hpp"
#include "definitions/CalculationAttributes.hpp"
#include "definitions/Color.hpp"
#include "definitions/Int32Attribute.hpp"
#include "definitions/Vector3.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qelmo {

/// Where a value sits and where its problems go.
struct ReadContext {
    Location where;
    ContentReport& report;

    void Error(const std::string& text) const { report.Error(where.file->name, where.path, text); }
};

/// A value as messages show it: its JSON text, shortened when long.
std::string Shown(const Json& value);

/// Plain values of the right type and range are taken without a context: where a value
/// sits is only needed for a message. False, leaving the target as it was, otherwise.
bool TakeValue(const Json& value, int& target);
bool TakeValue(const Json& value, std::uint16_t& target);
bool TakeValue(const Json& value, float& target);
bool TakeValue(const Json& value, bool& target);
bool TakeValue(const Json& value, std::string& target);

bool ReadValue(const Json& value, const ReadContext& at, int& target);
bool ReadValue(const Json& value, const ReadContext& at, std::uint16_t& target);
bool ReadValue(const Json& value, const ReadContext& at, float& target);
bool ReadValue(const Json& value, const ReadContext& at, bool& target);
bool ReadValue(const Json& value, const ReadContext& at, std::string& target);
bool ReadValue(const Json& value, const ReadContext& at, std::vector<std::string>& target);
bool ReadValue(const Json& value, const ReadContext& at, Color& target);
bool ReadValue(const Json& value, const ReadContext& at, Vector3& target);
bool ReadValue(const Json& value, const ReadContext& at, Int32Attribute& target);
bool ReadValue(const Json& value, const ReadContext& at, Attributes& target);
bool ReadValue(const Json& value, const ReadContext& at, CalculationAttributes& target);
bool ReadValue(const Json& value, const ReadContext& at, AnimationClipData& target);

/// An enumeration by member name or by number.
template <class E>
requires std::is_enum_v<E>
bool ReadValue(const Json& value, const ReadContext& at, E& target) {
    const auto names = EnumNames<E>::Names();
    for (const EnumName<E>& member : names) {
        const bool byName = value.is_string() && value.get<std::string>() == member.name;
        const bool byNumber = value.is_number_integer() &&
                              value.get<long long>() == static_cast<long long>(member.value);
        if (byName || byNumber) {
            target = member.value;
            return true;
        }
    }
    std::string expected;
    for (const EnumName<E>& member : names) {
        expected += (expected.empty() ? "" : ", ") + std::string(member.name);
    }
    at.Error("expected one of " + expected + " (or its number), found " + Shown(value));
    return false;
}

/// `null` leaves the value absent; anything else is read into a fresh value.
template <class T>
bool ReadValue(const Json& value, const ReadContext& at, std::optional<T>& target) {
    if (value.is_null()) {
        target.reset();
        return true;
    }
    target.emplace();
    return ReadValue(value, at, *target);
}

class ObjectReader {
public:
    /// Reports an error when `value` is not an object; the reader then reads nothing.
    ObjectReader(const Json& value, ReadContext context);

    bool IsObject() const { return object_ != nullptr; }
    const ReadContext& Context() const { return context_; }
    ReadContext ContextOf(std::string_view key) const;

    /// The member, marked as read; null when absent.
    const Json* Get(std::string_view key);

    /// Reads the member into `target` when present; absent members keep their default.
    template <class T> void Read(std::string_view key, T& target) {
        if (const Json* value = Get(key)) {
            if constexpr (requires { TakeValue(*value, target); }) {
                if (TakeValue(*value, target)) {
                    return;
                }
            }
            ReadValue(*value, ContextOf(key), target);
        }
    }

    /// Reports every member that was never asked for.
    void Finish();

private:
    const Json* object_ = nullptr;
    ReadContext context_;
    // Names asked for; callers pass names that outlive the reader (literals, tables).
    std::vector<std::string_view> read_;
};

} // namespace qelmo
