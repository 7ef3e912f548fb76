// The device's key/value preferences: integer, float and text values under text keys, kept
// in one file that is read at construction and written only on an explicit Save. Saving
// replaces the file atomically, so a crash mid-save leaves the old or the new file. The file
// is readable and writable by its owner only, and it is never reached through a link: a link
// in its place (or in the place of its temporary) is refused, named in the log, and left as
// it is. No encryption: values that must stay secret do not belong here beyond what the
// file mode protects.
//
// Every value is checked on the way in and on the way out: an integer must fit `int`, a
// float must be finite and fit `float`, keys and texts must be valid UTF-8. A member of the
// file that fails the check is dropped alone (and logged) and the rest is kept; a value that
// fails it is never stored, so the file is never written with a value it would refuse later.
#pragma once

#include <functional>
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

    /// False, with a warning line and nothing changed, for a value the file cannot hold (a
    /// float that is not finite, a key or text that is not valid UTF-8).
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }

    /// Writes every value to the file. When it cannot, it logs why, puts back the values the
    /// file holds (so that what the game shows is what the next start reads), tells the
    /// save-failure listener and returns false.
    bool Save();

    /// Called after every failed Save, to tell the player; one listener, replaced by the next.
    /// Saves that failed while nobody listened (the consent, made before the game can show a
    /// message) are told to the next listener at once, once.
    void SetSaveFailureListener(std::function<void()> listener);

    const std::string& Path() const { return path_; }

    /// Called after every successful Save (the browser build makes the file durable there).
    void OnSaved(std::function<void()> handler) { onSaved_ = std::move(handler); }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    bool Write(const std::string& data) const;

    std::string path_;
    std::map<std::string, Value> values_;
    /// What the file holds: the values last loaded or saved.
    std::map<std::string, Value> saved_;
    std::function<void()> saveFailureListener_;
    bool failureUntold_ = false;
    std::function<void()> onSaved_;
};

} // namespace qelmo
