#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"

// The keyed tables that content fills. Those whose keys or values belong to a later folder are named there.

namespace velmora {

template <class TKey, class TValue>
using SerializableDictionary = OrderedMap<TKey, TValue>;

template <class T>
using IndexToObjectDictionary = SerializableDictionary<int, AssetRef<T>>;

template <class Enum, class T>
using EnumToObjectDictionary = SerializableDictionary<Enum, AssetRef<T>>;

using StringToStringDictionary = SerializableDictionary<std::string, std::string>;

/// Texts by id.
class IndexToStringDictionary : public SerializableDictionary<int, std::string> {
public:
    /// The first id with exactly that text, or -1.
    int GetIdByObject(std::string_view text) const {
        const auto found = std::ranges::find(*this, text, &value_type::second);
        return found == end() ? -1 : found->first;
    }

    /// The same answers, found at once, for as long as the texts stay as they are.
    OrderedMap<std::string, int> FirstIdsByText() const {
        OrderedMap<std::string, int> ids;
        for (const auto& [id, text] : *this) {
            if (!ids.Contains(text)) ids.Set(text, id);
        }
        return ids;
    }
};

/// A list within a list of content.
template <class T>
struct ListWrapper {
    const T& operator[](std::size_t position) const { return List.at(position); }
    T& operator[](std::size_t position) { return List.at(position); }

    std::vector<T> List;
};

template <class T>
void ReadValue(const DataNode& node, ListWrapper<T>& wrapper) {
    ReadValue(node, wrapper.List);
}

namespace DictionaryExtension {

/// The key of the one entry with that value, or the default key when there is none. Throws when there are several.
template <class Dictionary, class Value>
auto KeyByValue(const Dictionary& dictionary, const Value& value) {
    using Key = std::remove_const_t<typename Dictionary::value_type::first_type>;
    const auto matches = [&](const auto& entry) { return entry.second == value; };
    const auto found = std::find_if(dictionary.begin(), dictionary.end(), matches);
    if (found == dictionary.end()) return Key{};
    if (std::any_of(std::next(found), dictionary.end(), matches))
        throw std::logic_error("Several keys have that value");
    return found->first;
}

/// The default value when it is empty.
template <class Dictionary>
typename Dictionary::value_type::second_type RandomValue(const Dictionary& dictionary) {
    if (dictionary.empty()) return {};
    return Random::Pick(dictionary).second;
}

}  // namespace DictionaryExtension
}  // namespace velmora
