#include "ui/popups/ProgressBarPopUp.h"

#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/graphics/Image.h"
#include "ui/UIAssistant.h"

namespace velmora {

void ProgressBarPopUp::Describe(Fields<ProgressBarPopUp>& fields) {
    fields.Add("WaitSecondsBeforeEnable", &ProgressBarPopUp::WaitSecondsBeforeEnable)
        .Add("_progressBarImage", &ProgressBarPopUp::_progressBarImage);
}

Routine ProgressBarPopUp::Create(AssetRef<Template> popUp, bool enable, Ref<SceneObject> parent) {
    if (!_instance && !_creation) _creation = RoutineAssistant::AssistRoutine(Instantiate(popUp, parent));
    co_await _creation;
    if (_instance) co_await _instance->Ready(enable);
}

void ProgressBarPopUp::UpdateProgress(float value) {
    // The pop-up can be made a frame before it is readied, and the work may end in that frame. Readying it must then
    // find the end, and not the progress that was reported before the pop-up existed.
    if (!_instance || _cachingProgress) _cachedProgressValue = value;
    if (!_instance) return;
    _instance->_progressBarImage->SetFill(value);
    if (value >= 1) SceneObjectExtension::Disable(&_instance->Object());
}

Routine ProgressBarPopUp::Ready(bool enable) {
    Object().MoveToLastSibling();
    UpdateProgress(_cachingProgress ? _cachedProgressValue : 0);
    // Kept for one frame, since all who waited for the pop-up to be made come through here together.
    co_await NextFrame();
    _cachedProgressValue = 0;
    _cachingProgress = false;
    if (enable && Progress() < 1) SceneObjectExtension::Enable(&Object());
}

float ProgressBarPopUp::Progress() const {
    return _progressBarImage->Fill();
}

Routine ProgressBarPopUp::Instantiate(AssetRef<Template> popUp, Ref<SceneObject> parent) {
    if (!UIAssistant::CanvasObject() && !parent) co_return;
    _cachingProgress = true;
    const Ref<SceneObject> object = co_await Spawn(popUp ? popUp : UIAssistant::ProgressBarPopUp(),
                                                   parent ? parent.Get() : UIAssistant::CanvasObject());
    if (!object) co_return;
    object->SetActive(false);
    _instance = object->GetComponent<ProgressBarPopUp>();
}

}  // namespace velmora
