#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Hash.h"

namespace velmora::inline engine {

/// A table whose entries lie side by side in one array, each beside the hash of its key: a lookup reads a line or two
/// where a table of nodes follows a pointer for each entry, and clearing it walks the array rather than freeing one
/// node an entry. It keeps no order and cannot be walked. Values move when the table grows or an entry goes, so a
/// pointer to one holds only until the next change.
template <class Key, class Value>
class FlatHashMap {
public:
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    template <class Lookup>
    const Value* Find(const Lookup& key) const {
        if (_slots.empty()) return nullptr;
        const std::size_t index = IndexOf(key);
        return index == NONE ? nullptr : &_slots[index].value;
    }
    template <class Lookup>
    Value* Find(const Lookup& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class Lookup>
    bool Contains(const Lookup& key) const {
        return Find(key) != nullptr;
    }

    /// The value under that key, made with its default first if the key is new.
    template <class Lookup>
    Value& operator[](const Lookup& key) {
        if (Value* found = Find(key)) return *found;
        return Insert(Key(key), Value());
    }

    /// Adds an entry whose key is not in the table yet.
    Value& Insert(Key key, Value value) {
        if ((_size + 1) * 4 > _slots.size() * 3) Rehash(std::max<std::size_t>(_slots.size() * 2, SMALLEST));
        const std::size_t hash = HashOf(key);
        Slot& slot = FreeSlotFor(hash);
        slot = {hash, std::move(key), std::move(value)};
        ++_size;
        return slot.value;
    }

    /// False when the key was not there.
    template <class Lookup>
    bool Erase(const Lookup& key) {
        if (_slots.empty()) return false;
        std::size_t hole = IndexOf(key);
        if (hole == NONE) return false;
        --_size;
        // The entries after it that could have stood in its place move back, so that every search still finds its
        // entry before the first empty slot.
        for (std::size_t next = (hole + 1) & Mask(); _slots[next].hash != EMPTY; next = (next + 1) & Mask()) {
            if (((next - HomeOf(_slots[next].hash)) & Mask()) >= ((next - hole) & Mask())) {
                _slots[hole] = std::move(_slots[next]);
                hole = next;
            }
        }
        _slots[hole] = {};
        return true;
    }

    /// Keeps the room that the table has.
    void Clear() {
        if (_size == 0) return;
        for (Slot& slot : _slots) {
            if (slot.hash != EMPTY) slot = {};
        }
        _size = 0;
    }

    /// Makes room for that many entries at once, where the table would grow step by step as they are added.
    void Reserve(std::size_t count) {
        if (count == 0) return;
        std::size_t capacity = std::max(_slots.size(), SMALLEST);
        while (count * 4 > capacity * 3) capacity *= 2;
        if (capacity != _slots.size()) Rehash(capacity);
    }

private:
    struct Slot {
        /// `EMPTY` in a slot that holds nothing.
        std::size_t hash = EMPTY;
        Key key{};
        Value value{};
    };

    static constexpr std::size_t EMPTY = 0;
    static constexpr std::size_t NONE = ~std::size_t{0};
    static constexpr std::size_t SMALLEST = 8;

    /// Spread over all the bits, since `std::hash` of a number is the number itself, and never `EMPTY`. The slot comes
    /// from the highest bits, where the product has mixed them best.
    template <class Lookup>
    static std::size_t HashOf(const Lookup& key) {
        return (std::uint64_t{Hash<Key>{}(key)} * 0x9E3779B97F4A7C15u) | 1u;
    }
    std::size_t HomeOf(std::size_t hash) const { return hash >> _shift; }
    std::size_t Mask() const { return _slots.size() - 1; }

    template <class Lookup>
    std::size_t IndexOf(const Lookup& key) const {
        const std::size_t hash = HashOf(key);
        for (std::size_t index = HomeOf(hash);; index = (index + 1) & Mask()) {
            const Slot& slot = _slots[index];
            if (slot.hash == EMPTY) return NONE;
            if (slot.hash == hash && slot.key == key) return index;
        }
    }

    /// The first empty slot from the home of that hash on.
    Slot& FreeSlotFor(std::size_t hash) {
        std::size_t index = HomeOf(hash);
        while (_slots[index].hash != EMPTY) index = (index + 1) & Mask();
        return _slots[index];
    }

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(capacity));
        _shift = 64 - std::countr_zero(capacity);
        for (Slot& slot : old) {
            if (slot.hash != EMPTY) FreeSlotFor(slot.hash) = std::move(slot);
        }
    }

    std::vector<Slot> _slots;
    std::size_t _size = 0;
    int _shift = 64;
};

}  // namespace velmora::inline engine
