#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Term.h"

namespace velmora {

inline namespace engine {
class Text;
}  // namespace engine

class OfflineDownloadedMaps;

/// Tries once to log in when the browser opens offline, and switches that between its online and its offline look.
class ConnectionManager final : public Component {
public:
    static void Describe(Fields<ConnectionManager>& fields);
    static Ref<ConnectionManager> Instance() { return _instance; }

    static bool IsConnected();

private:
    void OnCreate() override;
    void RequestReconnection();
    void OnReconnectionRequestFinished();

    static inline Ref<ConnectionManager> _instance;

    Ref<OfflineDownloadedMaps> _offlineLevelContent;
    Ref<Text> _windowTitle;
    Term _titleTextOffline;
    Term _titleTextOnline;
};

}  // namespace velmora
