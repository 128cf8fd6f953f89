#pragma once

#include "engine/gui/canvas/Canvas.h"
#include "engine/scene/Template.h"

namespace velmora {

/// Marks the scene's main canvas, under which windows and pop-ups are made, and converts between it and the screen.
class UIAssistant final : public Component {
public:
    static constexpr float DEFAULT_ASPECT = 1.7777778f;

    static void Describe(Fields<UIAssistant>& fields);

    // These three are empty while there is no main canvas.
    static Ref<engine::Canvas> Canvas();
    static SceneObject* CanvasObject() { return _instance ? &_instance->Object() : nullptr; }
    static AssetRef<Template> ProgressBarPopUp() { return _instance ? _instance->_progressBarPopUp : nullptr; }

    static float GetCurrentWidthScale();
    static float GetCurrentHeightScale();
    /// From canvas units to pixels.
    static float GetScreenWidthFor(float width) { return GetCurrentWidthScale() * width; }
    /// 1 on a 16:9 screen, and more on a wider one.
    static float GetAspectRatioConversion();
    /// How much of the canvas's width is on the screen.
    static float GetCurrentScreenReferenceWidth();

private:
    void OnCreate() override;

    static inline Ref<UIAssistant> _instance;

    AssetRef<Template> _progressBarPopUp;
};

}  // namespace velmora
