/*
 * Steps a LayeredSpriteSub on the same object through groups of sprites, one group further with
 * each click. A group holds a sprite reference and an offset for each layer. Loading restores the
 * groups and the index, then waits for the layered sprite before showing the saved group. Changes
 * of group pass through SetSpriteToIndex, which moves layers by the difference between two groups'
 * offsets and so depends on _currentSpriteIndex naming the group on show.
 */
#include "map/rendering/SpriteSwapSub.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/util/RoutineAssistant.h"
#include "map/rendering/LayeredSpriteSub.h"

namespace velmora {

using namespace SerializationHelper;

void SpriteSwapSub::SpriteReferenceGroup::Describe(Fields<SpriteReferenceGroup>& fields) {
    fields.Add("Sprites", &SpriteReferenceGroup::Sprites).Add("Offsets", &SpriteReferenceGroup::Offsets);
}

std::string SpriteSwapSub::SpriteReferenceGroup::Serialize() const {
    std::string text;
    for (std::size_t layer = 0; layer < Sprites.size(); ++layer) {
        // Sheet and sprite are written here as plain text, not as database IDs.
        text += Join(SHIFT_SEPARATOR, Sprites[layer].AssetGUID, Sprites[layer].SubObjectName, OffsetOf(layer));
        text += CLASS_SEPARATOR;
    }
    return text;
}

SpriteSwapSub::SpriteReferenceGroup SpriteSwapSub::SpriteReferenceGroup::Deserialize(std::string_view data) {
    SpriteReferenceGroup group;
    for (const std::string_view piece : SplitClasses(data)) {
        const TextParts fields = SplitShifts(piece);
        // Pieces that are incomplete or name no sheet are passed over whole, so Sprites and
        // Offsets stay equally long.
        if (fields.size() < 3 || fields[0].empty()) continue;
        group.Sprites.push_back({std::string(fields[0]), std::string(fields[1])});
        group.Offsets.push_back(SerializationHelper::Deserialize<Vec3>(fields[2]));
    }
    return group;
}

void SpriteSwapSub::Describe(Fields<SpriteSwapSub>& fields) {
    fields.Add("_spriteRefs", &SpriteSwapSub::_spriteRefs).Add("_loopSprites", &SpriteSwapSub::_loopSprites);
}

// Not at creation, since a record may list the layered sprite after the swap.
void SpriteSwapSub::OnStart() {
    // Without a layered sprite there is nothing to swap, so the component removes itself and
    // subscribes to nothing.
    if (!SpriteSub()) return DestroyComponent();
    // A swap that does not loop stays at its last group when clicked, so a change of playmode
    // takes it back to the first.
    if (!_loopSprites) PlaymodeChanger::OnChangePlaymode.Subscribe(this, &SpriteSwapSub::ResetToFirstSprite);
}

std::string SpriteSwapSub::Serialize(ESerializationType) {
    // The first part holds the loop flag and the index, and each later part one group, which is
    // why reading starts its groups at part 1.
    std::string text = Join(CLASS_SEPARATOR, _loopSprites, _currentSpriteIndex) + VARIABLE_SEPARATOR;
    for (const SpriteReferenceGroup& group : _spriteRefs) text += group.Serialize() + VARIABLE_SEPARATOR;
    return text;
}

void SpriteSwapSub::Deserialize(std::string_view data, ESerializationType) {
    if (data.empty()) return;
    const TextParts parts = SplitVariables(data);
    for (std::size_t index = 1; index < parts.size(); ++index) {
        SpriteReferenceGroup group = SpriteReferenceGroup::Deserialize(parts[index]);
        if (!group.Sprites.empty()) _spriteRefs.push_back(std::move(group));
    }

    const TextParts state = SplitClasses(parts[0]);
    _loopSprites = !state.empty() && SerializationHelper::Deserialize<bool>(state[0]);
    const int savedIndex = state.size() > 1 ? SerializationHelper::Deserialize<int>(state[1]) : 0;
    // The groups must be read by now, since the index is checked against them. With three groups,
    // a saved 5 becomes 0.
    _currentSpriteIndex = HasGroup(savedIndex) ? savedIndex : 0;
    if (_currentSpriteIndex > 0) RoutineAssistant::AssistRoutine(SetCorrectSprite());
}

// The layers were saved where this group shows them, so only the sprites change.
Routine SpriteSwapSub::SetCorrectSprite() {
    while (!SpriteSub() || !SpriteSub()->IsDoneLoading()) co_await NextFrame();
    // Old and new index are the same here, so the offsets cancel out and no layer moves.
    SetSpriteToIndex(_currentSpriteIndex);
}

void SpriteSwapSub::OnClick() {
    // With three groups, clicks lead from 0 to 1 to 2, and then back to 0 only if the swap loops.
    if (HasGroup(_currentSpriteIndex + 1)) return SetSpriteToIndex(_currentSpriteIndex + 1);
    if (_loopSprites) ResetToFirstSprite();
}

void SpriteSwapSub::SetSpriteToIndex(int index) {
    const LayeredSpriteSub* spriteSub = SpriteSub();
    if (!spriteSub || !HasGroup(index)) return;
    const SpriteReferenceGroup& shown = _spriteRefs[_currentSpriteIndex];
    const SpriteReferenceGroup& next = _spriteRefs[index];
    const Vec3 mirroring(spriteSub->GetIsFlipped() ? -1 : 1, 1, 1);

    const auto& renderers = spriteSub->SpriteRenderers();
    // Layers beyond the group's sprites keep both their sprite and their position.
    for (std::size_t layer = 0; layer < std::min(renderers.size(), next.Sprites.size()); ++layer) {
        renderers[layer]->SetSprite(next.Sprites[layer].Find());
        SceneObject& object = renderers[layer]->Object();
        // Moving by the difference keeps any other displacement of the layer. From an x offset of
        // 1 to one of 3, it moves by 2, or by -2 while flipped.
        object.SetLocalPosition(object.LocalPosition() + (next.OffsetOf(layer) - shown.OffsetOf(layer)) * mirroring);
    }
    // Set last, because the offsets of the group on show are found through the old index.
    _currentSpriteIndex = index;
}

LayeredSpriteSub* SpriteSwapSub::SpriteSub() const {
    return GetComponent<LayeredSpriteSub>();
}

}  // namespace velmora
