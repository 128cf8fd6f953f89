/*
 * Fills and tints the tiles of the structure editor. A segment tile borrows the UI part of the
 * variant's own object and finds the layers of a colour group by name. An add-on tile has its icon
 * built from entity data and finds the layer of a group by its position.
 */
#include "editor/panels/structure/StructureOption.h"

#include "core/util/Log.h"
#include "editor/panels/catalogue/CatalogueTile.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/layout/Rect.h"

namespace velmora {

void StructureOption::Describe(Fields<StructureOption>& fields) {
    fields.Add("_visualsParent", &StructureOption::_visualsParent);
}

void StructureOption::LinkSegment(AssetRef<StructureSegmentElement> segment, int index,
                                  const ColoursByGroupType& coloursByGroup) {
    LinkedSegment = std::move(segment);
    LinkedSegmentIndex = index;
    SceneObject& variant = *LinkedSegment->BaseObject->Instantiate(_visualsParent);
    // Only the child named UI is wanted. It has to change parents before the variant is destroyed,
    // or it would go with it.
    variant.Find("UI")->SetParent(_visualsParent);
    variant.Destroy();
    // Comes last, since Recolour searches below the visuals parent and the images have only just
    // arrived there.
    for (const auto& [group, colour] : coloursByGroup) Recolour(group, colour);
}

void StructureOption::Recolour(EColourGroupType group, Colour colour) const {
    for (Image* image : _visualsParent->GetComponentsBelow<Image>()) {
        if (image->Object().Name() == EnumName(group)) image->SetTint(colour);
    }
}

void StructureAddonOption::Describe(Fields<StructureAddonOption>& fields) {
    fields.Add("_image", &StructureAddonOption::_image)
        .Add("_invalidIndicator", &StructureAddonOption::_invalidIndicator);
}

bool StructureAddonOption::LinkEntityData(AssetRef<EntityData> entityData, int index) {
    _invalidIndicator->SetActive(index < 0);
    // The empty tile keeps its null data and index -1, and that is what a click on it later hands
    // to the bridge.
    if (index < 0) return true;
    if (entityData->Sprites.empty()) {
        Log::PostLog(ESeverity::Warning,
                     "This structure addon option does not have any UISprite linked in the entity data, object will be "
                     "disabled");
        Object().SetActive(false);
        return false;
    }
    OptionIndex = index;
    LinkedEntityData = std::move(entityData);
    // The shorter side counts, so a room of 80 by 60 passes on 60.
    const Vec2 room = Rect::Of(*_image).Size();
    return CatalogueTile::BuildIcon(*LinkedEntityData, *_image, std::min(room.x, room.y));
}

void StructureAddonOption::Recolour(EColourGroupType group, Colour colour) const {
    // Group 1 is the first layer, which is drawn last.
    const int child = _image->ChildCount() - static_cast<int>(group);
    // With three layers, group 1 tints child 2 and group 3 tints child 0. Group 4 gives -1 and is
    // passed over, as is every group on a tile without layers.
    if (child >= 0 && child < _image->ChildCount()) _image->Child(child)->GetComponent<Image>()->SetTint(colour);
}

}  // namespace velmora
