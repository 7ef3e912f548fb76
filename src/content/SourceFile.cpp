#include "content/SourceFile.hpp"

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace qelmo {

namespace {

// Deeper nesting only comes from broken or hostile files; refusing it keeps the loader's
// recursion bounded.
constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kUsualMembers = 8;

// Appends "/" and the key as a JSON pointer token ("~" and "/" escaped).
void AppendPointerToken(std::string& path, std::string_view key) {
    path += '/';
    if (std::none_of(key.begin(), key.end(), [](char c) { return c == '~' || c == '/'; })) {
        path += key;
        return;
    }
    for (const char c : key) {
        if (c == '~') {
            path += "~0";
        } else if (c == '/') {
            path += "~1";
        } else {
            path += c;
        }
    }
}

// Builds the document from the parser's events while knowing the JSON path of the value
// being read, so a parse error can say where it happened, and a member name given twice
// in one object is caught (the document itself would silently keep only one).
class TrackingBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TrackingBuilder(Json& root) : root_(root) {}

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t&) override { return Put(Json(nullptr)); }

    bool start_object(std::size_t) override {
        // Room for the members of a usual definition up front: the member list holds its
        // names as constants, so growing it copies every member with all it contains.
        Json object = Json::object();
        object.get_ref<Json::object_t&>().reserve(kUsualMembers);
        return Open(std::move(object), false);
    }
    bool start_array(std::size_t) override { return Open(Json::array(), true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        Frame& top = frames_.back();
        top.duplicate = Seen(top, name);
        top.key = std::move(name);
        top.hasKey = true;
        if (top.duplicate) {
            duplicates.push_back(Path());
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        errorPath = Path();
        errorText = error.what();
        return false;
    }

    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            if (frame.isArray) {
                // Inside an element that is itself open, the element is already in place.
                const bool inOpenElement = i + 1 < frames_.size();
                path += "/" + std::to_string(frame.value->size() - (inOpenElement ? 1 : 0));
            } else if (frame.hasKey) {
                AppendPointerToken(path, frame.key);
            }
        }
        return path;
    }

    std::vector<std::string> duplicates;
    std::string errorPath;
    std::string errorText;
    bool tooDeep = false;

private:
    struct Frame {
        Json* value;
        bool isArray;
        std::string key;
        bool hasKey = false;
        /// The member names of a wide object (see `Seen`).
        std::unordered_set<std::string> keys;
        /// The current name was given before: its value is parsed but kept aside.
        bool duplicate = false;
    };

    // Whether `name` is already a member of the object being read. Small objects are
    // searched; wide ones get a set of their names, so the search never turns quadratic.
    static bool Seen(Frame& object, const std::string& name) {
        constexpr std::size_t kSearched = 32;
        const auto& members = object.value->get_ref<const Json::object_t&>();
        if (object.keys.empty() && members.size() < kSearched) {
            return std::any_of(members.begin(), members.end(),
                               [&name](const auto& member) { return member.first == name; });
        }
        if (object.keys.empty()) {
            for (const auto& member : members) {
                object.keys.insert(member.first);
            }
        }
        return !object.keys.insert(name).second;
    }

    // Places a finished value into the open container (or makes it the document) and
    // returns where it now lives.
    Json* Place(Json&& value) {
        if (frames_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& top = frames_.back();
        if (top.isArray) {
            top.value->push_back(std::move(value));
            return &top.value->back();
        }
        top.hasKey = false;
        if (top.duplicate) {
            // The file is rejected anyway; the value only needs a place to be read into.
            return &discarded_.emplace_back(std::move(value));
        }
        // The name is new, so the member is appended directly instead of looked up.
        auto& members = top.value->get_ref<Json::object_t&>();
        members.Container::emplace_back(top.key, std::move(value));
        return &members.back().second;
    }

    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json&& container, bool isArray) {
        if (frames_.size() >= kMaxDepth) {
            errorPath = Path();
            tooDeep = true;
            return false;
        }
        // The member name stays visible in the path while the container is read.
        std::string key;
        bool hasKey = false;
        if (!frames_.empty() && !frames_.back().isArray) {
            key = frames_.back().key;
            hasKey = frames_.back().hasKey;
        }
        Json* placed = Place(std::move(container));
        if (!frames_.empty() && !frames_.back().isArray) {
            frames_.back().key = std::move(key);
            frames_.back().hasKey = hasKey;
        }
        frames_.push_back(Frame{placed, isArray, {}, false, {}, false});
        return true;
    }

    bool Close() {
        frames_.pop_back();
        if (!frames_.empty() && !frames_.back().isArray) {
            frames_.back().hasKey = false;
        }
        return true;
    }

    Json& root_;
    std::vector<Frame> frames_;
    /// Values of repeated member names; a deque, so open containers in it never move.
    std::deque<Json> discarded_;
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
    std::string child;
    child.reserve(path.size() + key.size() + 1);
    child.append(path);
    AppendPointerToken(child, key);
    return {file, std::move(child)};
}

Location Location::Index(std::size_t index) const {
    const std::string number = std::to_string(index);
    std::string child;
    child.reserve(path.size() + number.size() + 1);
    child.append(path).append("/").append(number);
    return {file, std::move(child)};
}

std::unique_ptr<SourceFile> ReadSourceFile(const std::filesystem::path& path, std::string name,
                                           ContentReport& report) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) {
        report.Error(name, "", "is a directory, not a JSON file");
        return nullptr;
    }
    // A device or a pipe could be endless or never answer.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        report.Error(name, "", "is not a regular file");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Error(name, "", "cannot be read");
        return nullptr;
    }
    std::ostringstream stream;
    stream << in.rdbuf();
    const std::string text = std::move(stream).str();

    auto file = std::make_unique<SourceFile>();
    file->name = std::move(name);
    file->path = path;
    TrackingBuilder builder(file->root);
    const bool parsed = Json::sax_parse(text, &builder);
    if (builder.tooDeep) {
        report.Error(file->name, builder.errorPath,
                     "nested more than " + std::to_string(kMaxDepth) + " levels deep");
        return nullptr;
    }
    if (!parsed) {
        report.Error(file->name, builder.errorPath,
                     "invalid JSON: " + WithoutExceptionPrefix(builder.errorText));
        return nullptr;
    }
    const std::vector<std::string>& duplicates = builder.duplicates;
    for (const std::string& duplicate : duplicates) {
        report.Error(file->name, duplicate, "field is given twice");
    }
    return duplicates.empty() ? std::move(file) : nullptr;
}

} // namespace qelmo
