#pragma once

#include "editor/tools/history/TargetedAction.h"

namespace velmora {

class IRendererTouchpoint;
class Objective;
class ObjectiveSub;

/// An object was made an objective or, with `swapDirection`, stopped being one.
class CreateNewObjectiveAction final : public TargetedAction {
public:
    CreateNewObjectiveAction(const ObjectiveSub* sub, std::string description, bool swapDirection);

    void Undo() override { _swapDirection ? Create() : Remove(); }
    void Redo() override { _swapDirection ? Remove() : Create(); }

private:
    void Create() const;
    void Remove();

    std::string _description;
    bool _swapDirection;
};

/// What the two changes below have in common. Both are first made by their `Redo`.
class ObjectiveAction : public TargetedAction {
protected:
    ObjectiveAction(std::string_view kind, const ObjectiveSub* sub);

    ObjectiveSub* Sub() const;
    /// Links the sub to a new objective, unless the map is full or a look-alike is one already.
    static void CreateObjective(ObjectiveSub& sub, IRendererTouchpoint* touchpoint, const std::string& description);
};

/// An object was given a hint, which made it an objective if it was none.
class UpdateObjectiveAction final : public ObjectiveAction {
public:
    /// The hint is a term, or else the text itself.
    UpdateObjectiveAction(std::string hint, const IRendererTouchpoint* touchpoint, const ObjectiveSub* sub);
    UpdateObjectiveAction(const Objective& objective, const ObjectiveSub* sub);

    void Undo() override;
    void Redo() override;

private:
    std::string _text;
    ObjectKey _rendererTouchpoint;
    std::string _oldText;
    ObjectKey _touchPoint;
    bool _isUpdate = false;
};

/// An object that was no objective came to fulfil another object's.
class JoinObjectiveAction final : public ObjectiveAction {
public:
    JoinObjectiveAction(const ObjectiveSub* sub, const Objective& shared);

    void Undo() override;
    /// Does nothing when the map is full, since each object is saved as an objective of its own.
    void Redo() override;

private:
    /// The object that shows the objective, which itself is made anew by a redo.
    ObjectKey _leader;
};

/// An object stopped being an objective.
class RemoveObjectiveAction final : public ObjectiveAction {
public:
    explicit RemoveObjectiveAction(const ObjectiveSub* sub) : ObjectiveAction("RemoveObjectiveAction", sub) {}

    void Undo() override;
    void Redo() override;

private:
    /// Set once the objective has been removed.
    std::optional<std::string> _text;
};

}  // namespace velmora
