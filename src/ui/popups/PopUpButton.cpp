/*
 * Fills in a button after it has been spawned: its label, style, tooltip, icon and action. The
 * setters work on sibling components of the same object or on the described references, and an
 * icon given by key takes a detour through a loading routine before it reaches the same setter.
 */
#include "ui/popups/PopUpButton.h"

#include "core/util/RoutineAssistant.h"
#include "engine/assets/Assets.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Style.h"
#include "engine/gui/graphics/Text.h"
#include "engine/render/Sprite.h"
#include "ui/UIButton.h"
#include "ui/tooltips/UITooltipAttachment.h"

namespace velmora {

void PopUpButton::Describe(Fields<PopUpButton>& fields) {
    fields.Add("_buttonText", &PopUpButton::_buttonText)
        .Add("_image", &PopUpButton::_image)
        .Add("_styleByTerm", &PopUpButton::_styleByTerm);
}

void PopUpButton::LinkCallback(std::function<void()> callback) {
    RequireComponent<UIButton>()->OnPressed.Subscribe(this, std::move(callback));
}

void PopUpButton::LinkCallback(std::function<void(Vec2)> callback) {
    // The position is read at each press and not when linking, so a button that has moved since
    // reports its current place.
    LinkCallback([this, callback = std::move(callback)] { callback(Position()); });
}

void PopUpButton::SetText(const Term& text) {
    if (_buttonText) _buttonText->SetTerm(text);
    // A term without an entry leaves the present style untouched.
    if (const auto* style = _styleByTerm.Find(text.Name())) RequireComponent<Image>()->SetStyle(*style);
}

void PopUpButton::SetTooltipText(const Term& text) {
    RequireComponent<UITooltipAttachment>()->SetMessage(text);
}

void PopUpButton::SetIcon(const AssetRef<Sprite>& sprite) {
    // An empty sprite keeps whatever icon is showing.
    if (!_image || !sprite) return;
    _image->SetSprite(sprite);
    _image->SetEnabled(true);
    _image->Object().SetActive(true);
}

void PopUpButton::SetIcon(std::string spriteKey) {
    RoutineAssistant::AssistRoutine(LoadIcon(std::move(spriteKey)));
}

// The key is taken by value, since the routine outlives the call that started it.
Routine PopUpButton::LoadIcon(std::string spriteKey) {
    SetIcon(co_await Assets::Load<Sprite>(std::move(spriteKey)));
}

}  // namespace velmora
