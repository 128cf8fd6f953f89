#pragma once

#include "engine/gui/layout/Geometry.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// How the layout of its parent treats an object, beyond the size that its `Rect` asks for.
class LayoutItem final : public Component {
public:
    static void Describe(Fields<LayoutItem>& fields);

    static bool IsIgnored(const SceneObject& object);
    /// The object's share of the room that is left over.
    static float FlexibilityOf(const SceneObject& object, EAxis axis);

    void SetFlexible(Vec2 shares);
    void SetIgnored(bool ignored);

private:
    void OnEnable() override { DisturbParent(); }
    void OnDisable() override { DisturbParent(); }
    void DisturbParent();

    Vec2 _flexible;
    bool _isIgnored = false;
};

}  // namespace velmora::inline engine
