/*
 * Turns text keys and numbers into the strings screens show. Start fills the table from the
 * built-in texts, indexes the authored languages and lays the default one over the English. The
 * static reads reach that table through the pointer Start sets, so they depend on Start having
 * run. Numbers are first made into plain decimal digits, then grouped by the locale's rules, and
 * bonus, info and attribute lines put the results into a format taken from the same table.
 */
#include "texts/LanguageManager.hpp"

#include "platform/Log.hpp"
#include "texts/DefaultLocale.hpp"
#include "texts/GameText.hpp"
#include "texts/ScreenLocale.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <locale>

namespace qelmo {

namespace {

// What the reads see while no manager has started.
const std::unordered_map<std::string, std::string> kNoTexts;
// Texts and CurrentLanguageKey return references, so their fallbacks must be objects that outlive
// the call, not temporaries.
const std::string kNoLanguage;

// Every built-in key with its English text: the general table, then the screens' texts.
template <typename Visit> void ForEachBuiltIn(Visit visit) {
    for (const auto& [key, text] : DefaultLocale::Texts()) {
        visit(key, text);
    }
    for (const auto& [key, text] : ScreenLocale::Texts()) {
        visit(key, text);
    }
}

// The formats must exist in the table; when a language or an early caller left one out we
// fall back to the English format rather than print nothing.
std::string FormatText(std::string_view key) {
    const auto& texts = LanguageManager::Texts();
    // Only a missing key falls through to English; an entry a language has set to an empty text is
    // returned as it is. The lookup needs a real std::string because the map's default hash does
    // not take a string_view.
    if (auto found = texts.find(std::string(key)); found != texts.end()) {
        return found->second;
    }
    std::string english;
    ForEachBuiltIn([&](const std::string& builtInKey, const std::string& text) {
        // The walk cannot be stopped early, so the empty check keeps the first match. A key in
        // neither built-in table leaves the result empty.
        if (english.empty() && builtInKey == key) {
            english = text;
        }
    });
    return english;
}

// `digits` is a magnitude in plain decimal; the locale's separators go between its groups.
std::string GroupDigits(const std::string& digits, bool negative) {
    // The global C++ locale is read on each call, so a change of locale shows in the next number
    // formatted.
    const auto& punct = std::use_facet<std::numpunct<char>>(std::locale());
    std::string grouping = punct.grouping();
    char separator = punct.thousands_sep();
    if (grouping.empty()) {
        // The "C" locale has no grouping; the game's texts are English, so group as English.
        grouping = "\3";
        separator = ',';
    }
    std::string result;
    std::size_t groupIndex = 0;
    // Each character of the grouping is a group size as a number, not a digit, counted from the
    // right end of the number.
    int groupSize = grouping[0];
    int inGroup = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        // The separator goes in only when a further digit follows a full group, so "123" gets none
        // in front. With groups of three, "1234567" is built from the right: 567, then a comma
        // before the 4, then another before the 1, giving "1,234,567". A size of zero or less
        // stops the grouping.
        if (groupSize > 0 && inGroup == groupSize) {
            result.insert(result.begin(), separator);
            inGroup = 0;
            // The last size repeats for the remaining digits: sizes 3 then 2 turn "1234567" into
            // "12,34,567".
            if (groupIndex + 1 < grouping.size()) {
                groupSize = grouping[++groupIndex];
            }
        }
        result.insert(result.begin(), *digit);
        ++inGroup;
    }
    return negative ? "-" + result : result;
}

std::string GroupDigits(std::int64_t value) {
    const bool negative = value < 0;
    // The negation is done unsigned because the lowest 64-bit value has no positive signed
    // counterpart; negating it signed would overflow.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return GroupDigits(std::to_string(magnitude), negative);
}

// Any float a curve, a buff or a division can produce, including values far beyond 64-bit
// integers and the non-numbers, must print as something rather than break the screen.
std::string GroupRounded(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    const double rounded = std::round(value); // halves away from zero
    // The largest double has 309 digits before the point, so the buffer holds any finite value.
    // The value is already whole here, so the printing does no rounding of its own, which could
    // turn 2.5 into 2 instead of 3.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    // The sign comes from the rounded value: -0.4 rounds to negative zero, which is not below 0,
    // and prints "0" rather than "-0".
    return GroupDigits(digits, rounded < 0);
}

} // namespace

LanguageManager::~LanguageManager() {
    // A manager that another has since replaced leaves the newer one in place. When the current
    // one goes, readers fall back to the empty table, not to an earlier manager.
    if (current_ == this) {
        current_ = nullptr;
    }
}

const std::unordered_map<std::string, std::string>& LanguageManager::Texts() {
    return current_ != nullptr ? current_->texts_ : kNoTexts;
}

const std::string& LanguageManager::CurrentLanguageKey() {
    return current_ != nullptr ? current_->currentLanguageKey_ : kNoLanguage;
}

