#pragma once

#include <vector>

#include "editor/panels/LookConflictPopUp.h"
#include "editor/tools/selectmenu/ISelectMenuButton.h"
#include "engine/scene/Template.h"
#include "map/rendering/IIndividuallyRecolourable.h"

namespace velmora {

/// Opens the recolour window, which stays until the player selects something or clicks on nothing.
class SelectMenuColourButton final : public SelectMenuButton<IIndividuallyRecolourable> {
public:
    static void Describe(Fields<SelectMenuColourButton>& fields);

    void OnPressed() override;
    const LookConflictPopUp& ConflictPopUp() const { return *_conflictPopUp; }

private:
    bool Accepts(const IIndividuallyRecolourable& visuals) const override { return visuals.IsPresentlyRecolourable(); }
    void Refresh() override;

    Routine OpenColouringWindow(Ref<IIndividuallyRecolourable> recolourable);
    void DestroyColourWindows();

    /// Outside the select menu, which hides while the window is open.
    std::vector<Ref<SceneObject>> _popUpSlots;
    AssetRef<Template> _colouringWindow;
    AssetRef<LookConflictPopUp> _conflictPopUp;
};

}  // namespace velmora
