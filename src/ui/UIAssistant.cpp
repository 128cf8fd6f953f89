/*
 * Keeps track of the newest main canvas and derives scales from its reference resolution and the
 * display's size. The scale functions dereference `Canvas()`, so they need a live instance.
 */
#include "ui/UIAssistant.h"

#include "core/flow/LoadAssistant.h"
#include "engine/platform/Display.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void UIAssistant::Describe(Fields<UIAssistant>& fields) {
    fields.Add("_progressBarPopUp", &UIAssistant::_progressBarPopUp);
}

Ref<engine::Canvas> UIAssistant::Canvas() {
    return _instance ? _instance->GetComponent<engine::Canvas>() : nullptr;
}

float UIAssistant::GetCurrentWidthScale() {
    return static_cast<float>(Display::Size().x) / Canvas()->ReferenceResolution().x;
}

float UIAssistant::GetCurrentHeightScale() {
    return static_cast<float>(Display::Size().y) / Canvas()->ReferenceResolution().y;
}

float UIAssistant::GetAspectRatioConversion() {
    // A 2560 by 1080 display gives 2.370 / 1.778, about 1.33.
    return Display::Aspect() / DEFAULT_ASPECT;
}

float UIAssistant::GetCurrentScreenReferenceWidth() {
    // With a reference width of 1920, that same display shows about 2560 canvas units.
    return Canvas()->ReferenceResolution().x * GetAspectRatioConversion();
}

void UIAssistant::OnCreate() {
    // The newcomer wins: the object of the earlier instance is destroyed before `_instance` moves
    // on.
    if (_instance) _instance->Object().Destroy();
    _instance = this;
    // Held once, however many canvases come and go.
    LoadAssistant::OnLoadingStartedEvent.Unsubscribe(&UIWindow::ClearWindows);
    LoadAssistant::OnLoadingStartedEvent.Subscribe(&UIWindow::ClearWindows);
}

}  // namespace velmora
