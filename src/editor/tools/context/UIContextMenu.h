#pragma once

#include "editor/tools/context/ContextDataCollection.h"
#include "engine/scene/Template.h"
#include "ui/tooltips/UIExtendable.h"

namespace velmora {

class PopUpButton;

/// A floating menu of commands in rows. It closes as soon as the player turns to anything else.
class UIContextMenu final : public UIExtendable {
public:
    static void Describe(Fields<UIContextMenu>& fields);

    /// Builds the rows, and then shows the menu.
    Routine SetButtons(std::vector<std::vector<ButtonContextData>> rows);
    void DestroyContextMenu();

private:
    void Fill(PopUpButton& button, const ButtonContextData& data);
    void CloseOnClickElsewhere();

    AssetRef<Template> _buttonCollectionPrefab;
    AssetRef<Template> _buttonPrefab;
    Ref<SceneObject> _buttonCollectionParent;
};

}  // namespace velmora
