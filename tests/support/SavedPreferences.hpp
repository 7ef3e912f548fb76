// What the fault tests check of a preferences file after a killed or failing run: it holds
// the last complete save byte for byte (no file before the first), never part of a save and
// never nothing, and it reads cleanly. The complete saves are the records the fault library
// wrote after each rename onto the file (QELMO_FAULT_SAVES): a size on a line, then the bytes.
#pragma once

#include "platform/Log.hpp"
#include "platform/PreferencesStore.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qelmo::testing {

inline std::string FileContents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Every complete save the records file holds, in order.
inline std::vector<std::string> CompleteSaves(const std::filesystem::path& records) {
    std::vector<std::string> saves;
    const std::string bytes = FileContents(records);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find('\n', at);
        const std::size_t size = std::stoul(bytes.substr(at, end - at));
        saves.push_back(bytes.substr(end + 1, size));
        at = end + 1 + size;
    }
    return saves;
}

/// What is wrong with the preferences file at `path` after a run whose saves are in `records`.
inline std::vector<std::string> SavedPreferencesProblems(const std::filesystem::path& path,
                                                         const std::filesystem::path& records) {
    std::vector<std::string> problems;
    const std::vector<std::string> saves = CompleteSaves(records);
    const bool exists = std::filesystem::exists(path);
    if (saves.empty()) {
        if (exists) {
            problems.push_back("a preferences file where no save was complete");
        }
        return problems;
    }
    if (!exists) {
        problems.push_back("the preferences file is gone after " + std::to_string(saves.size()) +
                           " complete saves");
        return problems;
    }
    if (FileContents(path) != saves.back()) {
        problems.push_back("the preferences file is not the last complete save:\n" +
                           FileContents(path));
    }
    std::vector<std::string> warnings;
    const Log::Sink previous =
        Log::SetSink([&warnings](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    const PreferencesStore preferences(path.string());
    Log::SetSink(previous);
    for (const std::string& warning : warnings) {
        problems.push_back("reading the preferences: " + warning);
    }
    return problems;
}

} // namespace qelmo::testing
