/*
 * Turns the text of a driver script into a list of checked steps, so that a malformed line is
 * reported before any step runs. Load reads a file and hands its text to Parse, which cuts it into
 * lines, looks each verb up in a table and lets ReadArguments fill in the fields that verb uses.
 * The first problem ends the parse, and the caller gets a message in place of the script, never
 * part of a script. KeyNamed serves the key step and can be called on its own.
 */
#include "app/game/DriverScript.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace qelmo {

namespace {

constexpr double kDefaultUntilTimeout = 60.0;
// Longer waits are almost certainly a typo (milliseconds for seconds).
constexpr double kLongestWait = 3600.0;

// Returns a view into the same characters, without copying. The carriage return is dropped at the
// end only, which lets files with Windows line endings parse like others.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits off the first word; the rest keeps its inner spaces.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    // For "expect title  Good  day" this gives "expect" and "title  Good  day". A single word
    // gives an empty rest.
    text = Trim(text);
    const std::size_t space = text.find_first_of(" \t");
    if (space == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, space), Trim(text.substr(space + 1))};
}

// A decimal number ("2", "0.5", "1e2"); strtod alone would also take hex, "inf" and
// leading blanks or a plus sign.
std::optional<double> Seconds(std::string_view text) {
    // Signs are let through for exponents such as "1e-2". A leading minus passes here too, and a
    // negative value is turned down after the conversion.
    const bool decimal = !text.empty() && text.front() != '+' &&
                         text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    if (!decimal) {
        return std::nullopt;
    }
    // strtod needs a terminating zero, which a view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The end pointer catches text that was read only in part: "1.2.3" stops after "1.2". A number
    // too large, such as "1e999", becomes infinity and is refused as not finite.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value) || value < 0 ||
        value > kLongestWait) {
        return std::nullopt;
    }
    return value;
}

// Words match exactly, so "Click" is unknown. A new verb needs a row, a larger array size and a
// case in ReadArguments; a size beyond the rows would leave null words for Parse to compare with.
constexpr std::array<std::pair<const char*, DriverStep::Verb>, 10> kVerbs{{
    {"click", DriverStep::Verb::Click},
    {"type", DriverStep::Verb::Type},
    {"key", DriverStep::Verb::Key},
    {"wait", DriverStep::Verb::Wait},
    {"until", DriverStep::Verb::Until},
    {"expect", DriverStep::Verb::Expect},
    {"selected", DriverStep::Verb::Selected},
    {"absent", DriverStep::Verb::Absent},
    {"shot", DriverStep::Verb::Shot},
    {"dump", DriverStep::Verb::Dump},
}};

