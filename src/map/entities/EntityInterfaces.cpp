/*
 * Chains the handlers of several selected objects into one menu action.
 */
#include "map/entities/EntityInterfaces.h"

namespace velmora {

void IAppearInContextMenu::AddAction(ActionByElement& actionByElement, EContextElement element,
                                     std::function<void()> handler) {
    std::function<void()>* action = actionByElement.Find(element);
    if (!action) return;
    *action = [earlier = std::move(*action), handler = std::move(handler)] {
        // The first handler added finds an empty function here, and calling that would throw.
        if (earlier) earlier();
        handler();
    };
}

}  // namespace velmora