void LanguageManager::Start() {
    current_ = this;
    texts_.clear();
    ForEachBuiltIn([&](const std::string& key, const std::string& text) { texts_[key] = text; });
    // The map is rebuilt from copies, so later edits to `languageList` take effect only after
    // another Start, and entries put straight into the map are dropped here. When two languages
    // share a key, the last one listed stays.
    languageMap.clear();
    for (const Language& language : languageList) {
        languageMap[language.languageKey] = language;
    }
    // This must follow the English fill and the indexing, since it looks the language up in the
    // map and overwrites existing entries. On a first start with no authored languages the default
    // key is not found, so the texts stay English and the current key stays empty.
    ChangeLanguage(defaultLanguageKey);
}

void LanguageManager::ChangeLanguage(const std::string& languageKey) {
    const auto language = languageMap.find(languageKey);
    if (language == languageMap.end()) {
        return;
    }
    currentLanguageKey_ = languageKey;
    // The language is an overlay: a key it lacks keeps the text it had, which may come from the
    // language applied before. Only Start goes back to English.
    for (const LanguageData& entry : language->second.dataList) {
        // Entries with an unknown key are skipped, so a language cannot add keys to the table.
        if (auto text = texts_.find(entry.key); text != texts_.end()) {
            text->second = entry.value;
        }
    }
}

// The pointer leads into the vector, so it holds only until `languageList` grows or is reassigned.
Language* LanguageManager::GetLanguageFromList(const std::string& languageKey) {
    for (Language& language : languageList) {
        if (language.languageKey == languageKey) {
            return &language;
        }
    }
    return nullptr;
}

void LanguageManager::AddNewLanguage() {
    if (newLanguageKey.empty()) {
        Log::Warning("`New Language Key` is null or empty");
        return;
    }
    Language* language = GetLanguageFromList(newLanguageKey);
    if (language == nullptr) {
        languageList.push_back(Language{newLanguageKey, {}});
        // The pointer is taken after the push, which may move the vector's elements.
        language = &languageList.back();
    }
    ForEachBuiltIn([&](const std::string& key, const std::string& text) {
        bool listed = false;
        for (const LanguageData& entry : language->dataList) {
            if (entry.key == key) {
                listed = true;
                break;
            }
        }
        // Existing translations are kept, so this can be run again after new built-in keys appear.
        // Entries added during the walk count as listed too, so a key is not added twice.
        if (!listed) {
            language->dataList.push_back(LanguageData{key, text});
        }
    });
}

// Unlike TextOrEnglish, an unknown key gets no English fallback here.
std::string LanguageManager::GetText(std::string_view key) {
    const auto& texts = Texts();
    const auto found = texts.find(std::string(key));
    return found == texts.end() ? std::string() : found->second;
}

std::string LanguageManager::TextOrEnglish(std::string_view key) {
    return FormatText(key);
}

std::string LanguageManager::Format(std::string_view key, const std::vector<std::string>& args) {
    return FillFormat(FormatText(key), args);
}

std::string LanguageManager::ReplaceFormat(std::string_view key, std::string_view value,
                                           std::string_view replacingText) {
    // The search runs over the original text and resumes after each placeholder, so a value that
    // itself holds the placeholder is not replaced again and cannot loop. With key "name" and
    // value "Ann", "Hi {name}!" becomes "Hi Ann!"; a text without the placeholder comes back
    // unchanged.
    const std::string placeholder = "{" + std::string(key) + "}";
    std::string result;
    std::size_t start = 0;
    for (std::size_t at = replacingText.find(placeholder); at != std::string_view::npos;
         at = replacingText.find(placeholder, start)) {
        result.append(replacingText.substr(start, at - start));
        result.append(value);
        start = at + placeholder.size();
    }
    result.append(replacingText.substr(start));
    return result;
}

std::string LanguageManager::ReplaceFormat(std::string_view key, std::string_view replacingText) {
    // The key serves as both placeholder name and table key; if the table lacks it, the
    // placeholder is replaced by nothing.
    return ReplaceFormat(key, GetText(key), replacingText);
}

std::string LanguageManager::FillFormat(std::string_view format,
                                        const std::vector<std::string>& args) {
    std::string result;
    result.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i + 1);
            // More digits than any argument list needs would only overflow the index.
            if (close != std::string_view::npos && close > i + 1 && close - i - 1 <= 9) {
                const std::string_view number = format.substr(i + 1, close - i - 1);
                bool digits = true;
                std::size_t index = 0;
                for (char c : number) {
                    digits = digits && c >= '0' && c <= '9';
                    // A character that is not a digit may wrap the unsigned index, which is
                    // harmless because `digits` is then false and the index goes unused.
                    index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (digits && index < args.size()) {
                    result.append(args[index]);
                    // The loop's own increment then steps past the closing brace.
                    i = close;
                    continue;
                }
            }
        }
        // A brace that starts no usable placeholder is copied alone and the scan goes on with the
        // next character. So "{5}" with two arguments stays as written, and "{{0}" gives "{"
        // followed by the first argument.
        result.push_back(format[i]);
    }
    return result;
}

