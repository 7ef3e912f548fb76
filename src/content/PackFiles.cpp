/*
 * Merges database.json and its includes into one PackFiles, depth first. `ReadFile` sorts a file's
 * own fields into arrays and scalars, then `Include` checks each listed file and calls `ReadFile`
 * again. The merged values are pointers into the parsed documents that `files` owns, so they are
 * valid only while those documents live. Most problems are reported and skipped, so one load can
 * show several; only a file that yields no document clears `complete`.
 */
#include "content/PackFiles.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace qelmo {

namespace {

constexpr std::array<std::string_view, 16> kArrayFields = {
    "stageFormations", "items",           "stages",       "lootBoxes",
    "startItems",      "startCharacters", "unlockStages", "fakePlayers",
    "itemTiers",       "skills",          "environments", "damages",
    "effects",         "models",          "languages",    "startEquipment",
};

constexpr std::array<std::string_view, 14> kScalarFields = {
    "playerMaxLevel",
    "playerExpTable",
    "softCurrency",
    "hardCurrency",
    "hardCurrency1",
    "stageStamina",
    "characterBaseAttributes",
    "revivePrice",
    "minAtkVaryRate",
    "maxAtkVaryRate",
    "resetItemLevelAfterEvolve",
    "helperLevelRange",
    "levelUpRefillsStamina",
    "defaultLanguageKey",
};

// Includes nest this deep at most: far beyond any real pack, and the reading of nested
// includes recurses.
constexpr std::size_t kMaxIncludeDepth = 32;

// These names also exist at the top level; `MergeAssets` stores them with an "assets/" prefix, so
// "items" and "assets/items" stay separate lists.
constexpr std::array<std::string_view, 3> kAssetArrays = {"items", "stages", "lootBoxes"};

bool Contains(auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Resolves links in the part of the path that exists, so different spellings of one file compare
// equal and a link is judged by where it leads. If that fails, the absolute path is used with
// links unresolved.
std::filesystem::path Normal(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return (error ? std::filesystem::absolute(path, error) : canonical).lexically_normal();
}

// Compares path components only, so both arguments must come from `Normal`. With directory "/p",
// "/p/a/b.json" gives "a/b.json" and passes, while "/q/x.json" gives "../q/x.json" and does not.
// An empty result means no relative path exists between the two.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& directory) {
    const auto relative = path.lexically_relative(directory);
    return !relative.empty() && *relative.begin() != "..";
}

class Merger {
public:
    Merger(const std::filesystem::path& directory, ContentReport& report)
        : directory_(directory), root_(Normal(directory)), report_(report) {}

    // Good for one call, as the result is moved out. Files are opened through the resolved root,
    // but messages name them by the directory as the caller wrote it.
    PackFiles Run() {
        const std::filesystem::path database = root_ / "database.json";
        included_.emplace(Normal(database), (directory_ / "database.json").string());
        ReadFile(database, (directory_ / "database.json").string());
        return std::move(pack_);
    }

private:
    void ReadFile(const std::filesystem::path& path, std::string name) {
        std::unique_ptr<SourceFile> file = ReadSourceFile(path, std::move(name), report_);
        if (file == nullptr) {
            pack_.complete = false;
            return;
        }
        SourceFile& source = *file;
        // Only the owning pointer moves; the document stays at its address, so `source` and every
        // pointer taken from it below remain valid.
        pack_.files.push_back(std::move(file));
        const Location top{&source, ""};
        if (!source.root.is_object()) {
            report_.Error(source.name, "", "expected an object at the top of the file");
            return;
        }
        // The file's own arrays come first; included files append to them afterwards, in
        // include order.
        for (const auto& [key, value] : source.root.items()) {
            const Location where = top.Child(key);
            // Left for after the loop, so the position of "include" among the fields does not
            // affect the merge order.
            if (key == "include") {
                continue;
            } else if (key == "assets") {
                MergeAssets(value, where);
            } else if (Contains(kArrayFields, key)) {
                Append(key, value, where);
            } else if (Contains(kScalarFields, key)) {
                SetField(key, value, where);
            } else {
                report_.Error(source.name, where.path, "unknown field \"" + key + "\"");
            }
        }
        if (const auto include = source.root.find("include"); include != source.root.end()) {
            // The file is on the chain only while its own includes are read. Two sibling includes
            // therefore never count as nested in each other.
            open_.push_back(Normal(path));
            Include(*include, top.Child("include"));
            open_.pop_back();
        }
    }

