#pragma once

#include "core/assets/ObjectDatabase.h"

// The numbers by which saved maps name sprites: an atlas id for the sheet, and a sprite id within it.

namespace velmora {

/// The key of each sheet.
class AtlasDatabase final : public SingleAsset<AtlasDatabase> {
public:
    static void Describe(Fields<AtlasDatabase>& fields);

    IndexToStringDictionary AtlasGUIDS;
};

/// The names of one sheet's sprites.
class SpriteDatabase final : public SingleAsset<SpriteDatabase> {
public:
    static void Describe(Fields<SpriteDatabase>& fields);

    IndexToStringDictionary Strings;
};

class AtlasToSpriteDatabase final : public ObjectDatabase<SpriteDatabase, AtlasToSpriteDatabase> {};

}  // namespace velmora
