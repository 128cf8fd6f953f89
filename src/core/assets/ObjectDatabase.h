#pragma once

#include "core/assets/Dictionaries.h"
#include "engine/assets/Asset.h"

namespace velmora {

/// A data asset of which the game uses one, set by whoever loads it.
template <class Self>
class SingleAsset : public Asset {
public:
    static const AssetRef<Self>& Instance() { return _instance; }
    static void SetInstance(AssetRef<Self> instance) { _instance = std::move(instance); }

private:
    static inline AssetRef<Self> _instance;
};

/// Assets by the id, a number or an enumerator, under which saved files refer to them. Ids therefore never change.
template <class T, class Self, class Id = int>
class ObjectDatabase : public SingleAsset<Self> {
public:
    static void Describe(Fields<ObjectDatabase>& fields) { fields.Add("Objects", &ObjectDatabase::Objects); }

    AssetRef<T> GetObjectByID(Id id) const { return Objects.ValueOr(id); }

    /// The first id of that very asset; -1, or the enumeration's 0, when it has none.
    Id GetIdByObject(const AssetRef<T>& asset) const {
        return FirstId([&](const AssetRef<T>& entry) { return entry == asset; });
    }

    /// The same for an asset that an entry wraps and declares itself equal to.
    template <class Wrapped>
        requires requires(const T& entry, const AssetRef<Wrapped>& asset) { entry.Equals(asset); }
    Id GetIdByObject(const AssetRef<Wrapped>& asset) const {
        return FirstId([&](const AssetRef<T>& entry) { return entry && entry->Equals(asset); });
    }

    Id GetFreeId() const {
        Id id{};
        while (Objects.Contains(id)) ++id;
        return id;
    }

    void AddObject(AssetRef<T> asset) { Objects.Set(GetFreeId(), std::move(asset)); }

    SerializableDictionary<Id, AssetRef<T>> Objects;

private:
    template <class Matches>
    Id FirstId(const Matches& matches) const {
        for (const auto& [id, entry] : Objects) {
            if (matches(entry)) return id;
        }
        return static_cast<Id>(std::is_enum_v<Id> ? 0 : -1);
    }
};

}  // namespace velmora
