#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora {

enum class EWindowIds { None, CharacterEditor, TutorialWindow, StructureEditor, MapLoadWindow };

/// The root of a window, and the one stack of those that are open.
class UIWindow : public Component {
public:
    using OnWindowChanged = Event<UIWindow*>;
    using OpenCallback = std::function<void(UIWindow*)>;

    static void Describe(Fields<UIWindow>& fields);

    /// From the bottom to the top. One that was destroyed by other means reads as none.
    static const std::vector<Ref<UIWindow>>& Windows() { return _windows; }
    static bool IsAnyOpen() { return !_windows.empty(); }
    /// While this holds, a further opening is refused.
    static bool IsOpening() { return _openingWindow; }
    static UIWindow* Top() { return IsAnyOpen() ? _windows.back().Get() : nullptr; }
    static EWindowIds CurrentId() { return _currentId; }

    /// With `closeActiveWindows`, those that are open hide until this one closes. Without `createIfActive`, it is only
    /// shown if none is open. The callback does not come if the opening fails, or is refused because another runs.
    static void Open(AssetRef<Template> windowRef, bool closeActiveWindows = true, OpenCallback callback = {},
                     bool createIfActive = true);
    /// The same, with a callback (a method or a lambda) that is dropped if its owner goes meanwhile.
    template <std::derived_from<Tracked> Owner, class Handler>
    static void Open(AssetRef<Template> windowRef, bool closeActiveWindows, Owner* owner, Handler callback,
                     bool createIfActive = true) {
        const auto guarded = [owner = Ref(owner), callback](UIWindow* window) {
            if (!owner) return;
            if constexpr (std::is_member_pointer_v<Handler>) {
                (owner.Get()->*callback)(window);
            } else {
                callback(window);
            }
        };
        Open(std::move(windowRef), closeActiveWindows, guarded, createIfActive);
    }
    static Routine OpenWindow_Enumerator(AssetRef<Template> windowRef, bool closeActiveWindows = true,
                                         OpenCallback callback = {}, bool createIfActive = true);
    static Routine SetWindowAsCurrent(Ref<UIWindow> window, bool closeActiveWindows, bool createIfActive);
    /// Takes the top window off the stack at once, and closes it over the next frames.
    static void Back();
    /// Backs out of one window a frame until none is left.
    static Routine BackOutOfAll();
    /// Forgets the windows without closing them, since they go with their scene.
    static void ClearWindows();

    /// Whether the close input is meant for that component: its window is on top, and nothing in front of it (a plain
    /// pop-up, an open list, a text being typed) has a better claim. Every `OnWindowCloseInput` asks this first.
    static bool IsCloseInputFor(const Component& listener);

    static inline OnWindowChanged OnWindowOpened;
    static inline OnWindowChanged OnWindowClosed;
    static inline OnWindowChanged OnFirstWindowOpened;
    /// Carries no window.
    static inline OnWindowChanged OnFinalWindowClosed;

    EWindowIds Id() const { return _id; }
    /// Whether it has been backed out of, and is only still there to animate away.
    bool IsClosing() const { return _isClosing; }
    RoutineHandle SetAsCurrentWindow();
    /// Takes what `Event::Subscribe` takes.
    void AssignCloseEvent(auto... closeAction) { _closeWindowEvent.Subscribe(closeAction...); }
    void OnWindowClose() { _closeWindowEvent.Raise(); }

protected:
    void OnCreate() override;
    virtual Routine OpenAsync();

private:
    static Routine BackAsync();
    static Routine ShowWindowsClosedBy(Ref<UIWindow> closer);
    Routine SoftClose();
    Routine Close();

    static inline std::vector<Ref<UIWindow>> _windows;
    static inline std::vector<Ref<UIWindow>> _closedWindows;
    static inline EWindowIds _currentId = EWindowIds::None;
    static inline bool _openingWindow = false;
    /// Tells a routine that the stack which it worked on has been cleared.
    static inline int _clearCount = 0;
    static inline std::int64_t _lastBackFrame = -1;

    bool _setAsCurrentWindow = false;
    EWindowIds _id = EWindowIds::None;
    Event<> _closeWindowEvent;
    bool _throwEventOnClose = false;
    Ref<UIWindow> _closedByWindow;
    bool _isClosing = false;
};

}  // namespace velmora
