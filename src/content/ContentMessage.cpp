#include "content/ContentMessage.hpp"

#include "platform/Log.hpp"

namespace qelmo {

std::string ContentMessage::ToString() const {
    std::string line = file + ": ";
    if (!path.empty()) {
        line += path + ": ";
    }
    return line + text;
}

void ContentReport::Error(std::string file, std::string path, std::string text) {
    errors.push_back({std::move(file), std::move(path), std::move(text)});
    Log::Error(errors.back().ToString());
}

void ContentReport::Warning(std::string file, std::string path, std::string text) {
    warnings.push_back({std::move(file), std::move(path), std::move(text)});
    Log::Warning(warnings.back().ToString());
}

} // namespace qelmo
