#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Makes one side of an entity follow its `EnabledByShiftSub`.
class ToggleByShift : public Component {
private:
    void OnStart() final;

    /// Whether the entity has what this toggles.
    virtual bool HasSubject() const = 0;
    virtual void Apply(bool isShown) = 0;
};

/// An entity that is not shown cannot be selected, found or filled.
class ToggleInteractableByShift final : public ToggleByShift {
private:
    bool HasSubject() const override;
    void Apply(bool isShown) override;
};

/// An entity that is not shown is not drawn.
class ToggleRendererByShift final : public ToggleByShift {
private:
    bool HasSubject() const override;
    void Apply(bool isShown) override;
};

}  // namespace velmora