    void Include(const Json& value, const Location& where) {
        if (!value.is_array()) {
            report_.Error(where.file->name, where.path, "expected an array of file names");
            return;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Location at = where.Index(i);
            if (!value[i].is_string() || value[i].get<std::string>().empty()) {
                report_.Error(at.file->name, at.path, "expected a file name");
                continue;
            }
            const std::string relative = value[i].get<std::string>();
            // Names are relative to the including file, not to the pack: "parts/a.json" listing
            // "b.json" means "parts/b.json".
            const std::filesystem::path base = where.file->path.parent_path();
            const std::filesystem::path target = Normal(base / relative);
            // Content comes from outside tools; an include must not reach files outside
            // the pack.
            if (!IsInside(target, root_)) {
                report_.Error(at.file->name, at.path,
                              "\"" + relative + "\" is outside the pack directory");
                continue;
            }
            // The chain counts database.json as its first file. A file at position 32 is still
            // read, but its own includes find 32 open files and are refused.
            if (open_.size() >= kMaxIncludeDepth) {
                report_.Error(at.file->name, at.path,
                              "\"" + relative + "\" nests includes more than " +
                                  std::to_string(kMaxIncludeDepth) + " files deep");
                continue;
            }
            // Must come before the check for repeated files: every open file is also in
            // `included_`, so a cycle would otherwise pass as a mere warning.
            if (std::find(open_.begin(), open_.end(), target) != open_.end()) {
                report_.Error(at.file->name, at.path,
                              "\"" + relative + "\" includes itself (an include cycle)");
                continue;
            }
            // Merging a file twice would only duplicate its declarations, and files that
            // include each other twice over would be read an exponential number of times.
            const std::string name =
                (std::filesystem::path(where.file->name).parent_path() / relative)
                    .lexically_normal()
                    .string();
            // `emplace` keeps an existing entry, so `first` holds the name from the first include.
            // If a.json and b.json both list c.json, it is merged under a.json and the warning
            // lands on b.json.
            if (const auto [first, added] = included_.emplace(target, name); !added) {
                report_.Warning(at.file->name, at.path,
                                "\"" + relative + "\" is already included (as " + first->second +
                                    "); it is merged only once");
                continue;
            }
            ReadFile(target, name);
        }
    }

    void MergeAssets(const Json& value, const Location& where) {
        if (!value.is_object()) {
            report_.Error(where.file->name, where.path, "expected an object");
            return;
        }
        for (const auto& [key, list] : value.items()) {
            if (!Contains(kAssetArrays, key)) {
                report_.Error(where.file->name, where.Child(key).path,
                              "unknown field \"" + key + "\"");
                continue;
            }
            Append("assets/" + key, list, where.Child(key));
        }
    }

    void Append(const std::string& name, const Json& value, const Location& where) {
        if (!value.is_array()) {
            report_.Error(where.file->name, where.path, "expected an array");
            return;
        }
        // Creates the entry even when the array is empty.
        std::vector<PackValue>& elements = pack_.arrays[name];
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The index is the one in the element's own file, not in the merged list. After two
            // items from database.json, an included file's first item is merged third but is still
            // reported as "/items/0".
            elements.push_back({&value[i], where.Index(i)});
        }
    }

    // The first value stays and the later one is reported. As a file's own fields are read before
    // its includes, the including file's value is the one kept.
    void SetField(const std::string& name, const Json& value, const Location& where) {
        const auto [existing, added] = pack_.fields.emplace(name, PackValue{&value, where});
        if (!added) {
            report_.Error(where.file->name, where.path,
                          "\"" + name + "\" is already given in " +
                              existing->second.where.file->name);
        }
    }

    std::filesystem::path directory_;
    std::filesystem::path root_;
    ContentReport& report_;
    PackFiles pack_;
    // The chain of files whose includes are being read, from database.json down to the current
    // one.
    std::vector<std::filesystem::path> open_;
    /// Every file merged so far, with the name messages gave it.
    std::map<std::filesystem::path, std::string> included_;
};

} // namespace

// Null when no file gave the field; otherwise a pointer into this object's map.
const PackValue* PackFiles::Field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? nullptr : &found->second;
}

const std::vector<PackValue>& PackFiles::Array(const std::string& name) const {
    // One shared empty list serves all absent names, so the returned reference is always valid.
    // Callers cannot tell an absent array from an empty one.
    static const std::vector<PackValue> none;
    const auto found = arrays.find(name);
    return found == arrays.end() ? none : found->second;
}

PackFiles ReadPackFiles(const std::filesystem::path& directory, ContentReport& report) {
    return Merger(directory, report).Run();
}

} // namespace qelmo