std::string LanguageManager::FormatNumber(int value, bool asPercent) {
    if (asPercent) {
        // Widening before the multiplication keeps large values from overflowing: 30000000 gives
        // "3,000,000,000%".
        return GroupDigits(static_cast<std::int64_t>(value) * 100) + "%";
    }
    return GroupDigits(value);
}

std::string LanguageManager::FormatNumber(float value, bool asPercent) {
    if (asPercent) {
        const float percent = value * 100.0f;
        // Rounding comes after the scaling, so 0.125 becomes 12.5 and then "13%".
        return GroupRounded(percent) + "%";
    }
    return GroupRounded(value);
}

std::string LanguageManager::FormatDecimal(double value, int decimals) {
    if (std::isnan(value) || std::isinf(value) || decimals <= 0) {
        return GroupRounded(value);
    }
    const double scale = std::pow(10.0, decimals);
    // The value is scaled to a whole number so that rounding happens once, across the whole and
    // decimal parts together: -1234.567 with 2 places becomes 123457, which is split into "1234"
    // and "57" and printed as "-1,234.57" in the default locale.
    const double rounded = std::round(std::fabs(value) * scale); // halves away from zero
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", rounded);
    std::string all(digits);
    // Zeros are added in front until at least one digit is left for the whole part: 0.05 with 2
    // places gives "5", then "005", then "0.05".
    if (all.size() <= static_cast<std::size_t>(decimals)) {
        all.insert(0, static_cast<std::size_t>(decimals) + 1 - all.size(), '0');
    }
    const std::string whole = all.substr(0, all.size() - decimals);
    const char point = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    // The sign is dropped when nothing is left after rounding, so -0.001 with 2 places prints
    // "0.00".
    return GroupDigits(whole, value < 0 && rounded != 0) + point + all.substr(whole.size());
}

std::string LanguageManager::FormatBonus(int value, bool asPercent) {
    if (value == 0) {
        return {};
    }
    // The value is widened before it is negated, since the lowest int has no positive int
    // counterpart.
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    const std::string number =
        asPercent ? GroupDigits(magnitude * 100) + "%" : GroupDigits(magnitude);
    return FillFormat(FormatText(GameText::FORMAT_BONUS), {value > 0 ? "+" : "-", number});
}

std::string LanguageManager::FormatBonus(float value, bool asPercent) {
    // The test is made before any rounding, so only an exact zero gives the empty text.
    if (value == 0.0f) {
        return {};
    }
    // The sign is an argument of its own, so the number is formatted from its magnitude and does
    // not carry a second minus.
    return FillFormat(FormatText(GameText::FORMAT_BONUS),
                      {value > 0 ? "+" : "-", FormatNumber(std::fabs(value), asPercent)});
}

std::string LanguageManager::FormatInfo(std::string_view key, int value, bool asPercent) {
    return FillFormat(FormatText(GameText::FORMAT_INFO),
                      {GetText(key), FormatNumber(value, asPercent)});
}

std::string LanguageManager::FormatInfo(std::string_view key, float value, bool asPercent) {
    return FillFormat(FormatText(GameText::FORMAT_INFO),
                      {GetText(key), FormatNumber(value, asPercent)});
}

std::string LanguageManager::FormatAttribute(std::string_view key, int value, int bonusValue,
                                             bool asPercent) {
    // A zero bonus arrives as an empty argument: its placeholder vanishes, but the rest of the
    // format around it stays.
    return FillFormat(
        FormatText(GameText::FORMAT_ATTRIBUTE),
        {GetText(key), FormatNumber(value, asPercent), FormatBonus(bonusValue, asPercent)});
}

std::string LanguageManager::FormatAttribute(std::string_view key, float value, float bonusValue,
                                             bool asPercent) {
    return FillFormat(
        FormatText(GameText::FORMAT_ATTRIBUTE),
        {GetText(key), FormatNumber(value, asPercent), FormatBonus(bonusValue, asPercent)});
}

std::string LanguageManager::ReplaceFormatAsFormatBonus(std::string_view key, int value,
                                                        std::string_view replacingText,
                                                        bool asPercent) {
    // Here the key only names the placeholder and is not looked up in the table. A zero bonus
    // removes the placeholder.
    return ReplaceFormat(key, FormatBonus(value, asPercent), replacingText);
}

std::string LanguageManager::ReplaceFormatAsFormatBonus(std::string_view key, float value,
                                                        std::string_view replacingText,
                                                        bool asPercent) {
    return ReplaceFormat(key, FormatBonus(value, asPercent), replacingText);
}

} // namespace qelmo
