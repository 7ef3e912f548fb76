/*
 * Turns JSON values into typed C++ values and records a message with the value's location when one
 * does not fit. `TakeValue` does the type and range checks without touching a location, and the
 * matching `ReadValue` calls it first and builds a message only after it refuses. Composite types
 * go through `ObjectReader`, which remembers each name it was asked for so that `Finish` can
 * report the members nobody wanted. `Finish` therefore has to come after the last read.
 */
#include "content/ObjectReader.hpp"

#include <algorithm>
#include <limits>

namespace qelmo {

namespace {

// Readers ask for a few more names than a definition usually sets.
constexpr std::size_t kUsualAskedAbsent = 8;

// Starts with a comma because it is appended to an "expected ..." phrase, as in `expected a
// number, found "abc"`. The quotes come from the JSON dump, so the text "5" can be told from the
// number 5.
std::string Found(const Json& value) {
    return ", found " + Shown(value);
}

// The message for a value that is not a whole number from `minimum` to `maximum`.
void ReportNotWhole(const Json& value, const ReadContext& at, long long minimum,
                    long long maximum) {
    // Text or a fraction such as 2.5 gets the short message. An integer that ends up here had the
    // right type, so its range was the problem: 70000 for a 16-bit field gives "from 0 to 65535,
    // found 70000".
    if (!value.is_number_integer()) {
        at.Error("expected a whole number" + Found(value));
        return;
    }
    at.Error("expected a whole number from " + std::to_string(minimum) + " to " +
             std::to_string(maximum) + Found(value));
}

// `fields` and `names` run in parallel: `names[i]` is the JSON name of the member `fields[i]`
// points to, so both tables must keep the same order and length.
template <class Fields, class Names>
bool ReadNamedFloats(const Json& value, const ReadContext& at, Fields fields, Names names,
                     CalculationAttributes& target) {
    ObjectReader reader(value, at);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        reader.Read(names[i], target.*fields[i]);
    }
    reader.Finish();
    // Tells only whether the value was an object. A bad member has been reported by then and keeps
    // its default, but does not make the result false.
    return reader.IsObject();
}

bool ReadFloatArray(const Json& value, const ReadContext& at, std::size_t minimum,
                    std::size_t maximum, float* target) {
    // Checking the size first also protects `target`, which must have room for `maximum` floats.
    if (!value.is_array() || value.size() < minimum || value.size() > maximum) {
        at.Error("expected an array of " +
                 (minimum == maximum ? std::to_string(minimum)
                                     : std::to_string(minimum) + " or " + std::to_string(maximum)) +
                 " numbers" + Found(value));
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The call stands left of `&&` so that it runs even after a failure; every bad element
        // gets its own message instead of just the first.
        ok = ReadValue(value[i], {at.where.Index(i), at.report}, target[i]) && ok;
    }
    return ok;
}

} // namespace

std::string Shown(const Json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = value.dump();
    if (text.size() <= kLongest) {
        return text;
    }
    // Cut before a UTF-8 continuation byte would split a character.
    std::size_t cut = kLongest - 3;
    // Continuation bytes have the form 10xxxxxx, which the 0xC0 mask picks out. If a three-byte
    // character fills bytes 36 to 38, `cut` steps from 37 back to 36 and the whole character is
    // dropped. With the dots the result never exceeds 40 bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut) + "...";
}

namespace {

template <class Whole> bool TakeWhole(const Json& value, Whole& target) {
    // Unsigned numbers are handled apart because those above the `long long` range would wrap in
    // the signed path: 18446744073709551615 would turn into -1 and pass as an `int`.
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<Whole>::max())) {
            return false;
        }
        target = static_cast<Whole>(number);
        return true;
    }
    // A number written as 2.0 is stored as floating point, so it is refused although its value is
    // whole.
    if (!value.is_number_integer()) {
        return false;
    }
    const auto number = value.get<long long>();
    // Negative numbers are settled here; -1 for a `std::uint16_t` is below the minimum of 0.
    if (number < static_cast<long long>(std::numeric_limits<Whole>::min()) ||
        number > static_cast<long long>(std::numeric_limits<Whole>::max())) {
        return false;
    }
    target = static_cast<Whole>(number);
    return true;
}

} // namespace

bool TakeValue(const Json& value, int& target) {
    return TakeWhole(value, target);
}

bool TakeValue(const Json& value, std::uint16_t& target) {
    return TakeWhole(value, target);
}

bool TakeValue(const Json& value, float& target) {
    if (!value.is_number()) {
        return false;
    }
    const double number = value.get<double>();
    // The range is tested before the cast, since converting a double outside the float range is
    // undefined. The lower bound is `-max()` because `min()` of a float is its smallest positive
    // normal value.
    if (number > std::numeric_limits<float>::max() || number < -std::numeric_limits<float>::max()) {
        return false;
    }
    target = static_cast<float>(number);
    return true;
}

bool TakeValue(const Json& value, bool& target) {
    if (!value.is_boolean()) {
        return false;
    }
    target = value.get<bool>();
    return true;
}

