#pragma once

#include <unordered_map>

#include "editor/tools/paths/EPathToolMode.h"
#include "editor/tools/selection/Selectable.h"
#include "engine/scene/Template.h"

namespace velmora {

class ArchitectPathTool;
class ContainableSub;
class PathSub;
class SkinSub;

/// Keeps a tool for each character whose path has been opened, and shows it while the character is selected and in
/// sight.
class ArchitectPaths final : public Component {
public:
    static void Describe(Fields<ArchitectPaths>& fields);

    /// Opens the path of the character that was selected last.
    static void CreatePath(EPathToolMode toolMode);
    static void OpenPathOf(PathSub& owner, EPathToolMode toolMode) { _instance->CreatePathTool(owner, toolMode); }
    /// Also removes the path's first point, since it is called when no more than that is left.
    static void DestroyPathTool(PathSub* owner);
    static bool IsAddingPoints();

private:
    void OnCreate() override;

    ArchitectPathTool* ToolOf(const PathSub* owner) const;
    void OpenPathTool(Selectable* selectable);
    void CreatePathTool(PathSub& owner, EPathToolMode toolMode);
    void AddPathTool(PathSub& owner);
    void AssignActivityBasedEvents(const PathSub& owner, ArchitectPathTool* tool);
    void UpdatePathToolActivity(PathSub& owner, bool active);
    void RemovePathDrawer(PathSub& owner) const;

    static inline Ref<ArchitectPaths> _instance;

    AssetRef<Template> _pathDrawerTemplate;
    /// An entry goes with its key, which announces its destruction.
    std::unordered_map<const PathSub*, Ref<ArchitectPathTool>> _subToDrawer;
};

}  // namespace velmora
