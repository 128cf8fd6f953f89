/*
 * Mirrors the selection as a whole, or turns the selected characters round, and hands both to the
 * undo history. Mirroring first settles which members count and where the centre line lies, then
 * flips and moves each member through actions that run as they are made. Those actions are
 * registered afterwards as one group. Turning characters only collects its actions and leaves
 * running them to the tracker.
 */
#include "editor/tools/toolbar/MirrorButtons.h"

#include <unordered_set>

#include "characters/containers/ContainableSub.h"
#include "characters/skin/SkinSub.h"
#include "characters/structures/AddonSub.h"
#include "characters/structures/StructureSub.h"
#include "core/util/Log.h"
#include "core/util/MathUtility.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/ContainerLinks.h"
#include "editor/tools/history/LookActions.h"
#include "editor/tools/history/MoveAction.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "map/movement/MovableSub.h"

namespace velmora {
namespace {

// Keeps the action in the list and runs it at once, so the list holds only what has already been
// done.
void Perform(std::unique_ptr<TrackedAction> action, ActionList& actions) {
    actions.emplace_back(std::move(action))->Redo();
}

void MoveSideways(const Component& component, float distance, ActionList& actions) {
    const auto* movable = component.GetComponent<MovableSub>();
    // An object that cannot move is reported and left where it is, while the rest of the selection
    // is still mirrored.
    if (!movable) {
        return Log::PostLog(
            ESeverity::Warning,
            "MirrorButton.MirrorSelection :: Attempted to move an object that didn't have a movable sub!");
    }
    const Vec2 start = movable->Position();
    Perform(std::make_unique<MoveAction>(movable, start, start + Vec2(distance, 0)), actions);
}

void Reflect(const Selectable& selectable, float pivot, ActionList& actions) {
    if (const IRendererTouchpoint* touchpoint = selectable.GetTouchpoint()) {
        Perform(std::make_unique<FlipAction>(touchpoint), actions);
    } else {
        Log::PostLog(
            ESeverity::Warning,
            "MirrorButton.MirrorSelection :: Attempted to flip an object that didn't have a renderer touchpoint!");
    }
    // Twice the way to the line lands as far beyond it: with the line at 5, an object at 2 moves
    // by 6 and ends at 8. One that lies on the line moves by 0.
    const float distance = 2 * (pivot - selectable.Position().x);
    MoveSideways(selectable, distance, actions);
    if (const auto* building = selectable.GetComponent<StructureSub>()) {
        // Add-ons take their building's distance rather than one of their own, which keeps their
        // offset from it.
        for (const AddonSub* addon : building->AllLinkedAddons()) MoveSideways(*addon, distance, actions);
    }
}

/// The selection without the add-ons of selected buildings, which flip with their building and must not do so twice.
std::vector<Selectable*> IndependentMembers() {
    // Scene objects are compared because an add-on and its selectable are different components of
    // the same object. An add-on selected without its building is not in this set and is mirrored
    // by itself.
    std::unordered_set<const SceneObject*> addons;
    for (const StructureSub* building : ArchitectSelector::SelectedComponents<StructureSub>()) {
        for (const AddonSub* addon : building->AllLinkedAddons()) addons.insert(&addon->Object());
    }
    auto members = ArchitectSelector::SelectedComponents<Selectable>();
    std::erase_if(members, [&](const Selectable* member) { return addons.contains(&member->Object()); });
    return members;
}

}  // namespace

void MirrorButton::MirrorSelection() {
    const std::vector<Selectable*> members = IndependentMembers();
    std::vector<float> columns;
    // All columns are read before anything moves, so every member is reflected across the same
    // line. Members at 2 and 8 share the line at 5 and swap places.
    for (const Selectable* member : members) columns.push_back(member->Position().x);
    const float pivot = MathUtility::GetCenterFromValuesMinMax(columns);

    const auto links = std::make_shared<ContainerLinks>();
    ActionList actions;
    {
        // A thing that moves before its container must not be found beside where the container was.
        const ContainableSub::MovesTogether together;
        for (const Selectable* member : members) Reflect(*member, pivot, actions);
    }
    // The actions have run by now, so they are registered and not performed; performing them would
    // flip everything a second time.
    ActionTracker::RegisterAction(TrackedActionGroup(std::move(actions), links));
}

void FlipButton::OnPressed() {
    ActionList actions;
    for (const SkinSub* skin : ArchitectSelector::SelectedComponents<SkinSub>()) {
        actions.push_back(std::make_unique<FlipCharacterAction>(skin));
    }
    ActionTracker::Perform(std::move(actions));
}

bool FlipButton::IsAvailableWithout(Selectable* leaving) const {
    const auto& selection = ArchitectSelector::AllSelectedObjects();
    const auto isCharacter = [=](const Ref<Selectable>& member) {
        // The leaving object passes whatever it is: with a character and a building selected, the
        // button becomes usable as the building leaves.
        return member == leaving || member->GetComponent<SkinSub>() != nullptr;
    };
    // The count is needed because all_of is true for an empty selection.
    return MembersStaying(leaving) > 0 && std::all_of(selection.begin(), selection.end(), isCharacter);
}

}  // namespace velmora
