/*
 * Shows the number of objectives at the start and again after each addition or removal, and
 * flashes when the limit is exceeded.
 */
#include "editor/tools/counters/ObjectivesOnMapCounter.h"

#include "map/files/CurrentMapData.h"
#include "play/objectives/Objectives.h"

namespace velmora {

void ObjectivesOnMapCounter::Describe(Fields<ObjectivesOnMapCounter>& fields) {
    fields.Inherit<MapCounter>();
}

void ObjectivesOnMapCounter::BeginCounting() {
    using Self = ObjectivesOnMapCounter;
    UpdateObjectiveCounter(0);
    Objectives::Instance().OnObjectiveAdded.Subscribe(this, &Self::UpdateObjectiveCounterOnAdd);
    Objectives::Instance().OnObjectiveRemoved.Subscribe(this, &Self::UpdateObjectiveCounterOnRemove);
    CurrentMapData::OnMaxObjectiveCountExeededEvent.Subscribe(this, &Self::MaxObjectiveCountExeeded);
}

void ObjectivesOnMapCounter::UpdateObjectiveCounter(int difference) const {
    // A removal is announced while the list still holds the objective: with 5 listed, a difference
    // of -1 shows 4.
    Show(static_cast<int>(Objectives::ObjectiveList().size()) + difference, MapData::MAX_OBJECTIVE_COUNT);
}

}  // namespace velmora
