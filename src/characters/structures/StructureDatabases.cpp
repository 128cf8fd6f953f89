/*
 * Sorts the parts of a building into storeys and answers from one table which outside, inside or
 * floor goes with a given part. The same table decides in which mode a variant's sprites are
 * swapped in. The rest finds add-on collections in two steps and opens the editor window on a copy
 * of a building, linking the two in the window's callback.
 */
#include "characters/structures/StructureDatabases.h"

#include "characters/structures/StructureSub.h"
#include "core/util/Log.h"
#include "editor/panels/structure/StructureSubUIBridge.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using enum EStructureSegmentType;

struct Storey {
    EStructureSegmentType outer = Invalid;
    EStructureSegmentType inner = Invalid;
    EStructureSegmentType floor = Invalid;
};

// Each row follows the field order of `Storey`, and the column decides the replacement mode.
// `Addons` and `Base` stand in no row, so they belong to no storey.
constexpr Storey STOREYS[] = {{GroundLevelOuter, GroundLevelInner, GroundLevelFloor},
                              {FirstLevelOuter, FirstLevelInner, FirstLevelFloor},
                              {TopLevelOuter, TopFloorInner, TopLevelFloor},
                              {RoofLevelOuter, RoofLevelInner, RoofLevelFloor}};

Storey StoreyOf(EStructureSegmentType type) {
    for (const Storey& storey : STOREYS) {
        if (type == storey.outer || type == storey.inner || type == storey.floor) return storey;
    }
    return {};
}

}  // namespace

void StructureSegmentElement::Describe(Fields<StructureSegmentElement>& fields) {
    fields.Add("BaseObject", &StructureSegmentElement::BaseObject)
        .Add("RecalculateZSortingOnSwap", &StructureSegmentElement::RecalculateZSortingOnSwap);
}

ContainerSpriteSub::EContainerDataReplacementMode StructureBaseData::GetReplacementModeFor(EStructureSegmentType type) {
    using EMode = ContainerSpriteSub::EContainerDataReplacementMode;
    const Storey storey = StoreyOf(type);
    // Has to come first: for `Invalid` the empty storey's `outer` equals the type, and the next
    // test would answer `Closed`. `FirstLevelFloor` finds the second row, is neither its outside
    // nor its inside, and so gives `Additions`.
    if (storey.outer == Invalid) return EMode::Invalid;
    if (type == storey.outer) return EMode::Closed;
    return type == storey.inner ? EMode::Open : EMode::Additions;
}

EStructureSegmentType StructureBaseData::GetBaseVersionOf(EStructureSegmentType type) {
    return StoreyOf(type).outer;
}

EStructureSegmentType StructureBaseData::GetInnerVersionOf(EStructureSegmentType type) {
    return StoreyOf(type).inner;
}

EStructureSegmentType StructureBaseData::GetFloorVersionOf(EStructureSegmentType type) {
    return StoreyOf(type).floor;
}

void StructureBaseDataDatabase::Describe(Fields<StructureBaseDataDatabase>& fields) {
    fields.Inherit<ObjectDatabase>().Add("_structureEditorWindow", &StructureBaseDataDatabase::_structureEditorWindow);
}

void StructureBaseDataDatabase::OpenStructureEditor(StructureSub& building, StructureSub& copy) const {
    if (!_structureEditorWindow) {
        return Log::PostLog(ESeverity::Error,
                            "Structure editor window was not set (in StructureBaseDataDatabase with name {0})!",
                            AssetName());
    }
    // The building is held by a `Ref` and tested, since it may be gone by the time the window
    // calls back; nothing is linked then.
    UIWindow::Open(_structureEditorWindow, true, &copy, [original = Ref(&building), &copy](UIWindow* window) {
        if (original) window->RequireComponent<StructureSubUIBridge>()->LinkSub(*original, copy);
    });
}

AssetRef<AddonCollection> AddonCollectionGroupDatabase::CollectionFor(EStructureBaseType baseType,
                                                                      EStructureAddonCategory category) const {
    const AssetRef<AddonCollectionGroup> group = GetObjectByID(baseType);
    return group ? group->GetObjectByID(category) : nullptr;
}

}  // namespace velmora
