#pragma once

#include "editor/tools/counters/MapCounter.h"

namespace velmora {

/// Shows how many objectives the map has, and how many it may have.
class ObjectivesOnMapCounter final : public MapCounter {
public:
    static void Describe(Fields<ObjectivesOnMapCounter>& fields);

private:
    void BeginCounting() override;

    void UpdateObjectiveCounter(int difference) const;
    void UpdateObjectiveCounterOnAdd() const { UpdateObjectiveCounter(0); }
    /// The objective is still in the list.
    void UpdateObjectiveCounterOnRemove() const { UpdateObjectiveCounter(-1); }
    void MaxObjectiveCountExeeded() { Flash(); }
};

}  // namespace velmora
