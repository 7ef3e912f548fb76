#include "app/CommandLine.hpp"

#include <cstdio>
#include <vector>

namespace qelmo {

namespace {

// A message must stay on one line, whatever CLI11 or the argument put in it.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

std::unique_ptr<CLI::App> MakeCommandLine(const std::string& description, const std::string& name) {
    auto app = std::make_unique<CLI::App>(description, name);
    app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Left-overs are reported here, in the order given, naming the first one.
    app->allow_extras();
    return app;
}

std::optional<int> ParseCommandLine(CLI::App& app, std::span<const std::string_view> arguments,
                                    const std::string& failurePrefix) {
    // CLI11 reads the list from its end.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::fputs(app.help("", CLI::AppFormatMode::All).c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        return FailCommandLine(failurePrefix, error.what());
    }
    const std::vector<std::string> extras = app.remaining(true);
    if (!extras.empty()) {
        const std::string& first = extras.front();
        return FailCommandLine(
            failurePrefix,
            (first.starts_with("-") ? "unknown option '" : "unexpected argument '") + first + "'");
    }
    return std::nullopt;
}

int FailCommandLine(const std::string& failurePrefix, const std::string& message) {
    const std::string line = OneLine(failurePrefix + message) + "\n";
    std::fputs(line.c_str(), stderr);
    return 1;
}

} // namespace qelmo
