#pragma once

#include "editor/panels/catalogue/CatalogueTile.h"
#include "map/catalogue/EntityData.h"

namespace velmora {

class UIButton;
class UIRectSizeTween;

/// The tile of a group of presets, which slides open on a tile for each of them.
class AssetPickerMultiEntry final : public CatalogueTile {
public:
    /// It grows from its left edge, whereas other tiles are placed by their middle.
    static constexpr float BASE_HALFWIDTH = 50;
    static constexpr float CONTAINER_SPACING_PER_ENTRY = 110;

    static void Describe(Fields<AssetPickerMultiEntry>& fields);

    /// False for an entry that has no picture.
    bool LinkEntityData(const AssetRef<EntityData>& data);
    void SpawnChildren(const AssetRef<Template>& presetTile);

    std::string DisplayName() const override { return LinkedEntityData->EntityName.Translation(); }
    const std::vector<std::string>& Tags() const override { return LinkedEntityData->Tags; }

    AssetRef<EntityData> LinkedEntityData;

private:
    void OnCreate() override;
    void OnClick();
    Routine PushNeighboursAlong();

    Ref<SceneObject> _imageParent;
    Ref<SceneObject> _childParent;
    Ref<UIButton> _button;
    Ref<SceneObject> _arrow;
    Ref<UIRectSizeTween> _sizeTween;

    RoutineHandle _runningRoutine;
    bool _flipped = false;
};

}  // namespace velmora
