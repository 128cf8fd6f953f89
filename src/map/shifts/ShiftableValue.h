#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/SerializationHelper.h"
#include "engine/base/OrderedMap.h"
#include "map/shifts/Shift.h"

namespace velmora {

/// The values of a `ShiftableValue` by mode, in the order in which they were set. A map holds tens of thousands of
/// them, nearly all with a single entry and none with more than the three modes unless its file was made by hand, so
/// they stand inside the table, and only a longer table moves to the heap.
template <class T>
class ShiftEntries {
public:
    using value_type = std::pair<EShiftMode, T>;
    using const_iterator = const value_type*;

    ShiftEntries() = default;
    ShiftEntries(const ShiftEntries& other) { *this = other; }
    ShiftEntries(ShiftEntries&& other) noexcept { *this = std::move(other); }
    ShiftEntries& operator=(const ShiftEntries& other) {
        if (this == &other) return *this;
        Clear();
        for (const value_type& entry : other) Add(entry.first, entry.second);
        return *this;
    }
    ShiftEntries& operator=(ShiftEntries&& other) noexcept {
        if (this == &other) return *this;
        Clear();
        _count = other._count;
        _more = std::move(other._more);
        std::move(other._inside.begin(), other._inside.begin() + std::min(_count, INSIDE), _inside.begin());
        other.Clear();
        return *this;
    }

    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    const_iterator begin() const { return _more ? _more->data() : _inside.data(); }
    const_iterator end() const { return begin() + _count; }

    const T* Find(EShiftMode mode) const {
        const value_type* found = Locate(mode);
        return found ? &found->second : nullptr;
    }
    bool Contains(EShiftMode mode) const { return Locate(mode) != nullptr; }

    /// A mode that is already there keeps its place.
    void Set(EShiftMode mode, T value) {
        if (value_type* found = Locate(mode)) {
            found->second = std::move(value);
        } else {
            Add(mode, std::move(value));
        }
    }

    bool Remove(EShiftMode mode) {
        value_type* const found = Locate(mode);
        if (!found) return false;
        std::move(found + 1, Entries() + _count, found);
        if (_more) {
            _more->pop_back();
        } else {
            _inside[_count - 1] = {};
        }
        --_count;
        return true;
    }

    void Clear() {
        _more.reset();
        std::fill(_inside.begin(), _inside.begin() + std::min(_count, INSIDE), value_type{});
        _count = 0;
    }

    bool operator==(const ShiftEntries& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    static constexpr std::size_t INSIDE = 3;

    value_type* Entries() { return _more ? _more->data() : _inside.data(); }

    const value_type* Locate(EShiftMode mode) const {
        const auto found = std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == mode; });
        return found == end() ? nullptr : found;
    }
    value_type* Locate(EShiftMode mode) { return const_cast<value_type*>(std::as_const(*this).Locate(mode)); }

    void Add(EShiftMode mode, T value) {
        if (!_more && _count == INSIDE) {
            _more = std::make_unique<std::vector<value_type>>(std::make_move_iterator(_inside.begin()),
                                                              std::make_move_iterator(_inside.end()));
            _inside.fill({});
        }
        if (_more) {
            _more->emplace_back(mode, std::move(value));
        } else {
            _inside[_count] = {mode, std::move(value)};
        }
        ++_count;
    }

    std::array<value_type, INSIDE> _inside{};
    std::unique_ptr<std::vector<value_type>> _more;
    std::size_t _count = 0;
};

/// A property that may differ between shifts. It holds one entry while they agree, under whichever mode, and collapses
/// back to one when an edit makes them agree again.
template <class T>
class ShiftableValue {
public:
    using Entries = ShiftEntries<T>;

    ShiftableValue() = default;
    ShiftableValue(EShiftMode mode, T value) { RegisterValue(mode, std::move(value)); }
    explicit ShiftableValue(T value) : ShiftableValue(Shift::Mode(), std::move(value)) {}

    const Entries& Values() const { return _values; }

    T GetValueForMode(EShiftMode mode) const {
        for (const EShiftMode candidate : {mode, EShiftMode::Primary, EShiftMode::Secondary}) {
            if (const T* value = _values.Find(candidate)) return *value;
        }
        if constexpr (std::is_same_v<T, Colour>) return Colour::CLEAR;
        return T{};
    }
    T operator[](EShiftMode mode) const { return GetValueForMode(mode); }
    /// The value of the shift that is shown.
    T Current() const { return GetValueForMode(Shift::Mode()); }

    // These four neither split nor collapse; they are for readers and for undo.
    void SetDefault(T value) { RegisterValue(EShiftMode::Primary, std::move(value)); }
    void RegisterValue(EShiftMode mode, T value) { _values.Set(mode, std::move(value)); }
    void RegisterValues(Entries values) { _values = std::move(values); }
    void RemoveValue(EShiftMode mode) { _values.Remove(mode); }

