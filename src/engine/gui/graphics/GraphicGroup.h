#pragma once

#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// Fades, disables or lets the pointer through everything in and below its object.
class GraphicGroup final : public Component {
public:
    static void Describe(Fields<GraphicGroup>& fields);

    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = Clamp01(opacity); }

    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

private:
    float _opacity = 1;
    bool _takesPointer = true;
    bool _isInteractable = true;
};

}  // namespace velmora::inline engine
