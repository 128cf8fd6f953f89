/*
 * Takes pictures of the open map by moving the main camera, which stays where the last picture
 * left it. WholeMap works out a view for Photograph, and PhotographObjectives gathers close-ups on
 * one sheet, changing the shift and opening containers on the way without restoring either.
 */
#include "composer/Pictures.h"

#include "characters/containers/ContainerSegment.h"
#include "engine/render/Camera.h"
#include "harness/Maps.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "play/objectives/Objectives.h"

namespace velmora {

Pixels Photograph(Vec3 view, Vec2i pixels) {
    Camera& camera = *Camera::Main();
    camera.Object().SetPosition(Vec2(view));
    camera.SetSize(view.z);
    return camera.Capture(pixels);
}

Vec3 WholeMap(float aspect) {
    Box bounds{};
    for (const Ref<Entity>& entity : Entities()) {
        if (entity->Object().IsActive())
            bounds = bounds.Including(entity->GetComponent<IRendererTouchpoint>()->GetBounds());
    }
    // The camera size is half the height of the view. Bounds of 40 by 10 at an aspect of 2 need a
    // height of 20, so the size is 10.
    return {bounds.Centre(), std::max(bounds.Size().y, bounds.Size().x / aspect) / 2};
}

Pixels PhotographObjectives(Journey& game) {
    constexpr int COLUMNS = 3;
    constexpr Vec2i TILE(600, 400);
    constexpr Vec2i MARGIN(3);
    const std::vector<ObjectivePtr>& objectives = Objectives::ObjectiveList();
    const int count = static_cast<int>(objectives.size());
    // Rows are rounded up: 7 objectives take 3 rows. Without objectives, one empty row remains.
    Pixels sheet(TILE * Vec2i(COLUMNS, std::max(1, (count + COLUMNS - 1) / COLUMNS)), Rgba{});
    for (int index = 0; index < count; ++index) {
        const IRendererTouchpoint& look = *objectives[index]->RendererTouchpoint;
        const SceneObject& object = *look.GetAttachedObject();
        const bool isInFirst = object.GetComponent<EnabledByShiftSub>()->ModeEnabled()[EShiftMode::Primary];
        ShowShift(game, isInFirst ? EShiftMode::Primary : EShiftMode::Secondary);
        // What stands against a closed wall would vanish with it.
        if (!object.IsActive()) {
            for (ContainerSegment* segment : SegmentsAround(object)) segment->ForceToState(EContainerState::Open);
        }
        game.StepSeconds(0.2f);
        const Pixels closeUp = Photograph(Vec3(look.GetBounds().Centre(), 3), TILE - 2 * MARGIN);
        // The objective at index 4 goes to column 1 and row 1, so its picture of 594 by 394 starts
        // at 603,403.
        sheet.Paste(TILE * Vec2i(index % COLUMNS, index / COLUMNS) + MARGIN, closeUp);
    }
    return sheet;
}

}  // namespace velmora