bool TakeValue(const Json& value, std::string& target) {
    if (!value.is_string()) {
        return false;
    }
    target = value.get_ref<const std::string&>();
    return true;
}

bool ReadValue(const Json& value, const ReadContext& at, int& target) {
    if (TakeValue(value, target)) {
        return true;
    }
    ReportNotWhole(value, at, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return false;
}

bool ReadValue(const Json& value, const ReadContext& at, std::uint16_t& target) {
    if (TakeValue(value, target)) {
        return true;
    }
    ReportNotWhole(value, at, 0, std::numeric_limits<std::uint16_t>::max());
    return false;
}

bool ReadValue(const Json& value, const ReadContext& at, float& target) {
    if (TakeValue(value, target)) {
        return true;
    }
    // `TakeValue` refuses a number only when it is out of float range, 1e39 for example, so the
    // type alone picks the message.
    at.Error(value.is_number() ? "number is too large" + Found(value)
                               : "expected a number" + Found(value));
    return false;
}

bool ReadValue(const Json& value, const ReadContext& at, bool& target) {
    if (TakeValue(value, target)) {
        return true;
    }
    at.Error("expected true or false" + Found(value));
    return false;
}

bool ReadValue(const Json& value, const ReadContext& at, std::string& target) {
    if (TakeValue(value, target)) {
        return true;
    }
    at.Error("expected a text" + Found(value));
    return false;
}

bool ReadValue(const Json& value, const ReadContext& at, std::vector<std::string>& target) {
    if (!value.is_array()) {
        at.Error("expected an array of texts" + Found(value));
        return false;
    }
    // Replaces whatever the target held. An element that is not a text is reported and stays an
    // empty string, so the other elements keep their positions.
    target.assign(value.size(), {});
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        ok = ReadValue(value[i], {at.where.Index(i), at.report}, target[i]) && ok;
    }
    return ok;
}

bool ReadValue(const Json& value, const ReadContext& at, Color& target) {
    // The fourth channel starts at 1, so [0.5, 0.2, 0.1] gives an alpha of 1 whatever alpha the
    // target had. Reading into a local array leaves the target untouched when an element fails.
    float channels[4] = {target.r, target.g, target.b, 1};
    if (!ReadFloatArray(value, at, 3, 4, channels)) {
        return false;
    }
    target = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool ReadValue(const Json& value, const ReadContext& at, Vector3& target) {
    float axes[3] = {};
    if (!ReadFloatArray(value, at, 3, 3, axes)) {
        return false;
    }
    target = {axes[0], axes[1], axes[2]};
    return true;
}

bool ReadValue(const Json& value, const ReadContext& at, Int32Attribute& target) {
    ObjectReader reader(value, at);
    reader.Read("minValue", target.minValue);
    reader.Read("maxValue", target.maxValue);
    reader.Read("growth", target.growth);
    reader.Finish();
    return reader.IsObject();
}

bool ReadValue(const Json& value, const ReadContext& at, Attributes& target) {
    ObjectReader reader(value, at);
    for (std::size_t i = 0; i < Attributes::kCurveCount; ++i) {
        // The names and member pointers are matched by index, so the two tables in `Attributes`
        // must keep the same order.
        reader.Read(Attributes::CurveNames()[i], target.*Attributes::Curves()[i]);
    }
    reader.Finish();
    return reader.IsObject();
}

bool ReadValue(const Json& value, const ReadContext& at, CalculationAttributes& target) {
    return ReadNamedFloats(value, at, CalculationAttributes::Fields(),
                           CalculationAttributes::FieldNames(), target);
}

bool ReadValue(const Json& value, const ReadContext& at, AnimationClipData& target) {
    ObjectReader reader(value, at);
    reader.Read("name", target.name);
    reader.Read("length", target.length);
    reader.Finish();
    return reader.IsObject();
}

// Keeps a pointer to `value`, which must outlive the reader. Errors go through `context_`, as the
// parameter has been moved from by the time the body runs.
ObjectReader::ObjectReader(const Json& value, ReadContext context) : context_(std::move(context)) {
    if (value.is_object()) {
        object_ = &value;
        read_.reserve(object_->size() + kUsualAskedAbsent);
    } else {
        context_.Error("expected an object" + Found(value));
    }
}

ReadContext ObjectReader::ContextOf(std::string_view key) const {
    return {context_.where.Child(key), context_.report};
}

const Json* ObjectReader::Get(std::string_view key) {
    if (object_ == nullptr) {
        return nullptr;
    }
    // The name is noted before the lookup, so it counts as known whether or not the member exists.
    // Only the view is stored, and its characters must stay alive until `Finish`.
    read_.push_back(key);
    const auto found = object_->find(key);
    return found == object_->end() ? nullptr : &*found;
}

void ObjectReader::Finish() {
    // The constructor has already reported a value that is not an object, so there is nothing to
    // add.
    if (object_ == nullptr) {
        return;
    }
    for (const auto& [key, value] : object_->items()) {
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
            ContextOf(key).Error("unknown field \"" + key + "\"");
        }
    }
}

} // namespace qelmo
