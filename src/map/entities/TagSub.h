#pragma once

#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

/// An entity's tags, and how it stands out or steps back while the editor searches the scene.
class TagSub final : public Component, public IEntitySub {
public:
    static void Describe(Fields<TagSub>& fields);

    /// Each tag is followed by ";", and one that is not is lost.
    static std::vector<std::string> TagsIn(std::string_view payload);

    std::string Serialize(ESerializationType) override;
    void Deserialize(std::string_view data, ESerializationType) override;

    /// Highlights the entity if its name contains the text, and otherwise dims it and takes it out of reach.
    void UpdateShownTags(std::string_view rawFilter);
    void ResetToDefaultLayer();
    void SetInteractability(std::string_view layer, int layerMask);

    std::vector<std::string> Tags;

private:
    void OnCreate() override { _defaultLayermask = Object().Layer(); }

    int OwnLayer() const;

    int _defaultLayermask = -1;
};

}  // namespace velmora
