/*
 * Keeps the browser's title and its list of stored maps in step with the login. OnCreate claims
 * the single instance, listens for disconnects, starts a login attempt if there is no connection,
 * and refreshes the list at once without waiting for the outcome. The login events lead to one
 * handler, which asks for the connection anew.
 */
#include "online/browser/ConnectionManager.h"

#include "core/util/RoutineAssistant.h"
#include "engine/gui/graphics/Text.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/browser/OfflineDownloadedMaps.h"

namespace velmora {

void ConnectionManager::Describe(Fields<ConnectionManager>& fields) {
    fields.Add("_offlineLevelContent", &ConnectionManager::_offlineLevelContent)
        .Add("_windowTitle", &ConnectionManager::_windowTitle)
        .Add("_titleTextOffline", &ConnectionManager::_titleTextOffline)
        .Add("_titleTextOnline", &ConnectionManager::_titleTextOnline);
}

bool ConnectionManager::IsConnected() {
    const auto login = PlayFabAuthentication::Instance();
    return login && login->ConnectionType() == EConnectionType::Connection;
}

void ConnectionManager::OnCreate() {
    // A second instance leaves before it subscribes to anything.
    if (_instance) return DestroyComponent();
    _instance = this;
    PlayFabAuthentication::OnDisconnect.Subscribe(this, &ConnectionManager::OnReconnectionRequestFinished);
    if (!IsConnected()) RequestReconnection();
    if (_offlineLevelContent) _offlineLevelContent->RefreshIfNecessary(IsConnected());
}

void ConnectionManager::RequestReconnection() {
    // It goes on listening after a failed first attempt, since the login's retry may still succeed.
    PlayFabAuthentication::OnInitialized.Subscribe(this, &ConnectionManager::OnReconnectionRequestFinished);
    RoutineAssistant::AssistRoutine(PlayFabAuthentication::Init());
}

// Neither event says here which one it was, so the state is read again rather than assumed. The
// title must be set, whereas the list of stored maps may be absent.
void ConnectionManager::OnReconnectionRequestFinished() {
    if (_offlineLevelContent) _offlineLevelContent->RefreshIfNecessary(IsConnected());
    _windowTitle->SetTerm(IsConnected() ? _titleTextOnline : _titleTextOffline);
}

}  // namespace velmora
