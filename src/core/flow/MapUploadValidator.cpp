/*
 * Waits through a validation play for the final objective, then asks the player whether to publish
 * the map. The answer leads to Upload, which saves the map and hands it to the online service, or
 * back to the editor. A map flagged by UpdateExisting gets the choice between overwriting and
 * creating a new item. The spawner sets HasProfanity and UpdateExisting, which must be in place
 * before the final objective is found.
 */
#include "core/flow/MapUploadValidator.h"

#include "core/flow/PlaymodeChanger.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "online/maps/PlayFabUGC.h"
#include "play/objectives/Objectives.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

void MapUploadValidator::Describe(Fields<MapUploadValidator>& fields) {
    fields.Add("_uploadPopUp", &MapUploadValidator::_uploadPopUp)
        .Add("_uploadPopUpTitle", &MapUploadValidator::_uploadPopUpTitle)
        .Add("_uploadPopUpMessage", &MapUploadValidator::_uploadPopUpMessage)
        .Add("_uploadPopUpAccept", &MapUploadValidator::_uploadPopUpAccept)
        .Add("_uploadPopUpCancel", &MapUploadValidator::_uploadPopUpCancel)
        .Add("_uploadCompletePopUpTitle", &MapUploadValidator::_uploadCompletePopUpTitle)
        .Add("_uploadCompletePopUpMessage", &MapUploadValidator::_uploadCompletePopUpMessage)
        .Add("_uploadCompletePopUpAccept", &MapUploadValidator::_uploadCompletePopUpAccept)
        .Add("_updatePopUpTitle", &MapUploadValidator::_updatePopUpTitle)
        .Add("_updatePopUpMessage", &MapUploadValidator::_updatePopUpMessage)
        .Add("_updatePopUpOverwrite", &MapUploadValidator::_updatePopUpOverwrite)
        .Add("_updatePopUpCreateNew", &MapUploadValidator::_updatePopUpCreateNew);
}

void MapUploadValidator::OnStart() {
    // The event also fires when the state is set to the one it already has, so any change, even a
    // repeated one, ends this validator.
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &MapUploadValidator::RemoveValidator);
    Objectives::Instance().OnFinalObjectiveFound.Subscribe(this, &MapUploadValidator::AllowUpload);
}

void MapUploadValidator::AllowUpload() {
    // Dropping the subscription first means that one validator makes its offer at most once, even
    // if the event is raised again.
    Objectives::Instance().OnFinalObjectiveFound.Unsubscribe(this);
    // Cancelling goes through SetPlaymode, whose change event then reaches RemoveValidator and
    // destroys this object.
    const PopUpOption cancel(_uploadPopUpCancel, this, &MapUploadValidator::OpenArchitect);
    if (UpdateExisting) {
        UIPopUp::Show({.popUp = _uploadPopUp,
                       .title = _updatePopUpTitle,
                       .message = _updatePopUpMessage,
                       .buttons = {{_updatePopUpOverwrite, this, &MapUploadValidator::StartUpdate},
                                   {_updatePopUpCreateNew, this, &MapUploadValidator::StartUpload},
                                   cancel}});
    } else {
        UIPopUp::Show({.popUp = _uploadPopUp,
                       .title = _uploadPopUpTitle,
                       .message = _uploadPopUpMessage,
                       .buttons = {{_uploadPopUpAccept, this, &MapUploadValidator::StartUpload}, cancel}});
    }
}

void MapUploadValidator::Upload(bool update) {
    // A failed save has told the player itself.
    if (!MapSerializer::Instance()->SerializeMap(false, false)) return;
    const PopUpRequest complete{.popUp = _uploadPopUp,
                                .title = _uploadCompletePopUpTitle,
                                .message = _uploadCompletePopUpMessage,
                                .buttons = {{_uploadCompletePopUpAccept}}};
    // The callback carries its own copy of the request and no pointer to the validator, so it can
    // still run after a change of state has destroyed this object. It receives false when no
    // completion message is to appear.
    PlayFabUGC::UploadMap(CurrentMapData::MapName(), HasProfanity, update,
                          [complete](bool show) { ShowPopUp(complete, show); });
}

void MapUploadValidator::ShowPopUp(const PopUpRequest& complete, bool show) {
    if (show) UIPopUp::Show(complete);
}

void MapUploadValidator::OpenArchitect() {
    PlaymodeChanger::Instance()->SetPlaymode(EGameState::Architect);
}

}  // namespace velmora
