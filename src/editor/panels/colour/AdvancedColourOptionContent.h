#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "map/rendering/IIndividuallyRecolourable.h"

namespace velmora {

class ColourPreviewSprite;
class SelectMenuColourButton;

/// The recolour window: one picker for each colour group of a placed object.
class AdvancedColourOptionContent final : public Component {
public:
    static void Describe(Fields<AdvancedColourOptionContent>& fields);

    void MountColours(IIndividuallyRecolourable* recolourable, const std::vector<EColourGroupType>& colourGroups,
                      SelectMenuColourButton* sourceButton);

private:
    void MountGroup(EColourGroupType group);
    void MakeRoomFor(std::size_t groupCount) const;
    void KeepClearOfObject() const;
    void Pick(ColourPreviewSprite& preview, Colour colour) const;
    void Close() { Object().Destroy(); }

    AssetRef<Template> _colourCollectionPrefab;
    Ref<SceneObject> _groupParent;
    /// What each group adds to the window's height.
    float _groupHeight = 0;
    Ref<IIndividuallyRecolourable> _recolourable;
    Ref<SelectMenuColourButton> _sourceButton;
};

}  // namespace velmora
