#pragma once

#include <filesystem>

#include "engine/assets/Asset.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// The components and assets that content may name. Each folder adds its own in one function.
class TypeRegistry : public Service<TypeRegistry> {
public:
    using FileReader = std::shared_ptr<Asset> (*)(const std::filesystem::path& file);

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    /// Files with this extension are assets, constructed from their path.
    template <std::derived_from<Asset> T>
    void AddFileType(std::string extension) {
        _fileReaders[std::move(extension)] = [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
            return std::make_shared<T>(file);
        };
    }

    ComponentType* FindComponent(std::string_view name) const;
    const AssetType* FindAsset(std::string_view name) const;
    FileReader FindFileReader(std::string_view extension) const;

private:
    template <class T>
    void AddOne() {
        if constexpr (std::derived_from<T, Component>) {
            _components.emplace(TypeName<T>(), &ComponentType::Of<T>());
        } else {
            _assets.emplace(TypeName<T>(), AssetType::Of<T>());
        }
    }

    HashMap<std::string, ComponentType*> _components;
    HashMap<std::string, AssetType> _assets;
    HashMap<std::string, FileReader> _fileReaders;
};

}  // namespace velmora::inline engine
