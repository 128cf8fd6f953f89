/*
 * Spawns a pop-up from a request, fills it, shows it and closes it after one answer. A pop-up
 * either joins the window stack through an added UIWindow or is shown directly and remembered in a
 * static list, and closing follows the same split. Presses go through Answer, which runs the
 * callback and then DestroyPopUp, with two flags keeping either from happening twice.
 */
#include "ui/popups/UIPopUp.h"

#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/assets/Assets.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Text.h"
#include "engine/gui/layout/Rect.h"
#include "ui/UIAssistant.h"
#include "ui/popups/PopUpButton.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

namespace {

constexpr std::string_view STANDARD_POP_UP = "windows/pop-up";

}  // namespace

void UIPopUp::Describe(Fields<UIPopUp>& fields) {
    fields.Add("_message", &UIPopUp::_message)
        .Add("_title", &UIPopUp::_title)
        .Add("_buttonTemplate", &UIPopUp::_buttonTemplate)
        .Add("_buttonParent", &UIPopUp::_buttonParent)
        .Operation("DestroyPopUp", &UIPopUp::DestroyPopUp);
}

Routine UIPopUp::Create(PopUpRequest request) {
    const AssetRef<Template> source = request.popUp ? request.popUp : Assets::Require<Template>(STANDARD_POP_UP);
    // A window goes on the main canvas even if the request names a parent.
    SceneObject* const parent =
        request.parent && !request.asWindow ? request.parent.Get() : UIAssistant::CanvasObject();
    const Ref<SceneObject> object = co_await Spawn(source, parent);
    if (!object) co_return;

    const Ref<UIPopUp> popUp = object->GetComponent<UIPopUp>();
    RoutineHandle stacking;
    if (request.asWindow) stacking = object->AddComponent<UIWindow>()->SetAsCurrentWindow();
    // Raised before the request is filled in, so a title or message set by a listener is
    // overwritten by the request.
    OnPopUpCreated.Raise(popUp);
    popUp->FillInformation(request);
    if (request.asWindow) {
        co_await stacking;
    } else {
        // Drops references to pop-ups that are gone, so the list does not grow with every question
        // asked.
        std::erase(_plainPopUps, nullptr);
        _plainPopUps.push_back(popUp);
        SceneObjectExtension::Enable(object);
    }
    // Checked again because a window's pop-up may be gone by the time the stacking has been
    // awaited.
    if (popUp) OnPopUpButtonsCreated.Raise(popUp->_buttons);
}

RoutineHandle UIPopUp::Show(PopUpRequest request) {
    return RoutineAssistant::AssistRoutine(Create(std::move(request)));
}

bool UIPopUp::IsAnyPlainOpen() {
    return std::ranges::any_of(_plainPopUps, [](const Ref<UIPopUp>& popUp) {
        return popUp && !popUp->_isClosing && popUp->Object().IsActive();
    });
}

void UIPopUp::FillInformation(const PopUpRequest& request) {
    SetTitle(request.title);
    // A raw message wins over the term whenever it is set, even to an empty string.
    if (!request.rawMessage) {
        SetMessage(request.message);
    } else if (request.isMarkup && _message) {
        _message->SetMarkup(*request.rawMessage);
    } else {
        SetMessage(*request.rawMessage);
    }
    request.localPosition ? PositionLocal(request.position) : PositionWorld(request.position);
    LinkButtons(request.buttons);
}

void UIPopUp::SetTitle(const Term& title) {
    _title->SetTerm(title);
}

void UIPopUp::SetMessage(const Term& message) {
    if (_message) _message->SetTerm(message);
}

void UIPopUp::SetMessage(std::string rawMessage) {
    if (_message) _message->SetText(std::move(rawMessage));
}

void UIPopUp::PositionLocal(Vec2 position) {
    Rect::Of(Object()).SetAnchoredPosition(position);
}

void UIPopUp::PositionWorld(Vec2 position) {
    Object().SetPosition(position);
}

// Adds to the buttons already there, so a second call lengthens the row, and the whole row is then
// linked anew.
void UIPopUp::LinkButtons(const std::vector<PopUpOption>& buttonCallbacks) {
    for (const auto& [text, callback] : buttonCallbacks) {
        const Ref<PopUpButton> button = _buttonTemplate->Instantiate(_buttonParent)->GetComponent<PopUpButton>();
        button->SetText(text);
        // The callback is copied, since the request it comes from ends with the Create routine.
        button->LinkCallback([this, callback] { Answer(callback); });
        _buttons.push_back(button);
    }
    ChainButtons();
}

void UIPopUp::DestroyPopUp() {
    // The flag is set on the first call, so a repeated one cannot step back a second time and
    // close another window.
    if (std::exchange(_isClosing, true)) return;
    GetComponent<UIWindow>() ? UIWindow::Back() : SceneObjectExtension::Destroy(&Object());
}

void UIPopUp::Answer(const std::function<void()>& callback) {
    const auto* const window = GetComponent<UIWindow>();
    // Backing out of a window that is not the top one would close another, and leave this one answered but open.
    if (window && window != UIWindow::Top()) return;
    // Marked before the callback runs, so a second press during it does nothing. A press refused
    // above, while another window is on top, leaves the mark unset, and the pop-up can still be
    // answered later.
    if (std::exchange(_isAnswered, true) || _isClosing) return;
    // Whatever goes wrong with the answer, the player must not be left with a pop-up that no longer closes.
    if (callback) Guarded(callback);
    DestroyPopUp();
}

// Links neighbours in both directions without wrapping round. With buttons A, B and C, A leads
// right to B, B left to A and right to C, and C only left to B.
void UIPopUp::ChainButtons() {
    Button* previous = nullptr;
    for (const Ref<PopUpButton>& popUpButton : _buttons) {
        Button* const button = popUpButton->RequireComponent<Button>();
        button->ClearLinks();
        button->SetLink(ENavigation::Left, previous);
        if (previous) previous->SetLink(ENavigation::Right, button);
        previous = button;
    }
}

}  // namespace velmora
