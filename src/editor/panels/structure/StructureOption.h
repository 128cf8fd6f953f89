#pragma once

#include "characters/structures/StructureDatabases.h"

namespace velmora {

/// The tile of one variant of a wall or a floor, painted as the storey is.
class StructureOption final : public Component {
public:
    static void Describe(Fields<StructureOption>& fields);

    void LinkSegment(AssetRef<StructureSegmentElement> segment, int index, const ColoursByGroupType& coloursByGroup);
    void Recolour(EColourGroupType group, Colour colour) const;

    AssetRef<StructureSegmentElement> LinkedSegment;
    int LinkedSegmentIndex = -1;

private:
    Ref<SceneObject> _visualsParent;
};

/// The tile of one kind of window, door or chimney, or of none.
class StructureAddonOption final : public Component {
public:
    static void Describe(Fields<StructureAddonOption>& fields);

    /// An index of -1 makes it the empty tile. Without a picture to show, it switches itself off and gives false.
    bool LinkEntityData(AssetRef<EntityData> entityData, int index);
    void Recolour(EColourGroupType group, Colour colour) const;

    AssetRef<EntityData> LinkedEntityData;
    int OptionIndex = -1;

private:
    /// Holds nothing but the icon's layers.
    Ref<SceneObject> _image;
    Ref<SceneObject> _invalidIndicator;
};

}  // namespace velmora
