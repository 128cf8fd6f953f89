#pragma once

#include <span>
#include <vector>

#include "engine/scene/Routine.h"
#include "play/objectives/Objective.h"

namespace velmora {

class TrackedAction;

/// The objectives of the open map: the one place where they are made, found, reset and removed.
class Objectives final : public Tracked {
public:
    enum class EValidationResult {
        Invalid,
        CanBecomeObjective,
        /// Another object looks the same.
        CannotBecomeObjective,
        /// It looks like another object that is an objective.
        InfringesOnExisting,
        IsValidObjective,
        /// It is an objective, but another object looks the same.
        IsInvalidObjective,
        InfringesAndInvalid,
        MaxObjectiveCountExeeded
    };

    struct Binding {
        ObjectivePtr objective;
        bool alreadyExisted = false;
    };

    static Objectives& Instance();
    /// In the order of their creation.
    static const std::vector<ObjectivePtr>& ObjectiveList() { return Instance()._objectives; }

    int GetCompletedObjectiveCount() const;
    /// The first that looks the same.
    ObjectivePtr GetObjective(const IRendererTouchpoint* rendererTouchpoint) const;
    ObjectivePtr GetObjective(int index) const;
    void SetObjectiveDescription(std::string_view ogDescription, std::string description);

    /// Gives the object to the campaign objective that waits for that description, or else makes a plain one.
    Binding CreateOrGetObjective(std::string description, IRendererTouchpoint* rendererTouchpoint, bool isUnlocked);
    /// Checks neither the limit nor for look-alikes.
    ObjectivePtr CreateObjectiveUnsafe(std::string description, IRendererTouchpoint* rendererTouchpoint, bool unlocked);

    bool CanBecomeObjective(const IRendererTouchpoint* rendererTouchpoint) const;
    EValidationResult ValidateObjective(const IRendererTouchpoint* rendererTouchpoint, bool makingObjective) const;

    /// Deletes every other object that looks the same and could be an objective, and gives the undo records.
    std::vector<std::unique_ptr<TrackedAction>> KillAllEqualRenderers(
        const IRendererTouchpoint* rendererTouchpoint, std::span<IRendererTouchpoint* const> exceptions = {});
    /// Removes the last objective that is, or looks like, that object, and gives the undo record.
    std::unique_ptr<TrackedAction> RemoveEquivalentObjectiveByTouchpoint(const IRendererTouchpoint* rendererTouchpoint);
    void RemoveObjectiveByTouchpoint(const IRendererTouchpoint* rendererTouchpoint);
    void RemoveObjectiveWithIndex(int index);

    void ClearAndRegenerateObjectives();
    void ClearObjectives();
    void ResetObjectives();

    Objective::ObjectiveEvent OnObjectiveAdded;
    Objective::ObjectiveEvent OnObjectiveUpdated;
    /// Raised while it is still in the list.
    Objective::ObjectiveEvent OnObjectiveRemoved;
    /// Raised, like the next, before the find is recorded in the era's progress.
    Objective::ObjectiveEvent OnObjectiveFound;
    /// Nothing but hidden objectives is left.
    Objective::ObjectiveEvent OnFinalObjectiveFound;
    Objective::ObjectiveEvent OnObjectiveReset;

private:
    Objectives();

    Routine ListenToMapReader();
    void Remove(ObjectivePtr objective);
    void RemoveAll();
    void OnFound(const ObjectivePtr& objective);

    std::vector<ObjectivePtr> _objectives;
};

}  // namespace velmora
