/*
 * Declares a button action whose one field, a window template, is exposed through `Describe` and
 * read on a press.
 */
#pragma once

#include "engine/scene/Template.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// Opens the save window.
class SerializeSceneButton final : public ButtonAction {
public:
    static void Describe(Fields<SerializeSceneButton>& fields);

    void OnPressed() override;

private:
    AssetRef<Template> _windowRef;
};

}  // namespace velmora
