/*
 * Keeps the first main light; later ones destroy their own object.
 */
#include "core/util/MainLight.h"

namespace velmora {

void MainLight::OnCreate() {
    if (_instance) return Object().Destroy();
    _instance = this;
    _light = RequireComponent<engine::Light>();
}

}  // namespace velmora
