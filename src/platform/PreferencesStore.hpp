// The device's key/value preferences: integer, float and text values under text keys, kept
// in one file that is read at construction and written only on an explicit Save. Saving
// replaces the file atomically, so a crash mid-save leaves the old or the new file. A file
// that cannot be read is reported once in the log and treated as empty. The file is
// readable and writable by its owner only. No encryption: values that must stay secret do
// not belong here beyond what the file mode protects.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace qelmo {

class PreferencesStore {
public:
    /// Loads the preferences kept at `path`; a missing file gives an empty store.
    explicit PreferencesStore(std::string path);

    /// A key holds one value of one kind; reading it as another kind gives the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;

    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }

    /// Writes every value to the file. Returns false, after logging why, when it could not.
    bool Save() const;

    const std::string& Path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();

    std::string path_;
    std::map<std::string, Value> values_;
};

} // namespace qelmo
