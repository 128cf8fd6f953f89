#pragma once

#include <vector>

#include "engine/gui/layout/Geometry.h"
#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class LineLayout;
class Rect;
}  // namespace engine

/// Places objects evenly on a circle around the middle of the screen, once.
class CircularLayoutGroup final : public Component {
public:
    static constexpr float CIRCUMFERENCE = 6.2831855f;

    static void Describe(Fields<CircularLayoutGroup>& fields);

    float RotationOffsetInRadians = 0;
    Vec2 PositionOffset{};

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> _objectsToReposition;
    float _radius = 100;
};

// The three below adapt a layout to a phone. They act wherever they are, so desktop layouts do not carry them.

enum class EModificationMode { Replace, Add };

class MobileUiRectTransformModifier final : public Component {
public:
    static void Describe(Fields<MobileUiRectTransformModifier>& fields);

private:
    void OnCreate() override;

    Ref<Rect> _rectTransf;
    EModificationMode _modifierMode = EModificationMode::Replace;
    Vec2 _dimentions{};
};

class MobileUiSpacingModifier final : public Component {
public:
    static void Describe(Fields<MobileUiSpacingModifier>& fields);

private:
    void OnCreate() override;

    Ref<LineLayout> _layoutGroup;
    EModificationMode _modifierMode = EModificationMode::Replace;
    float _spacingModifier = 20;
    Insets _offsetModifier;
};

class MobileUiScaleModifier final : public Component {
public:
    static constexpr float DEFAULT_SCALE_FACTOR = 1;

    static void Describe(Fields<MobileUiScaleModifier>& fields);

    float ScaleFactor() const { return _applyOnMobile ? _scaleFactor : DEFAULT_SCALE_FACTOR; }

private:
    void OnStart() override;

    float _scaleFactor = 1;
    bool _applyScale = false;
    bool _applyOnMobile = true;
    bool _applyOnSteamDeck = false;
};

}  // namespace velmora
