#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/text/Term.h"

namespace velmora {

/// A map that ships with the game.
class InternalMap final : public Asset {
public:
    static void Describe(Fields<InternalMap>& fields);

    const AssetRef<TextAsset>& ActualMapFile() const { return MapFileSwitch ? MapFileSwitch : MapFile; }

    AssetRef<TextAsset> MapFile;
    AssetRef<TextAsset> MapFileSwitch;
    Term MapName;
    std::vector<Term> ObjectiveHints;
};

}  // namespace velmora
