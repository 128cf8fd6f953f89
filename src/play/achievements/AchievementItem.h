#pragma once

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/text/Term.h"

namespace velmora {

/// A value that is achieved when it reaches its target. Nothing of it is stored: every start derives it afresh.
class AchievementItem : public Asset, public Tracked {
public:
    using StatChanged = Event<int>;
    using AchievementUnlocked = Event<>;

    static void Describe(Fields<AchievementItem>& fields);

    /// A kind sets its target, calls this, and then sets the value that it starts from.
    virtual void Init();

    int ValueToReach() const { return _valueToReach; }
    int ValueReached() const { return _valueReached; }
    void SetValueReached(int value);
    void AchievementUnlockCheck(int value);
    void Unlock();

    // These raise nothing.
    void ResetStats();
    void SetAchievedSilent(bool achieved) { Achieved = achieved; }
    void SetProgressSilent(int value) { _valueReached = value; }

    StatChanged OnStatChanged;
    AchievementUnlocked OnAchievementUnlocked;

    std::string Id;
    bool Achieved = false;
    bool IsInitialized = false;

    // For a platform that presents achievements.
    Term Title;
    Term Description;
    Term PS_Description;
    AssetRef<Sprite> LockedIcon;
    AssetRef<Sprite> UnlockedIcon;
    int PlaystationId = 0;
    int XboxId = 0;
    bool HiddenWhenLocked = false;
    bool ShowProgress = false;

protected:
    void CountOne() { SetValueReached(_valueReached + 1); }

    int _valueToReach = 0;

private:
    int _valueReached = 0;
};

}  // namespace velmora
