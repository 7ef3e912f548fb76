// The debug log: info, warning and error lines. Lines go to stderr unless a sink is set
// (tests capture them). The log never receives secrets; callers must not pass passwords,
// password hashes or login tokens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qelmo {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    /// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view line);
};

} // namespace qelmo
