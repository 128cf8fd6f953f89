/*
 * Hands each request to a component on the object that overrides it, or else acts on the object
 * directly.
 */
#include "core/util/SceneObjectExtension.h"

#include "engine/scene/Component.h"

namespace velmora {

void SceneObjectExtension::Enable(SceneObject* object, std::function<void()> endCallback) {
    if (!object) return;
    auto* handler = object->GetComponent<IEnableOverride>();
    // A handler replaces `SetActive` entirely, so it must switch the object on itself. Without
    // one, `endCallback` is dropped.
    handler ? handler->Enable(std::move(endCallback)) : object->SetActive(true);
}

void SceneObjectExtension::Disable(SceneObject* object) {
    if (!object) return;
    auto* handler = object->GetComponent<IDisableOverride>();
    handler ? handler->Disable() : object->SetActive(false);
}

void SceneObjectExtension::Destroy(SceneObject* object) {
    if (!object) return;
    auto* handler = object->GetComponent<IDestroyOverride>();
    handler ? handler->Destroy() : object->Destroy();
}

}  // namespace velmora
