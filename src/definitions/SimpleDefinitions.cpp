// JSON export of the small id-keyed definitions: currencies, staminas and formations.
#include "definitions/Currency.hpp"
#include "definitions/Formation.hpp"
#include "definitions/JsonText.hpp"
#include "definitions/Stamina.hpp"

namespace qelmo {

// The starting amount is written as a number beside the id; both keys appear even when the amount
// is 0.
std::string Currency::ToJson() const {
    return JsonText::ObjectWriter().Text("id", id).Int("startAmount", startAmount).Finish();
}

std::string Stamina::ToJson() const {
    // The cap curve writes its own JSON object, so its text goes in raw instead of as a quoted
    // string. The unit is exported as its stored number, for example 2 for Hours.
    return JsonText::ObjectWriter()
        .Text("id", id)
        .Raw("maxAmountTable", maxAmountTable.ToJson())
        .Int("recoverUnit", static_cast<int>(recoverUnit))
        .Int("recoverDuration", recoverDuration)
        .Finish();
}

std::string Formation::ToJson() const {
    return JsonText::ObjectWriter().Text("id", id).Finish();
}

// The 64-bit result leaves room for multiplying by a duration: 25 days are 2160000000 ms, already
// past the int range.
std::int64_t UnitMilliseconds(StaminaUnit unit) {
    switch (unit) {
    case StaminaUnit::Seconds:
        return 1000;
    case StaminaUnit::Minutes:
        return 60000;
    case StaminaUnit::Hours:
        return 3600000;
    case StaminaUnit::Days:
        return 86400000;
    }
    return 1;
}

} // namespace qelmo
