#pragma once

#include "engine/scene/Template.h"
#include "engine/text/Term.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// For a player who is stuck in an online map: it first makes what is left sparkle, and the next time finds it all.
class ShowObjectivesButton final : public ButtonAction {
public:
    static void Describe(Fields<ShowObjectivesButton>& fields);

    void OnPressed() override { CreatePopup(); }
    void CreatePopup();

private:
    void OnCreate() override;

    void ShowInOnlinePlay() const;
    void Reveal();

    AssetRef<Template> _popUpTemplate;
    Ref<SceneObject> _popUpParent;
    Term _popUpTitle;
    Term _popUpText;
    Term _secondTimePopUpText;
    Term _cancelText;
    Term _confirmText;

    bool _alreadyPopped = false;
    bool _alreadyAccepted = false;
};

}  // namespace velmora
