/*
 * Works out the look for every control state when a style is loaded. Each look is built in layers
 * from sets of optional changes, and a later layer replaces only what it sets. A style can build
 * on another through `_like`, whose changes go in before its own.
 */
#include "engine/gui/graphics/Style.h"

#include "engine/render/Sprite.h"

namespace velmora::inline engine {

void Style::Changes::Describe(Fields<Changes>& fields) {
    fields.Add("sprite", &Changes::sprite)
        .Add("colour", &Changes::colour)
        .Add("overlay", &Changes::overlay)
        .Add("overlayColour", &Changes::overlayColour)
        .Add("overlayOutset", &Changes::overlayOutset)
        .Add("contentColour", &Changes::contentColour)
        .Add("contentOffset", &Changes::contentOffset);
}

void Style::Changes::ApplyTo(Look& look) const {
    look.sprite = sprite.value_or(look.sprite);
    look.colour = colour.value_or(look.colour);
    look.overlay = overlay.value_or(look.overlay);
    look.overlayColour = overlayColour.value_or(look.overlayColour);
    look.overlayOutset = overlayOutset.value_or(look.overlayOutset);
    look.contentOffset = contentOffset.value_or(look.contentOffset);
    // An unset colour must not wipe out one from an earlier layer.
    if (contentColour) look.contentColour = contentColour;
}

void Style::Describe(Fields<Style>& fields) {
    fields.Add("like", &Style::_like)
        .Add("on", &Style::_on)
        .Add("normal", &Style::SetChanges<EControlState::Normal>)
        .Add("hover", &Style::SetChanges<EControlState::Hover>)
        .Add("pressed", &Style::SetChanges<EControlState::Pressed>)
        .Add("disabled", &Style::SetChanges<EControlState::Disabled>)
        .Add("focused", &Style::SetChanges<EControlState::Focused>);
}

void Style::OnLoaded() {
    for (int index = 0; index < STATE_COUNT; ++index) {
        // The normal changes of the whole chain go in before those of the state. So if the base
        // style sets a hover colour and this one only a normal colour, hovering shows the base's.
        Apply(EControlState::Normal, _looks[index]);
        Apply(static_cast<EControlState>(index), _looks[index]);
    }
}

void Style::Apply(EControlState state, Look& look) const {
    // Reads the other style's changes and not its finished looks, so the two can finish loading in
    // either order. The chain of `_like` has to end, as nothing else stops the recursion.
    if (_like) _like->Apply(state, look);
    _changes[static_cast<int>(state)].ApplyTo(look);
}

}  // namespace velmora::inline engine
