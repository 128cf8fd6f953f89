#pragma once

#include <string>
#include <vector>

#include "engine/gui/events/Targets.h"
#include "engine/scene/Component.h"
#include "engine/text/Term.h"

namespace velmora {

class AssetPicker;
class EntityData;

/// A tile of the catalogue. It shows its name in the catalogue's name box while the pointer is over it.
class CatalogueTile : public Component, public IHoverTarget {
public:
    /// An icon is fitted into a square of this size.
    static constexpr float MAX_SPRITE_SIZE = 80;

    /// Stacks the preview's layers at their offsets from the middle of the parent, shrunk to fit a square of that side
    /// but never grown. False for an entry that has none.
    static bool BuildIcon(const EntityData& data, SceneObject& parent, float square = MAX_SPRITE_SIZE);

    /// In the player's language.
    virtual std::string DisplayName() const = 0;
    virtual const std::vector<std::string>& Tags() const = 0;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    /// None for a tile inside a group.
    Ref<velmora::AssetPicker> AssetPicker;
    /// Its entry in the catalogue's row.
    int Index = -1;
};

}  // namespace velmora
