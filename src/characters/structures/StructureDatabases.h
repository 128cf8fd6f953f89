#pragma once

#include "characters/containers/ContainerSpriteSub.h"
#include "characters/structures/StructureEnums.h"
#include "core/assets/ObjectDatabase.h"
#include "map/catalogue/EntityData.h"

namespace velmora {

class StructureSub;

/// One variant of a part of a building.
class StructureSegmentElement final : public Asset {
public:
    static void Describe(Fields<StructureSegmentElement>& fields);

    /// Carries a `StructureSegment`. Its child "World" holds the parts, and its child "UI" a picture of them.
    AssetRef<Template> BaseObject;
    bool RecalculateZSortingOnSwap = true;
};

class StructureSegmentElementDatabase final
    : public ObjectDatabase<StructureSegmentElement, StructureSegmentElementDatabase> {};

/// The variants of one kind of building.
class StructureBaseData final
    : public ObjectDatabase<StructureSegmentElementDatabase, StructureBaseData, EStructureSegmentType> {
public:
    // All four give `Invalid` for what is no part of a storey.
    static ContainerSpriteSub::EContainerDataReplacementMode GetReplacementModeFor(EStructureSegmentType type);
    static EStructureSegmentType GetBaseVersionOf(EStructureSegmentType type);
    static EStructureSegmentType GetInnerVersionOf(EStructureSegmentType type);
    static EStructureSegmentType GetFloorVersionOf(EStructureSegmentType type);
};

class StructureBaseDataDatabase final
    : public ObjectDatabase<StructureBaseData, StructureBaseDataDatabase, EStructureBaseType> {
public:
    static void Describe(Fields<StructureBaseDataDatabase>& fields);

    /// The editor works on the copy, and puts it in the building's place if the player applies the changes.
    void OpenStructureEditor(StructureSub& building, StructureSub& copy) const;

private:
    AssetRef<Template> _structureEditorWindow;
};

/// The catalogue entries that may serve as one building's windows, doors or chimneys.
class AddonCollection final : public ObjectDatabase<EntityData, AddonCollection> {};

class AddonCollectionGroup final
    : public ObjectDatabase<AddonCollection, AddonCollectionGroup, EStructureAddonCategory> {};

class AddonCollectionGroupDatabase final
    : public ObjectDatabase<AddonCollectionGroup, AddonCollectionGroupDatabase, EStructureBaseType> {
public:
    /// Nothing when that kind of building has no such add-ons.
    AssetRef<AddonCollection> CollectionFor(EStructureBaseType baseType, EStructureAddonCategory category) const;
};

}  // namespace velmora
