#include "editor/tools/toolbar/MirrorButtons.h"

#include "characters/skin/SkinSub.h"
#include "core/util/Log.h"
#include "core/util/MathUtility.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/LookActions.h"
#include "editor/tools/history/MoveAction.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "map/movement/MovableSub.h"

namespace velmora {

void MirrorButton::MirrorSelection() {
    const auto selection = ArchitectSelector::SelectedComponents<Selectable>();
    std::vector<float> columns;
    for (const Selectable* selectable : selection) columns.push_back(selectable->Position().x);
    const float pivot = MathUtility::GetCenterFromValuesMinMax(columns);

    // Every place is noted before anything moves, since a mirrored building takes its add-ons along.
    ActionList actions;
    for (const Selectable* selectable : selection) {
        if (const IRendererTouchpoint* touchpoint = selectable->GetTouchpoint()) {
            actions.push_back(std::make_unique<FlipAction>(touchpoint));
        } else {
            Log::PostLog(
                ESeverity::Warning,
                "MirrorButton.MirrorSelection :: Attempted to flip an object that didn't have a renderer touchpoint!");
        }
        if (const auto* movable = selectable->GetComponent<MovableSub>()) {
            const Vec2 start = movable->Position();
            const Vec2 end{MathUtility::ReflectValueAcrossPivot(pivot, start.x), start.y};
            actions.push_back(std::make_unique<MoveAction>(movable, start, end));
        } else {
            Log::PostLog(ESeverity::Warning,
                         "MirrorButton.MirrorSelection :: Attempted to move an object that didn't have a movable sub!");
        }
    }
    ActionTracker::Perform(std::move(actions));
}

void FlipButton::OnPressed() {
    ActionList actions;
    for (const SkinSub* skin : ArchitectSelector::SelectedComponents<SkinSub>()) {
        actions.push_back(std::make_unique<FlipCharacterAction>(skin));
    }
    ActionTracker::Perform(std::move(actions));
}

bool FlipButton::IsAvailable() const {
    const auto& selection = ArchitectSelector::AllSelectedObjects();
    const auto isCharacter = [](const Ref<Selectable>& member) { return member->GetComponent<SkinSub>() != nullptr; };
    return !selection.empty() && std::all_of(selection.begin(), selection.end(), isCharacter);
}

}  // namespace velmora
