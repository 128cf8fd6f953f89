#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Sprite;
}  // namespace engine

/// Appends one of the player's statistics, once, to the caption in the text of its object.
class ShowStatCount : public Component {
protected:
    void AddStatCount(int count);
    void AddStatTime(float seconds);

private:
    void Append(std::string_view value);
};

class ShowAchievementsCount final : public ShowStatCount {
    void OnStart() override;
};

class ShowAmountOnlineMapsPlayed final : public ShowStatCount {
    void OnStart() override;
};

class ShowAmountPublishedMaps final : public ShowStatCount {
    void OnStart() override;
};

class ShowCampaignMapsCompletedCount final : public ShowStatCount {
    void OnStart() override;
};

class ShowCampaignObjectivesFoundCount final : public ShowStatCount {
    void OnStart() override;
};

class ShowPlaytime final : public ShowStatCount {
    void OnStart() override;
};

struct StickerEntry {
    static void Describe(Fields<StickerEntry>& fields);

    /// From this count on, the sprite is earned.
    int Count = 0;
    AssetRef<engine::Sprite> Sprite;
};

/// Shows the best sticker that a count has earned in the image of its object, and leaves that alone if none is.
class ProfileSticker : public Component {
public:
    static void Describe(Fields<ProfileSticker>& fields);

    virtual void SetSprite(int currentCount);

private:
    std::vector<StickerEntry> _entries;
};

class LikesGivenProfileSticker final : public ProfileSticker {
    void OnStart() override;
};

}  // namespace velmora
