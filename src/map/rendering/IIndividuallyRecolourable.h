#pragma once

#include "core/assets/Dictionaries.h"
#include "engine/render/Sprite.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

/// What is recoloured together. A layered sprite's groups are its layers, counted from 1. Saved maps store the numbers.
enum class EColourGroupType { Invalid, NotColourable, Primary, Secondary, Tertiary, Quaternary, Quinary, Max };

using ColoursByGroupType = SerializableDictionary<EColourGroupType, Colour>;

/// One drawn layer, as a preview needs it.
struct LayeredSubSpriteData {
    AssetRef<engine::Sprite> Sprite;
    /// From the entity's first layer.
    Vec3 Offset;
    Colour Color = Colour::WHITE;
    EColourGroupType ColourGroup = EColourGroupType::NotColourable;
    bool Flipped = false;
};

/// Visuals whose colours can be changed group by group.
class IIndividuallyRecolourable : public IRendererTouchpoint {
public:
    using RecolourEvent = Event<EColourGroupType, Colour>;

    virtual bool IsPresentlyRecolourable() const = 0;
    /// The groups that the player is offered.
    virtual std::vector<EColourGroupType> GetColourGroups() const = 0;
    /// Empty while it is loading.
    virtual std::vector<LayeredSubSpriteData> GetAsSpriteData() const = 0;

    // In the current shift.
    virtual Colour GetColourFor(EColourGroupType group) const = 0;
    virtual void SetColourFor(EColourGroupType group, Colour colour) = 0;

    void AssignToRecolourEvent(auto... receiver) { _onRecoloured.Subscribe(receiver...); }
    void RemoveFromRecolourEvent(auto... receiver) { _onRecoloured.Unsubscribe(receiver...); }

protected:
    RecolourEvent _onRecoloured;
};

}  // namespace velmora
