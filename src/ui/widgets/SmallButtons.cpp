/*
 * Gives a handful of small buttons their actions, most of them a single call into the clipboard,
 * links, scene loading or a scroll view. `Describe` names the fields that can be set from outside,
 * and `OnPressed` or the method it calls reads them at the press. Two buttons keep state between
 * presses: the scrolling one rescales its step, and the flip-flop remembers whose turn it is.
 */
#include "ui/widgets/SmallButtons.h"

#include "core/flow/LoadAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/platform/Links.h"
#include "engine/platform/SystemClipboard.h"
#include "play/promotion/InterstitialCreator.h"

namespace velmora {

void ClickButtonOnSelect::OnSelect() {
    RequireComponent<Button>()->Click();
}

void CopyTextToClipboardButton::Describe(Fields<CopyTextToClipboardButton>& fields) {
    fields.Add("TextToCopy", &CopyTextToClipboardButton::TextToCopy);
}

void CopyTextToClipboardButton::OnPressed() {
    SetSystemClipboardText(TextToCopy);
}

void OpenUrlButton::Describe(Fields<OpenUrlButton>& fields) {
    fields.Add("Url", &OpenUrlButton::Url).Add("SteamURL", &OpenUrlButton::SteamURL);
}

void OpenUrlButton::OnPressed() {
    Links::Open(Url);
}

void OpenFeedbackWindowButton::Describe(Fields<OpenFeedbackWindowButton>& fields) {
    fields.Add("_feedbackForm", &OpenFeedbackWindowButton::_feedbackForm);
}

void OpenFeedbackWindowButton::OnPressed() {
    // Goes by the form's own active flag, so it toggles rightly even if something else closed the
    // form. Without a form the press does nothing.
    if (_feedbackForm) SceneObjectExtension::SetShown(_feedbackForm, !_feedbackForm->IsActiveSelf());
}

void OpenSceneButton::Describe(Fields<OpenSceneButton>& fields) {
    fields.Add("_sceneType", &OpenSceneButton::_sceneType).Operation("OpenScene", &OpenSceneButton::OpenScene);
}

void OpenSceneButton::OpenScene() {
    LoadAssistant::LoadSceneByType(_sceneType, true);
}

void OpenMainMenuWindow::Describe(Fields<OpenMainMenuWindow>& fields) {
    fields.Add("_window", &OpenMainMenuWindow::_window)
        .Add("_windowVLR3", &OpenMainMenuWindow::_windowVLR3)
        .Add("_interstitialCreator", &OpenMainMenuWindow::_interstitialCreator);
}

Routine OpenMainMenuWindow::OpenWindowInMainMenu() {
    // Leaving waits until this has finished, since the load comes after it.
    co_await InterstitialCreator::ShowIfDue(_interstitialCreator);
    // `_windowVLR3` wins wherever it is set, and `_window` is the fallback.
    LoadAssistant::LoadWindowInMainMenu(_windowVLR3 ? _windowVLR3 : _window, true);
}

void ScrollableRectButton::Describe(Fields<ScrollableRectButton>& fields) {
    fields.Add("_scrollValue", &ScrollableRectButton::_scrollValue)
        .Add("_scrollRect", &ScrollableRectButton::_scrollRect)
        .Add("_scrollValueChangesWithObjectCount", &ScrollableRectButton::_scrollValueChangesWithObjectCount);
}

void ScrollableRectButton::OnPressed() {
    // Comes before the scrolling, so that entries added or removed since the last press already
    // count in this step.
    if (_scrollValueChangesWithObjectCount) ShareStepAmongEntries();
    for (const EAxis axis : {EAxis::Vertical, EAxis::Horizontal}) {
        if (!_scrollRect->Scrolls(axis)) continue;
        _scrollRect->SetNormalisedPosition(axis, Along(axis, _scrollRect->NormalisedPosition()) + _scrollValue);
    }
}

void ScrollableRectButton::OnCreate() {
    // `OnPressed` uses the scroll view unchecked, so a button without one must not stay.
    if (!_scrollRect) DestroyComponent();
}

void ScrollableRectButton::ShareStepAmongEntries() {
    const int count = _scrollRect->Content().Object().ChildCount();
    // Avoids a division by zero. The old count stays, so the next rescaling still starts from the
    // count that the step was made for.
    if (count == 0) return;
    // Keeps step times count constant. With 0.125 at the start, 10 entries give 0.125 * 1 / 10 =
    // 0.0125, and a later 20 give 0.0125 * 10 / 20 = 0.00625. The `max` stands in for the count
    // before the first press, which is 0.
    _scrollValue *= static_cast<float>(std::max(_childCount, 1)) / static_cast<float>(count);
    _childCount = count;
}

void FlipFlopButton::Describe(Fields<FlipFlopButton>& fields) {
    fields.Add("_onFlipPressedCallbacks", &FlipFlopButton::_onFlipPressedCallbacks)
        .Add("_onFlopPressedCallbacks", &FlipFlopButton::_onFlopPressedCallbacks)
        .Add("_flipped", &FlipFlopButton::_flipped)
        .Operation("InvokeCallbacks", &FlipFlopButton::InvokeCallbacks);
}

void FlipFlopButton::InvokeCallbacks() {
    (_flipped ? _onFlopPressedCallbacks : _onFlipPressedCallbacks).Raise();
    // Turns over after the event, so a callback that asks `Flipped` still sees the state from
    // before the press.
    _flipped = !_flipped;
}

}  // namespace velmora
