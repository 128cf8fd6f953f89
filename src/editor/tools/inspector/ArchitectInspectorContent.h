#pragma once

#include "core/assets/ObjectDatabase.h"
#include "engine/scene/Template.h"

namespace velmora {

class ArchitectInspectorTab;

/// The inspector's panels, in the order in which they are shown.
class ArchitectInspectorDatabase final : public ObjectDatabase<Template, ArchitectInspectorDatabase> {
public:
    AssetRef<Template> GetObjectByIndex(int id) const { return GetObjectByID(id); }
};

/// Fills the inspector: a tab for the selection and for each object in it, and the panels for the tab that is chosen.
class ArchitectInspectorContent final : public Component {
public:
    static void Describe(Fields<ArchitectInspectorContent>& fields);

    AssetRef<ArchitectInspectorDatabase> InspectorTemplateDatabase;

private:
    void OnStart() override;

    ArchitectInspectorTab* AddTab(std::vector<Ref<SceneObject>> objects);
    void ShowPanelsFor(ArchitectInspectorTab* tab);

    AssetRef<Template> _tabTemplate;
    Ref<SceneObject> _tabParent;
};

}  // namespace velmora