    void ChangeCurrentValue(T value) { ChangeValueForMode(Shift::Mode(), std::move(value)); }

    /// An edit. It splits a shared value, unless multi-edit is on.
    void ChangeValueForMode(EShiftMode mode, T value) {
        if (!Shift::HasAnyShifts()) return RegisterValue(mode, std::move(value));
        if (AllValuesEqual() && !Shift::IsMultiEdit()) {
            FillMissingModes(Current());
        } else if (AllValuesEqual() && !_values.empty()) {
            mode = _values.begin()->first;
        }
        RegisterValue(mode, std::move(value));
        if (GetDistinctEntryCount() == 1) RevertAllToDefault(mode);
    }

    /// Collapses to the value of one mode.
    void RevertAllToDefault(EShiftMode mode) {
        if (_values.empty()) return;
        if (!_values.Contains(mode)) RegisterValue(mode, Current());
        for (const EShiftMode other : {EShiftMode::Primary, EShiftMode::Secondary}) {
            if (other != mode) RemoveValue(other);
        }
    }

    /// Old saves kept the shared value under `Invalid`.
    void CleanupOldSave() {
        if (!_values.Contains(EShiftMode::Invalid)) return;
        const T shared = GetValueForMode(EShiftMode::Invalid);
        RemoveValue(EShiftMode::Invalid);
        FillMissingModes(shared);
        if (GetDistinctEntryCount() == 1) RevertAllToDefault(EShiftMode::Primary);
    }

    int GetDistinctEntryCount() const {
        int count = 0;
        for (auto entry = _values.begin(); entry != _values.end(); ++entry) {
            count +=
                std::none_of(_values.begin(), entry, [&](auto& other) { return Same(other.second, entry->second); });
        }
        return count;
    }

    /// Counts the entries, and does not compare them.
    bool AllValuesEqual() const { return _values.size() < 2; }

    bool IsEqualTo(const ShiftableValue& other) const {
        return _values.size() == other._values.size() && std::ranges::all_of(_values, [&](const auto& entry) {
                   const T* theirs = other._values.Find(entry.first);
                   return theirs && Same(*theirs, entry.second);
               });
    }

    /// Whether both hold the same entries in the same order, and so are written alike.
    bool IsIdenticalTo(const ShiftableValue& other) const {
        return std::ranges::equal(_values, other._values, [](const auto& mine, const auto& theirs) {
            return mine.first == theirs.first && Same(mine.second, theirs.second);
        });
    }

    template <class Comparer>
    bool IsAnyElementEqualTo(const ShiftableValue& other, const Comparer& comparer) const {
        return std::ranges::any_of(_values, [&](const auto& mine) {
            return std::ranges::any_of(other._values,
                                       [&](const auto& theirs) { return comparer.Equals(mine.second, theirs.second); });
        });
    }

    /// The plain value while it is shared, else each mode and value followed by the separator. A value that itself
    /// stands in a list separated by "@" is written with "%".
    std::string Serialize(char separator = SerializationHelper::SHIFT_SEPARATOR) const {
        std::string text;
        AppendTo(text, separator);
        return text;
    }
    /// The same, written at the end of a text.
    void AppendTo(std::string& text, char separator = SerializationHelper::SHIFT_SEPARATOR) const {
        if (AllValuesEqual()) return SerializationHelper::Append(text, Current());
        for (const auto& [mode, value] : _values) SerializationHelper::AppendJoined(text, separator, mode, value, "");
    }

    static ShiftableValue Deserialize(std::string_view text, char separator = SerializationHelper::SHIFT_SEPARATOR) {
        constexpr std::size_t NOWHERE = std::string_view::npos;
        if (text.find(separator) == NOWHERE) return {EShiftMode::Primary, SerializationHelper::Deserialize<T>(text)};
        // Pairs of a mode and its value, of which an unpaired last piece is no part. A map has tens of thousands of
        // these, so they are read in place rather than split into a list first.
        ShiftableValue read;
        for (std::size_t modeEnd = text.find(separator); modeEnd != NOWHERE; modeEnd = text.find(separator)) {
            const std::string_view mode = text.substr(0, modeEnd);
            text.remove_prefix(modeEnd + 1);
            const std::size_t valueEnd = text.find(separator);
            read.RegisterValue(SerializationHelper::Deserialize<EShiftMode>(mode),
                               SerializationHelper::Deserialize<T>(text.substr(0, valueEnd)));
            text.remove_prefix(valueEnd == NOWHERE ? text.size() : valueEnd + 1);
        }
        read.CleanupOldSave();
        return read;
    }

private:
    // Exact even for colours, whose own comparison is tolerant.
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, Colour>) {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        } else {
            return a == b;
        }
    }

    void FillMissingModes(const T& value) {
        for (const EShiftMode mode : {EShiftMode::Primary, EShiftMode::Secondary}) {
            if (!_values.Contains(mode)) RegisterValue(mode, value);
        }
    }

    Entries _values;
};

}  // namespace velmora
