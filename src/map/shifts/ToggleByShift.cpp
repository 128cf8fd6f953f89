/*
 * Switches parts of an entity on and off as the `EnabledByShiftSub` beside them is shown or
 * hidden. The base class does the wiring in OnStart, and each subclass says through HasSubject
 * whether there is anything to switch and through Apply how to switch it. If either side is
 * missing, the component logs a warning and destroys itself before it subscribes.
 */
#include "map/shifts/ToggleByShift.h"

#include "characters/containers/ContainerSub.h"
#include "core/util/LayeringConsts.h"
#include "core/util/Log.h"
#include "editor/tools/selection/Selectable.h"
#include "map/entities/ObjectiveSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/EnabledByShiftSub.h"

namespace velmora {

void ToggleByShift::OnStart() {
    auto* visibility = GetComponent<EnabledByShiftSub>();
    if (!visibility || !HasSubject()) {
        Log::PostLog(ESeverity::Warning, "{0} on {1} has nothing to toggle", Type().Name(), Object().Name());
        return DestroyComponent();
    }
    visibility->OnEnabled.Subscribe(this, [this] { Apply(true); });
    visibility->OnDisabled.Subscribe(this, [this] { Apply(false); });
    // Only the hidden state is applied at the start. An entity that starts shown keeps its present
    // state.
    if (!visibility->IsShown()) Apply(false);
}

bool ToggleInteractableByShift::HasSubject() const {
    return GetComponent<Selectable>();
}

void ToggleInteractableByShift::Apply(bool isShown) {
    RequireComponent<Selectable>()->SetEnabled(isShown);
    // The layer is set before the container is handled, because the segments are sent to whatever
    // layer the object has by then.
    Object().SetLayer(isShown ? LayeringConsts::DEFAULT_OBJECT_LAYER : LayeringConsts::IGNORE_RAYCAST_OBJECT_LAYER);
    if (auto* objective = GetComponent<ObjectiveSub>()) objective->SetObjectiveClickable(isShown);
    if (auto* container = GetComponent<ContainerSub>()) {
        isShown ? container->ResetSegmentLayers() : container->SendSegmentsToLayer(Object().Layer());
    }
}

bool ToggleRendererByShift::HasSubject() const {
    return GetComponent<IRendererTouchpoint>();
}

void ToggleRendererByShift::Apply(bool isShown) {
    IRendererTouchpoint& renderer = *RequireComponent<IRendererTouchpoint>();
    isShown ? renderer.EnableRenderer() : renderer.DisableRenderer();
}

}  // namespace velmora
