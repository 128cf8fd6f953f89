/*
 * Runs the stack of windows as routines that spread over several frames. Opening spawns a window,
 * hides those it covers, pushes it, shows it and then raises the events; going back pops the top,
 * shows what that one had hidden, destroys it and then raises the events. Hidden windows stay on
 * the stack and are also listed in `_closedWindows`. Since the stack can change at each
 * `co_await`, the routines check afterwards that their window still exists, is not closing and
 * that `_clearCount` is unchanged.
 */
#include "ui/windows/UIWindow.h"

#include <ranges>

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/events/GuiSelection.h"
#include "input/InputManager.h"
#include "ui/UIAssistant.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

namespace {

/// Keeps a flag set until the routine that holds it ends, in whichever way.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RaisedFlag() { _flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& _flag;
};

// True while a text is being edited or a dropdown below the window is open, as the close input
// then belongs to that control. The text field is looked up through the selection, so it may lie
// outside the window.
bool HasControlThatCancels(const UIWindow& window) {
    const SceneObject* const selection = GuiSelection::Current();
    const auto* const field = selection ? selection->GetComponent<TextField>() : nullptr;
    return (field && field->IsEditing()) ||
           std::ranges::any_of(window.GetComponentsBelow<Dropdown>(), &Dropdown::IsOpen);
}

}  // namespace

void UIWindow::Describe(Fields<UIWindow>& fields) {
    fields.Add("_setAsCurrentWindow", &UIWindow::_setAsCurrentWindow)
        .Add("_id", &UIWindow::_id)
        .Add("_closeWindowEvent", &UIWindow::_closeWindowEvent)
        .Add("_throwEventOnClose", &UIWindow::_throwEventOnClose)
        .Operation("SetAsCurrentWindow", &UIWindow::SetAsCurrentWindow)
        .Operation("OnWindowClose", &UIWindow::OnWindowClose);
}

void UIWindow::Open(AssetRef<Template> windowRef, bool closeActiveWindows, OpenCallback callback, bool createIfActive) {
    RoutineAssistant::AssistRoutine(
        OpenWindow_Enumerator(std::move(windowRef), closeActiveWindows, std::move(callback), createIfActive));
}

Routine UIWindow::OpenWindow_Enumerator(AssetRef<Template> windowRef, bool closeActiveWindows, OpenCallback callback,
                                        bool createIfActive) {
    if (_openingWindow) {
        Log::PostLog(ESeverity::Warning, "attempting to open a window while another is still being opened! aborting");
        co_return;
    }
    // Belongs to the routine's frame, so each `co_return` below lowers the flag again, and it
    // stays up during the waits.
    const RaisedFlag opening(_openingWindow);
    const int clearCount = _clearCount;
    const Ref<SceneObject> object = co_await Spawn(windowRef, UIAssistant::CanvasObject());
    // A changed count means that `ClearWindows` ran during the spawn, so this window must not
    // enter the new stack.
    if (!object || clearCount != _clearCount) co_return;

    const Ref<UIWindow> window = object->GetComponent<UIWindow>();
    if (!window) {
        Log::PostLog(ESeverity::Error, "{0} is not a window", object->Name());
        object->Destroy();
        co_return;
    }
    co_await SetWindowAsCurrent(window, closeActiveWindows, createIfActive);
    // The window may have been destroyed or backed out of while it was opening, and then the
    // callback stays away.
    if (window && !window->_isClosing && callback) callback(window);
}

Routine UIWindow::SetWindowAsCurrent(Ref<UIWindow> window, bool closeActiveWindows, bool createIfActive) {
    // Destroyed windows would otherwise count as open, both in the next check and in the test for
    // the first window.
    std::erase(_windows, nullptr);
    if (IsAnyOpen() && !createIfActive) co_return;

    const int clearCount = _clearCount;
    // A copy, since windows may be backed out of while the others hide.
    const std::vector<Ref<UIWindow>> covered(closeActiveWindows ? _windows.rbegin() : _windows.rend(), _windows.rend());
    for (const Ref<UIWindow>& other : covered) {
        if (!other || other->_isClosing || clearCount != _clearCount) continue;
        // A window that is already hidden keeps its first closer. If B hid A and C now hides B,
        // closing C brings back B alone, and closing B brings back A.
        if (!other->_closedByWindow) {
            other->_closedByWindow = window;
            _closedWindows.push_back(other);
        }
        co_await other->SoftClose();
    }
    if (!window || clearCount != _clearCount) co_return;

    // Pushed before it shows, so that `Back` can already take it off. It is then marked as
    // closing, and the check below holds back the events.
    _windows.push_back(window);
    co_await window->OpenAsync();
    if (!window || window->_isClosing || clearCount != _clearCount) co_return;

    // Set before the events, since listeners such as `WindowBlocker` ask for the current id.
    _currentId = window->_id;
    if (_windows.size() == 1) OnFirstWindowOpened.Raise(window);
    OnWindowOpened.Raise(window);
}

