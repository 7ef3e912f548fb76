#include "content/SourceFile.hpp"

#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace qelmo {

namespace {

// Deeper nesting only comes from broken or hostile files; refusing it keeps the loader's
// recursion bounded.
constexpr std::size_t kMaxDepth = 64;

std::string EscapePointerToken(std::string_view key) {
    std::string token;
    for (const char c : key) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token += c;
        }
    }
    return token;
}

struct TooDeep {};

// Follows the parser's events to know the JSON path of the value being read.
class PathTracker {
public:
    explicit PathTracker(std::vector<std::string>& duplicates) : duplicates_(duplicates) {}

    bool OnEvent(nlohmann::detail::parse_event_t event, const Json& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            frames_.push_back(Frame{event == Event::array_start, 0, {}, false, {}});
            if (frames_.size() > kMaxDepth) {
                throw TooDeep{};
            }
            break;
        case Event::key: {
            Frame& top = frames_.back();
            top.key = parsed.get<std::string>();
            top.hasKey = true;
            if (!top.keys.insert(top.key).second) {
                duplicates_.push_back(Path());
            }
            break;
        }
        case Event::value:
            CountElement();
            break;
        case Event::object_end:
        case Event::array_end:
            frames_.pop_back();
            CountElement();
            break;
        }
        return true;
    }

    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.isArray) {
                path += "/" + std::to_string(frame.count);
            } else if (frame.hasKey) {
                path += "/" + EscapePointerToken(frame.key);
            }
        }
        return path;
    }

private:
    struct Frame {
        bool isArray;
        std::size_t count;
        std::string key;
        bool hasKey;
        std::unordered_set<std::string> keys;
    };

    // A value is complete: an array moves on to its next index, an object forgets the
    // member name until the next key, so errors between members name the object itself.
    void CountElement() {
        if (frames_.empty()) {
            return;
        }
        if (frames_.back().isArray) {
            ++frames_.back().count;
        } else {
            frames_.back().hasKey = false;
        }
    }

    std::vector<Frame> frames_;
    std::vector<std::string>& duplicates_;
};

std::string WithoutExceptionPrefix(std::string message) {
    // nlohmann prefixes "[json.exception.parse_error.101] "; authors need only the rest.
    if (!message.empty() && message.front() == '[') {
        if (const auto close = message.find("] "); close != std::string::npos) {
            message.erase(0, close + 2);
        }
    }
    return message;
}

} // namespace

Location Location::Child(std::string_view key) const {
    return {file, path + "/" + EscapePointerToken(key)};
}

Location Location::Index(std::size_t index) const {
    return {file, path + "/" + std::to_string(index)};
}

std::unique_ptr<SourceFile> ReadSourceFile(const std::filesystem::path& path, std::string name,
                                           ContentReport& report) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Error(name, "", "cannot be read");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();

    auto file = std::make_unique<SourceFile>();
    file->name = std::move(name);
    file->path = path;
    std::vector<std::string> duplicates;
    PathTracker tracker(duplicates);
    try {
        file->root = Json::parse(
            text.str(), [&tracker](int, nlohmann::detail::parse_event_t event, Json& parsed) {
                return tracker.OnEvent(event, parsed);
            });
    } catch (const Json::parse_error& error) {
        report.Error(file->name, tracker.Path(),
                     "invalid JSON: " + WithoutExceptionPrefix(error.what()));
        return nullptr;
    } catch (const TooDeep&) {
        report.Error(file->name, tracker.Path(),
                     "nested more than " + std::to_string(kMaxDepth) + " levels deep");
        return nullptr;
    }
    for (const std::string& duplicate : duplicates) {
        report.Error(file->name, duplicate, "field is given twice");
    }
    return duplicates.empty() ? std::move(file) : nullptr;
}

} // namespace qelmo
