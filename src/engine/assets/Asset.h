#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/data/Fields.h"

namespace velmora::inline engine {

template <class T>
class AssetRef;

/// Content that exists once and is shared: a database, a sprite, a template. One loaded by key stays for the life of
/// the engine; one made with `std::make_shared` stays as long as an `AssetRef` holds it.
class Asset : public std::enable_shared_from_this<Asset> {
public:
    Asset() = default;
    /// A copy is shallow, and is not the asset that the key names.
    Asset(const Asset& other) : enable_shared_from_this(), _name(other._name), _subAssets(other._subAssets) {}
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// Empty for a copy, and for an asset that was written in place or made while running.
    const std::string& Key() const { return _key; }
    /// The end of the key, or the "name" given in content.
    const std::string& AssetName() const { return _name; }

    /// The assets inside this one, such as a sheet's sprites. The key of each is this key, "#" and its name.
    const OrderedMap<std::string, std::shared_ptr<Asset>>& SubAssets() const { return _subAssets; }

protected:
    void AddSubAsset(std::string_view name, std::shared_ptr<Asset> asset);

    /// Sets the described fields. Overridden by assets that have a form of their own.
    virtual void ReadFrom(const DataNode& node, const FieldTable& fields);
    /// Called when all fields are set.
    virtual void OnLoaded() {}

private:
    friend class Assets;

    std::string _key;
    std::string _name;
    OrderedMap<std::string, std::shared_ptr<Asset>> _subAssets;
};

/// Holds an asset, or nothing. Two are equal when they hold the very same asset.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}

    // Keyed assets are owned by the index alone, so that they may refer to each other in circles.
    template <std::derived_from<T> U>
    AssetRef(U* asset) : _asset(asset), _owner(asset && _asset->Key().empty() ? _asset->shared_from_this() : nullptr) {}

    template <std::derived_from<T> U>
    AssetRef(const std::shared_ptr<U>& asset) : AssetRef(asset.get()) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::derived_from<U, T>
    AssetRef(const AssetRef<U>& other) : AssetRef(other.Get()) {}

    T* Get() const { return static_cast<T*>(_asset); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_asset) detail::ThrowEmptyHandle(typeid(AssetRef));
        return Get();
    }

    explicit operator bool() const { return _asset; }
    bool operator==(const AssetRef& other) const { return _asset == other._asset; }

private:
    friend struct std::hash<AssetRef>;

    Asset* _asset = nullptr;
    std::shared_ptr<Asset> _owner;
};

/// How to make and fill one kind of asset.
struct AssetType {
    std::string_view name;
    std::shared_ptr<Asset> (*create)();
    const FieldTable& (*fields)();

    template <class T>
    static AssetType Of() {
        const auto create = []() -> std::shared_ptr<Asset> {
            if constexpr (std::is_default_constructible_v<T>) return std::make_shared<T>();
            return nullptr;
        };
        return {TypeName<T>(), create, &FieldTableOf<T>};
    }
};

namespace detail {

std::shared_ptr<Asset> ReadAsset(const DataNode& node, AssetType (*expected)());
[[noreturn]] void FailWrongAsset(const DataNode& node, std::string_view expected);

}  // namespace detail

/// A key, `null`, or the asset itself written in place (with a "type" only if that is not `T`).
template <class T>
void ReadValue(const DataNode& node, AssetRef<T>& value) {
    const std::shared_ptr<Asset> asset = detail::ReadAsset(node, &AssetType::Of<T>);
    value = dynamic_cast<T*>(asset.get());
    if (asset && !value) detail::FailWrongAsset(node, TypeName<T>());
}

}  // namespace velmora::inline engine

template <class T>
struct std::hash<velmora::AssetRef<T>> {
    std::size_t operator()(const velmora::AssetRef<T>& ref) const { return std::hash<const void*>()(ref._asset); }
};
