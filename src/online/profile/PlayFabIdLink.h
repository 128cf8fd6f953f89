#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

struct PartialAccountData;
class PlayfabProfile;

enum class EProfileFetchMode { ActiveMapCreatorProfile, AttachedProfile };

/// Tells the other components of its object which player they are about.
class PlayFabIdLink final : public Component {
public:
    static void Describe(Fields<PlayFabIdLink>& fields);

    /// Whether it has found out, even if only that there is no such player.
    bool IsReady() const { return _isReady; }
    bool IsAttached() const { return _isAttached; }
    const std::string& PlayFabId() const { return _playfabId; }
    const std::string& EntityId() const { return _entityId; }

    EProfileFetchMode FetchMode = EProfileFetchMode::ActiveMapCreatorProfile;
    Ref<PlayfabProfile> LinkedProfile;

private:
    void OnStart() override;
    Routine AttachToProfile();
    void AttachToCreator();
    void Attach(const PartialAccountData& account);

    std::string _playfabId;
    std::string _entityId;
    bool _isReady = false;
    bool _isAttached = false;
};

/// Shows something of the linked player, once the link is ready.
class LinkedPlayerDisplay : public Component {
protected:
    /// None if no player is linked, or that player's profile is not cached.
    virtual void Show(const PartialAccountData* account) = 0;

private:
    void OnStart() override;
    Routine ShowWhenReady();
};

class MapCreatorNameDisplay final : public LinkedPlayerDisplay {
private:
    void Show(const PartialAccountData* account) override;
};

class MapCreatorImageDisplay final : public LinkedPlayerDisplay {
private:
    void Show(const PartialAccountData* account) override;
};

}  // namespace velmora
