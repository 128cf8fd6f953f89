/*
 * Offers help with the remaining objectives through a confirmation pop-up, in two stages kept by
 * two flags. One flag is set while a pop-up is open and blocks a second; the other is set by the
 * first confirmation and selects both the message and what Reveal does. The button shows itself in
 * online play and hides in other modes, checking at creation and at each change of mode.
 */
#include "play/finder/ShowObjectivesButton.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/util/SceneObjectExtension.h"
#include "map/entities/ObjectiveSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

void ShowObjectivesButton::Describe(Fields<ShowObjectivesButton>& fields) {
    fields.Add("_popUpTemplate", &ShowObjectivesButton::_popUpTemplate)
        .Add("_popUpParent", &ShowObjectivesButton::_popUpParent)
        .Add("_popUpTitle", &ShowObjectivesButton::_popUpTitle)
        .Add("_popUpText", &ShowObjectivesButton::_popUpText)
        .Add("_secondTimePopUpText", &ShowObjectivesButton::_secondTimePopUpText)
        .Add("_cancelText", &ShowObjectivesButton::_cancelText)
        .Add("_confirmText", &ShowObjectivesButton::_confirmText);
}

void ShowObjectivesButton::OnCreate() {
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &ShowObjectivesButton::ShowInOnlinePlay);
    ShowInOnlinePlay();
}

void ShowObjectivesButton::ShowInOnlinePlay() const {
    SceneObjectExtension::SetShown(&Object(), PlaymodeChanger::IsIn(EGameState::OnlinePlayMode));
}

void ShowObjectivesButton::CreatePopup() {
    // Tests and sets the flag in one step. Both answers clear it again, and without that the
    // button would stay dead after its first use.
    if (std::exchange(_alreadyPopped, true)) return;
    // Cancelling leaves _alreadyAccepted alone, so a player who backs out is still offered the
    // sparkles next time.
    UIPopUp::Show({.popUp = _popUpTemplate,
                   .parent = _popUpParent,
                   .title = _popUpTitle,
                   .message = _alreadyAccepted ? _secondTimePopUpText : _popUpText,
                   .buttons = {{_confirmText, this, &ShowObjectivesButton::Reveal},
                               {_cancelText, this, [this] { _alreadyPopped = false; }}}});
}

void ShowObjectivesButton::Reveal() {
    _alreadyPopped = false;
    // Walks a copy, because a find raises events whose handlers could change the list during the
    // loop.
    for (const ObjectivePtr& objective : std::vector(Objectives::ObjectiveList())) {
        if (objective->Unlocked || !objective->RendererTouchpoint) continue;
        auto* sub = objective->RendererTouchpoint->GetAttachedObject()->GetComponent<ObjectiveSub>();
        if (!sub) continue;
        if (_alreadyAccepted) {
            sub->OnClick();
            // One that the present shift hides refuses the click.
            objective->ObjectiveFound();
        } else {
            sub->SpawnSparkleVFX();
        }
    }
    // Set after the loop, so that one confirmation treats all objectives alike: the first one
    // sparkles, later ones find.
    _alreadyAccepted = true;
}

}  // namespace velmora
