/*
 * Finds out which player a scene object is about and lets the displays on that object wait for the
 * answer. PlayFabIdLink takes the ids from the active map's creator at once, or from a linked
 * profile as soon as that has account data. The displays poll IsReady, look the entity id up in
 * AccountManager and hand the result, which may be null, to Show.
 */
#include "online/profile/PlayFabIdLink.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "online/accounts/AccountManager.h"
#include "online/maps/PlayFabUGC.h"
#include "online/profile/PlayfabProfile.h"

namespace velmora {

void PlayFabIdLink::Describe(Fields<PlayFabIdLink>& fields) {
    fields.Add("FetchMode", &PlayFabIdLink::FetchMode).Add("LinkedProfile", &PlayFabIdLink::LinkedProfile);
}

void PlayFabIdLink::OnStart() {
    if (FetchMode == EProfileFetchMode::ActiveMapCreatorProfile) return AttachToCreator();
    if (!LinkedProfile) {
        return Log::PostLog(ESeverity::Warning,
                            "No attached playfabProfile was assigned, playfab and entity id not set");
    }
    RoutineAssistant::AssistRoutine(AttachToProfile());
}

Routine PlayFabIdLink::AttachToProfile() {
    co_await Until([this] { return LinkedProfile->AccountDataReady(); });
    Attach(LinkedProfile->GetAccountData()->BasicInfo);
}

void PlayFabIdLink::AttachToCreator() {
    const auto& creator = PlayFabUGC::Instance()->GetActiveMapCreator();
    if (creator && creator->IsFinishedLoading) return Attach(*creator);
    // Ready without being attached ends the wait in ShowWhenReady, and Show then gets null.
    _isReady = true;
    Log::PostLog(ESeverity::Warning, "No active mapcreator could be found, playfab and entity id not set");
}

void PlayFabIdLink::Attach(const PartialAccountData& account) {
    _playfabId = account.PlayFabId;
    _entityId = account.EntityId;
    _isReady = true;
    _isAttached = true;
}

void LinkedPlayerDisplay::OnStart() {
    RoutineAssistant::AssistRoutine(ShowWhenReady());
}

Routine LinkedPlayerDisplay::ShowWhenReady() {
    const Ref link = RequireComponent<PlayFabIdLink>();
    co_await Until([&] { return link->IsReady(); });
    Show(link->IsAttached() ? AccountManager::GetExternalPartialProfileForEntityId(link->EntityId()).get() : nullptr);
}

void MapCreatorNameDisplay::Show(const PartialAccountData* account) {
    if (account) RequireComponent<Text>()->SetText(account->Name);
}

void MapCreatorImageDisplay::Show(const PartialAccountData* account) {
    // A missing account hides the whole object, whereas an account without a picture leaves the
    // image that is already there.
    if (!account) return SceneObjectExtension::Disable(&Object());
    if (account->ProfileImage) RequireComponent<Image>()->SetSprite(account->ProfileImage);
}

}  // namespace velmora
