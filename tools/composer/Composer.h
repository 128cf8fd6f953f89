#pragma once

#include "composer/Plan.h"
#include "harness/Journey.h"

namespace velmora {

class Entity;

/// Builds a plan in the open editor, through the components that a player's edits go through.
class Composer {
public:
    Composer(Journey& game, const Plan& plan) : _game(game), _plan(plan) {}

    /// Gives what is wrong with the result, which is built as far as it can be.
    std::vector<std::string> Build();

private:
    using Step = void (Composer::*)(const Plan::Item&, SceneObject&);

    void ForEachItem(Step step);
    void PaintGround() const;
    void Spawn();
    /// Removes what was scattered over a container, which is drawn behind even the ground's tufts.
    void Weed();
    void AddShifts();

    void ChooseParts(const Plan::Item& item, SceneObject& object);
    void FitAddons(const Plan::Item& item, SceneObject& object);
    void Recolour(const Plan::Item& item, SceneObject& object);
    void Dress(const Plan::Item& item, SceneObject& object);
    void LayPath(const Plan::Item& item, SceneObject& object);
    void Pose(const Plan::Item& item, SceneObject& object);
    void Stow(const Plan::Item& item, SceneObject& object);
    void Restrict(const Plan::Item& item, SceneObject& object);
    void Hide(const Plan::Item& item, SceneObject& object);

    /// The item that names the container in which that one lies, which may be itself.
    const Plan::Item* StowedItemOf(const Plan::Item& item) const;
    bool IsOnBuilding(const Plan::Item& item) const;

    Journey& _game;
    const Plan& _plan;
    /// One for each item, empty once it is weeded out.
    std::vector<Ref<SceneObject>> _objects;
    std::vector<std::string> _problems;
};

}  // namespace velmora
