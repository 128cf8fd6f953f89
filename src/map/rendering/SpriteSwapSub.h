#pragma once

#include <vector>

#include "core/flow/KeptThroughTestPlay.h"
#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"
#include "map/rendering/SpriteReference.h"

namespace velmora {

class LayeredSpriteSub;

/// Gives a layered sprite its next look on every click. Unless it loops, it stays on the last until the game state
/// changes. After a test play it shows the look that its author chose.
class SpriteSwapSub final : public Component, public IEntitySub, public IListenToClick, public IKeptThroughTestPlay {
public:
    /// One look: a sprite for each layer.
    struct SpriteReferenceGroup {
        static void Describe(Fields<SpriteReferenceGroup>& fields);
        static SpriteReferenceGroup Deserialize(std::string_view data);
        std::string Serialize() const;

        Vec3 OffsetOf(std::size_t layer) const { return layer < Offsets.size() ? Offsets[layer] : Vec3(0); }

        std::vector<SpriteReference> Sprites;
        /// Only the differences between groups count.
        std::vector<Vec3> Offsets;
    };

    static void Describe(Fields<SpriteSwapSub>& fields);

    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;

    void OnClick() override;
    bool IsVisiblyInteractable(bool withPriority) const override { return !withPriority && !_spriteRefs.empty(); }

    void SetSpriteToIndex(int index);
    void ResetToFirstSprite() { SetSpriteToIndex(0); }

    void NoteBeforeTestPlay() override { _authorsIndex.Note(_currentSpriteIndex); }
    void GiveBackAfterTestPlay() override {
        _authorsIndex.GiveBack([this](int index) { SetSpriteToIndex(index); });
    }

private:
    void OnStart() override;

    Routine SetCorrectSprite();
    LayeredSpriteSub* SpriteSub() const;
    bool HasGroup(int index) const { return index >= 0 && index < static_cast<int>(_spriteRefs.size()); }

    std::vector<SpriteReferenceGroup> _spriteRefs;
    bool _loopSprites = false;
    int _currentSpriteIndex = 0;
    NotedForTestPlay<int> _authorsIndex;
};

}  // namespace velmora
