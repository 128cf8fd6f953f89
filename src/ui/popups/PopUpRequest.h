#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/text/Term.h"

namespace velmora {

/// A button of a pop-up. Whatever else it does, it closes the pop-up.
struct PopUpOption {
    PopUpOption(Term label, std::function<void()> action = {}) : text(std::move(label)), callback(std::move(action)) {}

    /// The action is a method of the owner or a lambda, and is dropped if the owner goes before the pop-up.
    template <std::derived_from<Tracked> Owner, class Action>
    PopUpOption(Term label, Owner* owner, Action action) : text(std::move(label)) {
        callback = [owner = Ref(owner), action] {
            if (!owner) return;
            if constexpr (std::is_member_pointer_v<Action>) {
                (owner.Get()->*action)();
            } else {
                action();
            }
        };
    }

    Term text;
    std::function<void()> callback;
};

/// What a pop-up says and where it goes. Name only what matters:
///
///     UIPopUp::Show({.title = _title, .message = _text, .buttons = {{_yes, this, &Folder::Delete}, {_no}}});
struct PopUpRequest {
    /// The standard pop-up if empty.
    AssetRef<Template> popUp{};
    /// The main canvas if empty, and for a window.
    Ref<SceneObject> parent{};
    Term title{};
    Term message{};
    /// Shown as it is, in place of the message.
    std::optional<std::string> rawMessage{};
    /// Whether the raw message is markup. Text from players must have been escaped.
    bool isMarkup = false;
    std::vector<PopUpOption> buttons{};
    /// Whether it joins the window stack, and so hides the windows that are open.
    bool asWindow = false;
    Vec2 position{};
    /// Whether the position is the anchored one, rather than a point of the screen.
    bool localPosition = true;
};

}  // namespace velmora
