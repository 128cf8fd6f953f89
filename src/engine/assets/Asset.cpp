/*
 * Turns content nodes into assets: null gives none, text is looked up as a key, and anything else
 * is read in place as the expected type or the one it names.
 */
#include "engine/assets/Asset.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"

namespace velmora::inline engine {

void Asset::AddSubAsset(std::string_view name, std::shared_ptr<Asset> asset) {
    asset->_name = name;
    // Built from this asset's key, which must therefore be set first: "ui/Icons" and "star" give
    // "ui/Icons#star".
    if (!_key.empty()) asset->_key = fmt::format("{}#{}", _key, name);
    _subAssets.Set(name, std::move(asset));
}

void Asset::ReadFrom(const DataNode& node, const FieldTable& fields) {
    // Names that Assets handles itself, and that are not fields of the asset.
    static constexpr std::string_view RESERVED[] = {"type", "name", "assets"};
    fields.Read(dynamic_cast<void*>(this), node, RESERVED);
}

std::shared_ptr<Asset> detail::ReadAsset(const DataNode& node, AssetType (*expected)()) {
    if (node.IsNull()) return nullptr;
    if (!node.IsText()) return Assets::Get().ReadInPlace(node, expected());
    Asset* asset = Assets::Get().FindAny(node.AsText());
    if (!asset) node.Fail(fmt::format("unknown key \"{}\"", node.AsText()));
    return asset->shared_from_this();
}

void detail::FailWrongAsset(const DataNode& node, std::string_view expected) {
    node.Fail(fmt::format("expected a {}", expected));
}

}  // namespace velmora::inline engine
