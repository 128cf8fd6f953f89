#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

class AnimationVFXSub;
class Inspector;
class IRendererTouchpoint;
class Objective;

/// Lets an entity be a hidden object: it links the entity to an objective, reports the find, and keeps the map's
/// objective count in step with the links.
class ObjectiveSub final : public Component, public IEntitySub, public IListenToRecordRead, public IListenToClick {
public:
    /// The live ones, in the order of their creation.
    static inline OrderedSet<Ref<ObjectiveSub>> AllObjectiveSubs;

    /// Drops the characters that a record cannot carry: ";", "}", "]" and line breaks.
    static std::string CleanHint(std::string_view hint);

    IRendererTouchpoint* LinkedTouchpoint() const;
    /// Nothing while the entity is no objective.
    const std::shared_ptr<Objective>& LinkedObjective() const { return _linkedObjective; }
    void SetLinkedObjective(std::shared_ptr<Objective> objective);

    /// Whether other entities share its objective. If so, one of them shows it from now on.
    bool LeaveObjectiveToOthers() const;
    void SetObjectiveClickable(bool clickable) { _canBeClicked = clickable; }
    void SpawnSparkleVFX();
    void LinkToInspector(Inspector& inspector);

    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;
    void OnRecordRead(ESerializationType) override;

    void OnClick() override;
    bool IsVisiblyInteractable(bool withPriority) const override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine LinkWhenLoaded(bool isCountedByHeader);
    bool IsFoundInCampaign() const;
    void SparkleIfFirstSecret();
    void RemoveSparkle();
    void OnResetObjective();

    std::shared_ptr<Objective> _linkedObjective;
    /// The hint that was read, until the objective for it exists.
    std::optional<std::string> _descriptionToLink;
    bool _wasClicked = false;
    bool _canBeClicked = true;
    Ref<AnimationVFXSub> _sub;
};

}  // namespace velmora
