#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zuli {

namespace detail {

struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

template <class Key>
struct KeyTraits {
    using Hash = std::hash<Key>;
    using Equal = std::equal_to<Key>;
    using Lookup = Key;
};

template <>
struct KeyTraits<std::string> {
    using Hash = TextKeyHash;
    using Equal = std::equal_to<>;
    using Lookup = std::string_view;
};

}  // namespace detail

// A table's map from key to value, enumerated in the order in which keys were first stored.
// Storing under a known key replaces the value in place, so it keeps the first one's position.
template <class Key, class Value>
class OrderedTable {
public:
    using Entry = std::pair<Key, Value>;
    using Lookup = typename detail::KeyTraits<Key>::Lookup;

    // key may be a field of value: it is copied before value is moved from.
    Value& Store(const Key& key, Value&& value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) return entries_.emplace_back(key, std::move(value)).second;
        return entries_[it->second].second = std::move(value);
    }
    // The value under key, created empty first if missing.
    Value& At(const Key& key) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, Value{});
        return entries_[it->second].second;
    }

    const Value* Find(const Lookup& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const Entry& front() const { return entries_.front(); }
    const Entry& back() const { return entries_.back(); }
    void reserve(size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, size_t, typename detail::KeyTraits<Key>::Hash, typename detail::KeyTraits<Key>::Equal>
        index_;
};

}  // namespace zuli
