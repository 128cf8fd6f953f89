#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <memory>
#include <utility>

#include "engine/base/FlatHashMap.h"

namespace velmora::inline engine {
namespace detail {

/// Entries in insertion order, found by key in constant time. A short table is simply searched. The entries live in
/// small blocks.
template <class Key, class Entry>
class OrderedTable {
public:
    using value_type = Entry;
    using iterator = typename std::list<Entry, SmallBlockAllocator<Entry>>::iterator;
    using const_iterator = typename std::list<Entry, SmallBlockAllocator<Entry>>::const_iterator;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

    OrderedTable() = default;
    OrderedTable(const OrderedTable& other) : _entries(other._entries) { IndexIfLong(); }
    OrderedTable(OrderedTable&&) noexcept = default;
    OrderedTable& operator=(OrderedTable other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool Contains(KeyView key) const { return Locate(key) != end(); }

    bool Remove(KeyView key) {
        const auto found = Locate(key);
        if (found == end()) return false;
        Erase(found);
        return true;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        for (auto entry = _entries.cbegin(); entry != end();)
            entry = predicate(*entry) ? Erase(entry) : std::next(entry);
    }

    void Clear() {
        _index.reset();
        _entries.clear();
    }

    /// Makes room in the index for that many entries at once, where it would grow step by step as they are added.
    void Reserve(std::size_t count) {
        if (count <= LONGEST_SEARCHED) return;
        if (!_index) BuildIndex();
        _index->Reserve(count);
    }

    bool operator==(const OrderedTable& other) const { return _entries == other._entries; }

protected:
    const_iterator Locate(KeyView key) const {
        if (!_index) return std::find_if(begin(), end(), [&](const Entry& entry) { return KeyOf(entry) == key; });
        const const_iterator* found = _index->Find(key);
        return found ? *found : end();
    }

    Entry& Append(Entry entry) {
        const auto added = _entries.insert(end(), std::move(entry));
        if (_index) _index->Insert(KeyOf(*added), added);
        IndexIfLong();
        return *added;
    }

private:
    static constexpr std::size_t LONGEST_SEARCHED = 8;
    using Index = FlatHashMap<Key, const_iterator>;

    static const Key& KeyOf(const Entry& entry) {
        if constexpr (std::is_same_v<Key, Entry>) {
            return entry;
        } else {
            return entry.first;
        }
    }

    const_iterator Erase(const_iterator entry) {
        if (_index) _index->Erase(KeyOf(*entry));
        return _entries.erase(entry);
    }

    void IndexIfLong() {
        if (!_index && size() > LONGEST_SEARCHED) BuildIndex();
    }

    void BuildIndex() {
        _index = std::make_unique<Index>();
        _index->Reserve(size());
        for (auto entry = _entries.cbegin(); entry != end(); ++entry) _index->Insert(KeyOf(*entry), entry);
    }

    std::list<Entry, SmallBlockAllocator<Entry>> _entries;
    std::unique_ptr<Index> _index;
};

}  // namespace detail

/// A table that keeps its entries in the order in which they were added. Values never move.
template <class Key, class Value>
class OrderedMap : public detail::OrderedTable<Key, std::pair<const Key, Value>> {
    using KeyView = typename OrderedMap::OrderedTable::KeyView;

public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    const Value* Find(KeyView key) const {
        const auto found = this->Locate(key);
        return found == this->end() ? nullptr : &found->second;
    }
    Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value ValueOr(KeyView key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : std::move(fallback);
    }

    /// A key that is already there keeps its place.
    Value& Set(KeyView key, Value value) {
        if (Value* found = Find(key)) return *found = std::move(value);
        return this->Append({Key(key), std::move(value)}).second;
    }

    Value& operator[](KeyView key) {
        if (Value* found = Find(key)) return *found;
        return this->Append({Key(key), Value()}).second;
    }
};

/// A set that keeps its elements in the order in which they were added.
template <class Key>
class OrderedSet : public detail::OrderedTable<Key, Key> {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys) Add(key);
    }

    /// False when the element was already there.
    bool Add(Key key) {
        if (this->Contains(key)) return false;
        this->Append(std::move(key));
        return true;
    }
};

}  // namespace velmora::inline engine