// Fills the step from its arguments; gives what is wrong, if anything.
std::optional<std::string> ReadArguments(DriverStep& step, std::string_view arguments) {
    using Verb = DriverStep::Verb;
    // Only until and expect use the split. The others take the whole argument, so "click Attack
    // Button" works, while "until Attack Button" reads "Button" as a timeout and fails.
    const auto [first, rest] = FirstWord(arguments);
    switch (step.verb) {
    case Verb::Click:
        if (arguments.empty()) {
            return "click needs a control's name";
        }
        step.name = arguments;
        return std::nullopt;
    case Verb::Type:
        if (arguments.empty()) {
            return "type needs the text to type";
        }
        step.value = arguments;
        return std::nullopt;
    case Verb::Key:
        // An empty argument names no key, so it ends in the error below as well.
        if (auto key = KeyNamed(arguments)) {
            step.key = *key;
            return std::nullopt;
        }
        return "unknown key '" + std::string(arguments) + "'";
    case Verb::Wait:
        if (auto seconds = Seconds(arguments)) {
            step.seconds = *seconds;
            return std::nullopt;
        }
        return "wait needs seconds (0 to 3600)";
    case Verb::Until:
        if (first.empty()) {
            return "until needs a control's name";
        }
        step.name = first;
        // The default goes in first, and a timeout in the script replaces it: "until map.start 5"
        // waits at most 5 seconds.
        step.seconds = kDefaultUntilTimeout;
        if (!rest.empty()) {
            auto seconds = Seconds(rest);
            if (!seconds) {
                return "until's timeout must be seconds (0 to 3600)";
            }
            step.seconds = *seconds;
        }
        return std::nullopt;
    case Verb::Expect:
        if (first.empty() || rest.empty()) {
            return "expect needs a control's name and a text";
        }
        step.name = first;
        step.value = rest;
        return std::nullopt;
    case Verb::Selected:
    case Verb::Absent:
        if (arguments.empty()) {
            return std::string(step.verb == Verb::Selected ? "selected" : "absent") +
                   " needs a control's name";
        }
        step.name = arguments;
        return std::nullopt;
    case Verb::Shot:
        // The argument has to be one plain file name, so a slash and the two special directory
        // names are refused.
        if (arguments.empty() || arguments.find('/') != std::string_view::npos ||
            arguments == "." || arguments == "..") {
            return "shot needs a file name (no directories: the files go to --screenshots)";
        }
        step.name = arguments;
        return std::nullopt;
    case Verb::Dump:
        if (!arguments.empty()) {
            return "dump takes no arguments";
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::variant<DriverScript, std::string> DriverScript::Parse(std::string_view source) {
    DriverScript script;
    int number = 0;
    // The last line may lack a newline: find then gives npos, which min turns into the size. For
    // "a\nb" the starts are 0 and 2, and the next, 4, is past the size of 3 and ends the loop.
    for (std::size_t start = 0; start <= source.size();) {
        const std::size_t end = std::min(source.find('\n', start), source.size());
        const std::string_view line = Trim(source.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the numbers in messages match
        // the file.
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto [verb, arguments] = FirstWord(line);
        DriverStep step;
        // The step's strings are copies, so the script does not depend on `source` after the
        // return.
        step.line = number;
        step.text = line;
        bool known = false;
        for (const auto& [word, value] : kVerbs) {
            if (verb == word) {
                step.verb = value;
                known = true;
            }
        }
        if (!known) {
            return "line " + std::to_string(number) + ": unknown step '" + std::string(verb) + "'";
        }
        if (auto problem = ReadArguments(step, arguments)) {
            return "line " + std::to_string(number) + ": " + *problem;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

std::variant<DriverScript, std::string> DriverScript::Load(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code form reports trouble by returning false instead of throwing. A missing path
    // and a directory both end here.
    if (!std::filesystem::is_regular_file(path, error)) {
        return path.string() + ": not a readable file";
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file && !file.eof()) {
        return path.string() + ": cannot be read";
    }
    // The temporary string lives until Parse returns, which is enough because the steps own their
    // text. An empty file gives a script without steps.
    auto parsed = Parse(text.str());
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        return path.string() + ": " + *problem;
    }
    return parsed;
}

// Names are case-sensitive: "Enter" is a key and "enter" is not.
std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::array<std::pair<const char*, Key>, 30> kNamed{{
        {"Space", Key::Space},
        {"Enter", Key::Enter},
        {"Escape", Key::Escape},
        {"Backspace", Key::Backspace},
        {"Delete", Key::Delete},
        {"Tab", Key::Tab},
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"Home", Key::Home},
        {"End", Key::End},
        {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown},
        {"F1", Key::F1},
        {"F2", Key::F2},
        {"F3", Key::F3},
        {"F4", Key::F4},
        {"F5", Key::F5},
        {"F6", Key::F6},
        {"F7", Key::F7},
        {"F8", Key::F8},
        {"F9", Key::F9},
        {"F10", Key::F10},
        {"F11", Key::F11},
        {"F12", Key::F12},
        {"LeftShift", Key::LeftShift},
        {"LeftControl", Key::LeftControl},
        {"LeftAlt", Key::LeftAlt},
        {"RightShift", Key::RightShift},
    }};
    for (const auto& [word, key] : kNamed) {
        if (name == word) {
            return key;
        }
    }
    // Relies on the letters standing in order and without gaps in Key: "C" is Key::A plus 2.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    }
    // Digits need their prefix: "Digit7" is Key::Digit0 plus 7, while a bare "7" names no key.
    // Digit0 to Digit9 must be consecutive too.
    if (name.size() == 6 && name.starts_with("Digit") && name[5] >= '0' && name[5] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[5] - '0'));
    }
    return std::nullopt;
}

} // namespace qelmo
