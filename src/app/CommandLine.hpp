// One way for every program and sub-command to read its options: the options are declared
// on a CLI11 app, and this runs the parse with the same outcome everywhere: `--help` prints
// the app's help to stdout and ends with 0; a bad option prints one line to stderr and ends
// with 1. Repeating an option keeps its last value.
#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qelmo {

/// A CLI11 app for a program or sub-command called `name` (as its help shows it).
std::unique_ptr<CLI::App> MakeCommandLine(const std::string& description, const std::string& name);

/// Parses `arguments` (without the program's own name). Returns the exit code when the
/// program should stop now (help shown: 0; a bad option: 1, after one stderr line made of
/// `failurePrefix` and CLI11's message), or nothing when the options were read.
std::optional<int> ParseCommandLine(CLI::App& app, std::span<const std::string_view> arguments,
                                    const std::string& failurePrefix);

/// Writes `failurePrefix` + `message` as one line to stderr and gives 1, the exit code of
/// every bad option; for the checks a program makes after the parse.
int FailCommandLine(const std::string& failurePrefix, const std::string& message);

} // namespace qelmo