void UIWindow::Back() {
    if (!IsAnyOpen()) {
        Log::PostLog(ESeverity::Warning, "can't back out of window! no more windows on the stack");
        return;
    }
    RoutineAssistant::AssistRoutine(BackAsync());
}

Routine UIWindow::BackOutOfAll() {
    while (IsAnyOpen()) {
        Back();
        co_await NextFrame();
    }
}

void UIWindow::ClearWindows() {
    _windows.clear();
    _closedWindows.clear();
    // A routine that noted 3 before a wait and finds 4 after it knows that its stack is gone.
    ++_clearCount;
}

bool UIWindow::IsCloseInputFor(const Component& listener) {
    // The input reaches the windows one after another, and must not also close the one that it has just uncovered.
    if (_lastBackFrame == Time::Frame() || _openingWindow || UIPopUp::IsAnyPlainOpen()) return false;
    const UIWindow* const window = listener.GetComponentAbove<UIWindow>();
    // A listener outside any window gets null here, which matches `Top` when no window is open.
    return window == Top() && listener.Object().IsActive() && !(window && HasControlThatCancels(*window));
}

RoutineHandle UIWindow::SetAsCurrentWindow() {
    // Does not pass through `OpenWindow_Enumerator`, so it is not refused while another window is
    // being opened.
    return RoutineAssistant::AssistRoutine(SetWindowAsCurrent(this, true, true));
}

void UIWindow::OnCreate() {
    if (_setAsCurrentWindow && Top() != this) SetAsCurrentWindow();
    if (const auto input = InputManager::Instance()) input->OnWindowClose.Subscribe(this, &UIWindow::OnWindowClose);
}

Routine UIWindow::OpenAsync() {
    co_await NextFrame();
    // Backing out during the wait must not make the window appear again.
    if (!_isClosing) SceneObjectExtension::Enable(&Object());
}

Routine UIWindow::BackAsync() {
    // Needs a stack that is not empty, which `Back` has checked. Everything up to the first wait
    // belongs together: a second `Back` then finds the next window on top, and `IsCloseInputFor`
    // sees the frame of this one.
    const Ref<UIWindow> active = _windows.back();
    _windows.pop_back();
    _lastBackFrame = Time::Frame();
    const bool wasLast = !IsAnyOpen();
    if (active) active->_isClosing = true;

    co_await ShowWindowsClosedBy(active);
    if (active) co_await active->Close();

    _currentId = Top() ? Top()->_id : EWindowIds::None;
    // Both tests count. If two windows are backed out of in quick succession, only the second was
    // the last, so the event comes once; if a new window opened during the waits, it does not
    // come.
    if (wasLast && !IsAnyOpen()) OnFinalWindowClosed.Raise(nullptr);
    OnWindowClosed.Raise(active);
}

Routine UIWindow::ShowWindowsClosedBy(Ref<UIWindow> closer) {
    std::erase(_closedWindows, nullptr);
    // A copy, as the loop erases from the list. Windows were listed from the top down as they hid,
    // so the reverse shows the lowest first.
    const std::vector<Ref<UIWindow>> hidden(_closedWindows.rbegin(), _closedWindows.rend());
    for (const Ref<UIWindow>& window : hidden) {
        if (!window || window->_closedByWindow != closer) continue;
        window->_closedByWindow = nullptr;
        // Taken off the list before the wait, so that another routine running meanwhile does not
        // show it a second time.
        std::erase(_closedWindows, window);
        co_await window->OpenAsync();
    }
}

Routine UIWindow::SoftClose() {
    co_await NextFrame();
    SceneObjectExtension::Disable(&Object());
}

Routine UIWindow::Close() {
    co_await NextFrame();
    SceneObjectExtension::Destroy(&Object());
    if (_throwEventOnClose) OnWindowClose();
}

}  // namespace velmora
