#pragma once

#include "core/assets/ObjectDatabase.h"

// The numbers by which saved maps name sprites: an atlas id for the sheet, and a sprite id within it.

namespace velmora {

/// The key of each sheet. Only content fills it.
class AtlasDatabase final : public SingleAsset<AtlasDatabase> {
public:
    static void Describe(Fields<AtlasDatabase>& fields);

    /// `AtlasGUIDS.GetIdByObject`, without searching.
    int IdOf(std::string_view key) const { return _ids.ValueOr(key, -1); }

    IndexToStringDictionary AtlasGUIDS;

private:
    void OnLoaded() override { _ids = AtlasGUIDS.FirstIdsByText(); }

    OrderedMap<std::string, int> _ids;
};

/// The names of one sheet's sprites. Only content fills it.
class SpriteDatabase final : public SingleAsset<SpriteDatabase> {
public:
    static void Describe(Fields<SpriteDatabase>& fields);

    /// `Strings.GetIdByObject`, without searching.
    int IdOf(std::string_view name) const { return _ids.ValueOr(name, -1); }

    IndexToStringDictionary Strings;

private:
    void OnLoaded() override { _ids = Strings.FirstIdsByText(); }

    OrderedMap<std::string, int> _ids;
};

class AtlasToSpriteDatabase final : public ObjectDatabase<SpriteDatabase, AtlasToSpriteDatabase> {};

}  // namespace velmora
