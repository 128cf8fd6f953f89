#pragma once

#include "editor/tools/selectmenu/ISelectMenuButton.h"
#include "engine/scene/Template.h"
#include "engine/text/Term.h"
#include "map/entities/ObjectiveSub.h"

namespace velmora {

/// A button that follows whether the selected object is an objective, and may ask for its hint.
class SelectMenuHintPrompt : public SelectMenuButton<ObjectiveSub> {
public:
    static void Describe(Fields<SelectMenuHintPrompt>& fields);

protected:
    bool IsObjective() const { return _target && _target->LinkedObjective(); }
    /// Takes the object as an argument, since the selection may be gone by the time the player has answered.
    void AskForHint(Ref<ObjectiveSub> sub);
    virtual void OnAccepted(ObjectiveSub& sub, std::string hint) = 0;

private:
    void OnCreate() override;
    Routine RefreshOnceLinked();

    AssetRef<Template> _hintWindowRef;
};

/// Edits an objective's hint.
class SelectMenuHintButton final : public SelectMenuHintPrompt {
public:
    void OnPressed() override;

private:
    void Refresh() override { ShowGroup(IsObjective()); }
    void OnAccepted(ObjectiveSub& sub, std::string hint) override;
};

/// Makes the object an objective, or an ordinary object again.
class SelectMenuObjectiveButton final : public SelectMenuHintPrompt {
public:
    static void Describe(Fields<SelectMenuObjectiveButton>& fields);

    void OnPressed() override;

private:
    void Refresh() override;
    void OnAccepted(ObjectiveSub& sub, std::string hint) override;

    void TryToMakeObjective();
    void DeleteLookAlikes(Ref<ObjectiveSub> sub);

    Ref<SceneObject> _checkMark;
    Term _errorTitle;
    Term _errorMessage;
    Term _cancelText;
    Term _deleteOtherText;
    Term _maxObjectivesTitle;
    Term _maxObjectivesMessage;
    Term _tooltipMakeObjective;
    Term _tooltipRemoveObjective;
};

}  // namespace velmora
