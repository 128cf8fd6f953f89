#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// Slides rows of objects along for ever: one that runs off its row comes back at the other end.
class RowBasedMover final : public Component {
public:
    static void Describe(Fields<RowBasedMover>& fields);

    void Empty();
    void RegisterMover(int row, SceneObject* object) { _moversByRow[row].movers.emplace_back(object); }
    int CountInRow(int row) const;
    SceneObject* GetFirstObjectAt(int rowIndex) const { return _moversByRow.at(rowIndex).movers.front(); }
    void ReplaceRowObjectAtIndex(SceneObject* object, int rowIndex, int objectIndex);
    /// Takes each row's ends from its first and last object. The two then stand for the same place, so one may go.
    void FinishRegistration(bool killLastObjectAfterwards);
    void SetMoveDirection(Vec2 direction) { _moveDirection = direction; }

private:
    struct Row {
        std::vector<Ref<SceneObject>> movers;
        Vec2 first{};
        Vec2 last{};
    };

    void OnFrame() override;

    float _scrollSpeed = 10;
    std::map<int, Row> _moversByRow;
    Vec2 _moveDirection{};
};

}  // namespace velmora
