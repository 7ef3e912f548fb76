// A dictionary from id to definition that remembers registration order, so exports and
// lists come out in the order content was registered. Replacing a value keeps its place.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qelmo {

template <class V> class OrderedDictionary {
public:
    using Entry = std::pair<std::string, V>;

    /// Adds the entry unless the key is present; returns whether it was added.
    bool TryAdd(const std::string& key, V value) {
        if (index_.contains(key)) {
            return false;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    /// Plain assignment: replaces the value in place, or appends.
    void Set(const std::string& key, V value) {
        if (auto found = index_.find(key); found != index_.end()) {
            entries_[found->second].second = std::move(value);
            return;
        }
        TryAdd(key, std::move(value));
    }

    /// The value under the key, or `V{}` (null) when there is none.
    V Find(const std::string& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? V{} : entries_[found->second].second;
    }

    bool Contains(const std::string& key) const { return index_.contains(key); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    void reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace qelmo
