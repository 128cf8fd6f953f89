/*
 * Maps each PathSub to its tool, which is made on the first opening and afterwards hidden and
 * shown again as the character's selection and activity change. CreatePath and OpenPathOf can make
 * a tool, while selecting a character only brings an existing one back. Tools call DestroyPathTool
 * when no path is left, and the destruction of a PathSub triggers it too, so entries leave the map
 * by that one route.
 */
#include "editor/tools/paths/ArchitectPaths.h"

#include "characters/containers/ContainableSub.h"
#include "characters/skin/SkinSub.h"
#include "core/util/Log.h"
#include "editor/tools/paths/ArchitectPathTool.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "map/movement/PathSub.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

void ArchitectPaths::Describe(Fields<ArchitectPaths>& fields) {
    fields.Add("_pathDrawerTemplate", &ArchitectPaths::_pathDrawerTemplate);
}

void ArchitectPaths::CreatePath(EPathToolMode toolMode) {
    const std::vector<Selectable*> selection = ArchitectSelector::SelectedComponents<Selectable>();
    if (selection.empty()) {
        return Log::PostLog(ESeverity::Warning,
                            "Selected object was deselected automatically before the path editor could open");
    }
    if (auto* owner = selection.back()->GetComponent<PathSub>()) OpenPathOf(*owner, toolMode);
}

void ArchitectPaths::DestroyPathTool(PathSub* owner) {
    // Held in its own Ref, because the entry is erased before the tool is hidden. Hiding can lead
    // back here through the tool's OnDisable, and that nested call then finds no entry and
    // returns.
    const Ref<ArchitectPathTool> tool = _instance ? _instance->ToolOf(owner) : nullptr;
    if (!tool) return;
    _instance->_subToDrawer.erase(owner);
    owner->OnComponentDestroyed.Unsubscribe(&DestroyPathTool);
    // Hidden at once, so that it gives back the lock and the clicks within this frame.
    tool->Object().SetActive(false);
    tool->Object().Destroy();
    // When the owner's own destruction led here, its path is left alone.
    if (owner->IsDestroyed()) return;
    owner->ArchitectStopMovement();
    owner->RemovePoint(0);
    owner->Looping = false;
}

bool ArchitectPaths::IsAddingPoints() {
    return _instance &&
           std::ranges::any_of(_instance->_subToDrawer, [](auto& entry) { return entry.second->IsAdding(); });
}

void ArchitectPaths::OnCreate() {
    if (_instance) return DestroyComponent();
    _instance = this;
    ArchitectSelector::OnObjectSelected.Subscribe(this, &ArchitectPaths::OpenPathTool);
}

ArchitectPathTool* ArchitectPaths::ToolOf(const PathSub* owner) const {
    const auto found = _subToDrawer.find(owner);
    return found == _subToDrawer.end() ? nullptr : found->second.Get();
}

void ArchitectPaths::OpenPathTool(Selectable* selectable) {
    auto* owner = selectable->GetComponent<PathSub>();
    // A selectable without a PathSub gives null, which is no key in the map, so nothing opens.
    if (ToolOf(owner)) CreatePathTool(*owner, EPathToolMode::Visual);
}

void ArchitectPaths::CreatePathTool(PathSub& owner, EPathToolMode toolMode) {
    ArchitectPathTool* tool = ToolOf(&owner);
    // The mode is set even if the character is inactive, so that UpdatePathToolActivity can bring
    // the tool back in it later.
    if (tool) tool->SetMode(toolMode);
    if (!owner.Object().IsActive()) return RemovePathDrawer(owner);
    if (!tool) return AddPathTool(owner);
    // Hiding released the lock, so showing the tool for editing has to set it again.
    tool->LockOwnerSelectable(toolMode == EPathToolMode::Edit);
    tool->Object().SetActive(true);
}

void ArchitectPaths::AddPathTool(PathSub& owner) {
    SceneObject* object = _pathDrawerTemplate->Instantiate({owner.Position(), &Object()});
    auto* tool = object->GetComponent<ArchitectPathTool>();
    if (!tool) return object->Destroy();
    // Entered before Link, so that DestroyPathTool can find the tool from the moment it starts to
    // work.
    _subToDrawer[&owner] = tool;
    owner.OnComponentDestroyed.Subscribe(&DestroyPathTool);
    AssignActivityBasedEvents(owner, tool);
    tool->Link(owner);
}

void ArchitectPaths::AssignActivityBasedEvents(const PathSub& owner, ArchitectPathTool* tool) {
    // These belong to the tool, and so end with it.
    PathSub* path = owner.GetComponent<PathSub>();
    owner.RequireComponent<Selectable>()->OnSelected.Subscribe(tool, [this, path](Selectable*, ESelectionState state) {
        if (state == ESelectionState::NotSelected) RemovePathDrawer(*path);
    });
    if (auto* skin = owner.GetComponent<SkinSub>()) {
        skin->OnActivityChanged.Subscribe(
            tool, [this, path](SkinSub*, bool active) { UpdatePathToolActivity(*path, active); });
    }
    if (auto* containable = owner.GetComponent<ContainableSub>()) {
        // Becoming inactive hides the tool without a further condition; becoming active shows it
        // only if the renderer is enabled.
        containable->OnActivityChanged.Subscribe(tool, [this, path](ContainableSub*, bool active) {
            if (!active || path->GetComponent<IRendererTouchpoint>()->GetEnabled())
                UpdatePathToolActivity(*path, active);
        });
    }
}

void ArchitectPaths::UpdatePathToolActivity(PathSub& owner, bool active) {
    // Nothing is selected in play, so there the tools take no notice of their characters.
    const ArchitectPathTool* tool = ToolOf(&owner);
    if (!tool || owner.GetComponent<Selectable>()->SelectionState() == ESelectionState::NotSelected) return;
    active ? CreatePathTool(owner, tool->GetMode()) : RemovePathDrawer(owner);
}

void ArchitectPaths::RemovePathDrawer(PathSub& owner) const {
    ArchitectPathTool* tool = ToolOf(&owner);
    if (!tool) return;
    // Only hides, so the entry stays for the next selection. A tool that was adding and is still
    // short of two points gets destroyed by its own OnDisable, so it is not used after this.
    tool->Object().SetActive(false);
    if (!owner.IsDestroyed()) owner.ArchitectStopMovement();
}

}  // namespace velmora
