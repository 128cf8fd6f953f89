/*
 * Slides registered objects along their rows each frame, and puts one that passes a row's end back
 * at the other end. Rows are filled through RegisterMover in order of ascending x; then
 * FinishRegistration records their ends and SetMoveDirection, before or after it, gives the way.
 * OnFrame relies on all three.
 */
#include "ui/decorations/RowBasedMover.h"

#include <ranges>

namespace velmora {

void RowBasedMover::Describe(Fields<RowBasedMover>& fields) {
    fields.Add("_scrollSpeed", &RowBasedMover::_scrollSpeed);
}

void RowBasedMover::Empty() {
    _moversByRow.clear();
    _moveDirection = {};
}

int RowBasedMover::CountInRow(int row) const {
    const auto found = _moversByRow.find(row);
    return found == _moversByRow.end() ? 0 : static_cast<int>(found->second.movers.size());
}

void RowBasedMover::ReplaceRowObjectAtIndex(SceneObject* object, int rowIndex, int objectIndex) {
    // The old object is not destroyed here; at() throws for a row or an index that was never
    // registered.
    _moversByRow.at(rowIndex).movers.at(objectIndex) = object;
}

void RowBasedMover::FinishRegistration(bool killLastObjectAfterwards) {
    for (auto& [number, row] : _moversByRow) {
        row.first = row.movers.front()->LocalPosition();
        row.last = row.movers.back()->LocalPosition();
        if (!killLastObjectAfterwards) continue;
        row.movers.back()->Destroy();
        row.movers.pop_back();
    }
}

void RowBasedMover::OnFrame() {
    const Vec2 step = _moveDirection * Time::Delta() * _scrollSpeed;
    for (const auto& [number, row] : _moversByRow) {
        // Rows left with fewer than two objects stand still.
        if (row.movers.size() < 2) continue;
        const bool runsToLast = _moveDirection.x >= 0;
        const Vec2 exit = runsToLast ? row.last : row.first;
        const Vec2 entry = runsToLast ? row.first : row.last;
        for (const Ref<SceneObject>& mover : row.movers) {
            const Vec2 position = Vec2(mover->LocalPosition()) + step;
            const bool hasRunOff = glm::dot(position - exit, _moveDirection) >= 0;
            // Keeps the overshoot, and so the spacing: with ends at 0 and 300, an object that
            // reaches 303 goes on from 3.
            mover->SetLocalPosition(hasRunOff ? position - exit + entry : position);
        }
    }
}

}  // namespace velmora
