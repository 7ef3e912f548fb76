// A UI driver script: one step per line, the verb first, then its arguments.
//   click NAME              press a control (by stable name, else by visible text)
//   type TEXT               type into the focused text input (the rest of the line)
//   key KEY                 press and release a key (Enter, Escape, F11, Tab, A ...)
//   wait SECONDS            let game time pass
//   until NAME [TIMEOUT]    wait until the control is visible (default 60 s of game time)
//   expect NAME TEXT        the control's visible text contains TEXT (the rest of the line)
//   selected NAME           the control is picked (a switch that is on, a chosen list card)
//   absent NAME             the control is not on screen
//   shot FILE               save the screen as a PNG in the screenshots directory
//   dump                    print every visible control as one JSON line
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include "engine/input/InputEvent.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qelmo {

struct DriverStep {
    enum class Verb { Click, Type, Key, Wait, Until, Expect, Selected, Absent, Shot, Dump };
    Verb verb = Verb::Dump;
    int line = 0;      ///< 1-based line number in the script
    std::string text;  ///< the line as written, for messages
    std::string name;  ///< click, until, expect, selected, absent: the control; shot: the file
    std::string value; ///< type, expect: the text
    Key key = Key::Unknown;
    double seconds = 0.0; ///< wait: how long; until: the timeout
};

struct DriverScript {
    std::vector<DriverStep> steps;

    /// Parses a script; an error names the line and what is wrong with it.
    static std::variant<DriverScript, std::string> Parse(std::string_view source);
    static std::variant<DriverScript, std::string> Load(const std::filesystem::path& path);
};

/// The key named like the engine's Key enumeration ("Enter", "Escape", "F11", "A", "Digit1").
std::optional<Key> KeyNamed(std::string_view name);

} // namespace qelmo
