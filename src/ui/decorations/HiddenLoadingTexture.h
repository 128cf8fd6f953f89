#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora {

inline namespace engine {
class Canvas;
}  // namespace engine
class RowBasedMover;

/// Papers the screen with tilted, sliding rows of one picture, and hides one odd picture among them.
class HiddenLoadingTexture final : public Component {
public:
    static void Describe(Fields<HiddenLoadingTexture>& fields);

    /// Lays nothing unless the rows and their pictures are some way apart.
    void FillField();
    SceneObject* SpawnObjectAt(const AssetRef<Template>& picture, float rotation, Vec2 position);
    SceneObject* ReplaceObjectWithVariant(SceneObject* object);

private:
    struct Field;

    void OnCreate() override;
    float DrawTilt() const;
    Field PlanField() const;
    Vec2 RowStart(const Field& field, int row) const;
    /// Lays rows from that one on, until one misses the field, and gives the number of the last that was laid.
    int LayRows(const Field& field, int firstRow, int step);
    void HideOddPicture(int lowestRow, int highestRow);

    AssetRef<Template> _defaultVariant;
    std::vector<AssetRef<Template>> _alternateVariants;
    Ref<RowBasedMover> _rowBasedMover;
    Ref<Canvas> _canvasScaler;
    /// The spacing across and between rows, then the picture's width and height.
    std::array<float, 4> _textureSizeAndSpacing{};
    float _verticalOffsetOnFlip = -10;
    float _rightOffsetForFlip = 10;
    int _padAmount = 2;
    float _minRotation = 0;
    float _maxRotation = 360;
    bool _spawnOnAwake = true;
};

}  // namespace velmora
