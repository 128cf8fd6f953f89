#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Text;
}
class PathPoint;

/// The badge beside a marker, which shows whether the character waits or plays an animation there.
class PathPointActiveUI final : public Component {
public:
    static void Describe(Fields<PathPointActiveUI>& fields);

    void Link(std::shared_ptr<PathPoint> point);
    void SetIcons() const;

private:
    Ref<SceneObject> _idleWaitTimeIcon;
    Ref<Text> _idleWaitTimeText;
    Ref<SceneObject> _idleAnimationIcon;
    std::shared_ptr<PathPoint> _pathPoint;
};

}  // namespace velmora
