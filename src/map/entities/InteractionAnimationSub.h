#pragma once

#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

inline namespace engine {
class Animator;
}

/// Plays a short animation when its entity is clicked.
class InteractionAnimationSub final : public Component, public IEntitySub, public IListenToClick {
public:
    static void Describe(Fields<InteractionAnimationSub>& fields);

    std::string Serialize(ESerializationType) override;
    void Deserialize(std::string_view data, ESerializationType) override;

    void OnClick() override;
    bool IsVisiblyInteractable(bool withPriority) const override { return !withPriority; }

private:
    void OnCreate() override;

    Routine RebindOnceSpritesExist();

    Ref<Animator> _animator;
    // Records carry these two, but nothing depends on them.
    std::string _animationStateName;
    int _layer = 0;
};

}  // namespace velmora
