#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Moves the selection into a tab's content and back out, as the `SubMenuTabs` beside it says. It waits a frame, so
/// that the content is shown and the same press does not act twice.
class TabControllerNavigation final : public Component {
public:
    using NavTabEvent = Event<SceneObject*>;

    static void Describe(Fields<TabControllerNavigation>& fields);

    void NavigateTo(SceneObject* target, SceneObject* tabButton);
    void ReturnTo(SceneObject* target, SceneObject* tabButton);
    void ReturnToLatestTabButton();

    NavTabEvent OnTabReturn;

private:
    void OnCreate() override;

    Routine Enter(Ref<SceneObject> target, Ref<SceneObject> tabButton);
    Routine Leave(Ref<SceneObject> target);

    Ref<SceneObject> _lastPressedTab;
};

}  // namespace velmora
