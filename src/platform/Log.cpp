/*
 * Sends the three severity calls through one Write, which hands the line to the installed sink or,
 * when that is empty, prints it to stderr with its level name.
 */
#include "platform/Log.hpp"

#include <cstdio>
#include <utility>

namespace qelmo {

namespace {

// The function-local static is built on first use, so logging also works during static
// initialisation.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

} // namespace

void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::Write(LogLevel level, std::string_view line) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // The precision bounds the print, because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()),
                 line.data());
}

} // namespace qelmo
