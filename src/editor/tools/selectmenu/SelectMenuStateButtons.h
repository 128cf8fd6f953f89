#pragma once

#include "characters/containers/ContainerSub.h"
#include "characters/structures/StructureSub.h"
#include "editor/tools/selectmenu/ISelectMenuButton.h"
#include "map/effects/LightSub.h"

namespace velmora {

/// Switches the object's lights in the current shift.
class SelectMenuLightButton final : public SelectMenuButton<LightSub> {
public:
    static void Describe(Fields<SelectMenuLightButton>& fields);

    void OnPressed() override;

private:
    bool Accepts(const LightSub& light) const override { return light.CanBeStateSwitched(); }
    void Refresh() override;

    Ref<SceneObject> _activateImage;
    Ref<SceneObject> _deactivateImage;
};

/// Opens a container one segment at a time, and closes it once all are open.
class SelectMenuOpenContainerButton final : public SelectMenuButton<ContainerSub> {
public:
    static void Describe(Fields<SelectMenuOpenContainerButton>& fields);

    void OnPressed() override;

private:
    bool Accepts(const ContainerSub& container) const override { return !container.IsNotStateSwitchable(); }
    void Refresh() override;
    bool IsFullyOpen() const;

    Ref<SceneObject> _openImage;
    Ref<SceneObject> _closeImage;
};

/// Opens a building in the structure editor.
class SelectMenuStructureEditorButton final : public SelectMenuButton<StructureSub> {
public:
    void OnPressed() override;

private:
    bool Accepts(const StructureSub& structure) const override {
        return structure.BaseID() != EStructureBaseType::Invalid;
    }
};

}  // namespace velmora
