/*
 * Copies a type's look from the first entry that matches it, so one image can stand for different
 * types.
 */
#include "editor/tools/shifts/ShiftIcon.h"

#include "engine/gui/graphics/Image.h"

namespace velmora {

void ShowShiftIcon(Image& image, const ShiftTypeSceneObjectDictionary& references, EShiftType type) {
    for (const auto& [referenceType, reference] : references) {
        if (referenceType != type) continue;
        if (const auto* source = reference->GetComponent<Image>()) image.SetSprite(source->CurrentSprite());
        image.Area().SetAnchors(Rect::Of(*reference).Anchors());
        return;
    }
    // With no matching entry the image is emptied, so that the previous type's icon does not
    // linger.
    image.SetSprite(nullptr);
    image.Area().SetAnchors({{0, 0}, {0, 0}});
}

}  // namespace velmora
