#pragma once

#include "engine/scene/Component.h"
#include "play/objectives/Objective.h"

namespace velmora {

inline namespace engine {
class Image;
}  // namespace engine

/// Shows the picture of an objective's entity, from when that has loaded and through every change of its look.
class ObjectivePreview : public Component {
public:
    static void Describe(Fields<ObjectivePreview>& fields);

    const ObjectivePtr& LinkedObjective() const { return _linkedObjective; }

protected:
    /// Nothing clears the picture.
    void Follow(ObjectivePtr objective);
    void Redraw();
    virtual void OnPictureDrawn(bool succeeded) = 0;

    /// Only its object is used, as the picture's parent.
    Ref<Image> _image;

private:
    Routine DrawOnceBound();

    ObjectivePtr _linkedObjective;
    RoutineHandle _wait;
};

}  // namespace velmora
