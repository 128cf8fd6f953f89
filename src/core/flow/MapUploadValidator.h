#pragma once

#include "engine/scene/Template.h"
#include "engine/text/Term.h"

namespace velmora {

struct PopUpRequest;

/// Lives for one validation play, and offers to publish the map once its author has found everything.
class MapUploadValidator final : public Component {
public:
    static void Describe(Fields<MapUploadValidator>& fields);

    /// Publishes the map as a new item.
    void StartUpload() { Upload(false); }
    /// Replaces the item that the map was published as.
    void StartUpdate() { Upload(UpdateExisting); }
    void OpenArchitect();

    bool HasProfanity = false;
    bool UpdateExisting = false;

private:
    void OnStart() override;

    void RemoveValidator() { Object().Destroy(); }
    void AllowUpload();
    void Upload(bool update);
    /// Static, because the player may have left the validation by the time that the upload ends.
    static void ShowPopUp(const PopUpRequest& complete, bool show);

    AssetRef<Template> _uploadPopUp;
    Term _uploadPopUpTitle;
    Term _uploadPopUpMessage;
    Term _uploadPopUpAccept;
    Term _uploadPopUpCancel;
    Term _uploadCompletePopUpTitle;
    Term _uploadCompletePopUpMessage;
    Term _uploadCompletePopUpAccept;
    Term _updatePopUpTitle;
    Term _updatePopUpMessage;
    Term _updatePopUpOverwrite;
    Term _updatePopUpCreateNew;
};

}  // namespace velmora
