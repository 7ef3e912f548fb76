// The text table and the number, bonus and title formats every screen uses. The program's
// manager owns the table; it starts as the built-in English texts and authored languages
// replace entries by key. The static reads go to the manager started last, so screens need
// not carry it; while none lives they read an empty table (and the English formats). The
// per-control refresh component belongs to the screens, not here.
#pragma once

#include "texts/Language.hpp"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qelmo {

class LanguageManager {
public:
    std::string defaultLanguageKey = "ENG";
    std::string newLanguageKey;
    std::vector<Language> languageList;
    std::map<std::string, Language> languageMap;

    LanguageManager() = default;
    /// Takes the table away from the readers when this was the manager started last.
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    /// Start-up: resets the table to English (the general and the screens' built-in
    /// texts), indexes `languageList`, applies `defaultLanguageKey` and makes this the table
    /// every static read sees. Must run before any text is read.
    void Start();
    /// Applies a language of `languageMap` over the current texts; an unknown key changes
    /// nothing.
    void ChangeLanguage(const std::string& languageKey);
    /// The first language of `languageList` with that key, or null.
    Language* GetLanguageFromList(const std::string& languageKey);
    /// Authoring aid: gives the language `newLanguageKey` an entry for every built-in key
    /// (the general table's and the screens') it lacks, with the English text, so a
    /// translator gets a complete list.
    void AddNewLanguage();

    /// The live table: key to text of the current language; empty while no manager started.
    static const std::unordered_map<std::string, std::string>& Texts();
    /// The current language's key; empty while no manager started.
    static const std::string& CurrentLanguageKey();

    /// The text under the key, or the empty text when the key is unknown.
    static std::string GetText(std::string_view key);
    /// The text under a built-in key, or its English text while the table lacks it (before
    /// the manager starts), so a screen never shows an empty label.
    static std::string TextOrEnglish(std::string_view key);
    /// The format under a built-in key (as TextOrEnglish) filled with `args` ("{0}", ...).
    static std::string Format(std::string_view key, const std::vector<std::string>& args);

    static std::string ReplaceFormat(std::string_view key, std::string_view value,
                                     std::string_view replacingText);
    static std::string ReplaceFormat(std::string_view key, std::string_view replacingText);

    /// Whole number with the locale's thousands separators ("N0", halves away from zero);
    /// as percent: value x 100 followed by "%".
    static std::string FormatNumber(int value, bool asPercent = false);
    static std::string FormatNumber(float value, bool asPercent = false);

    /// `value` with `decimals` places ("N2" for 2): the whole part grouped as above, halves
    /// away from zero.
    static std::string FormatDecimal(double value, int decimals);

    /// "" for 0, otherwise the bonus format filled with the sign and the magnitude.
    static std::string FormatBonus(int value, bool asPercent = false);
    static std::string FormatBonus(float value, bool asPercent = false);

    /// The info format: title text under `key`, then the number.
    static std::string FormatInfo(std::string_view key, int value, bool asPercent = false);
    static std::string FormatInfo(std::string_view key, float value, bool asPercent = false);

    /// The attribute format: title text, number, bonus.
    static std::string FormatAttribute(std::string_view key, int value, int bonusValue,
                                       bool asPercent = false);
    static std::string FormatAttribute(std::string_view key, float value, float bonusValue,
                                       bool asPercent = false);

    static std::string ReplaceFormatAsFormatBonus(std::string_view key, int value,
                                                  std::string_view replacingText,
                                                  bool asPercent = false);
    static std::string ReplaceFormatAsFormatBonus(std::string_view key, float value,
                                                  std::string_view replacingText,
                                                  bool asPercent = false);

    /// Fills "{0}", "{1}", ... of a format with the arguments in order, in one pass (an
    /// argument that itself holds "{1}" is not filled again).
    static std::string FillFormat(std::string_view format, const std::vector<std::string>& args);

private:
    std::unordered_map<std::string, std::string> texts_;
    std::string currentLanguageKey_;

    // The manager started last: the one process-wide pointer to the text table.
    static inline LanguageManager* current_ = nullptr;
};

} // namespace qelmo
