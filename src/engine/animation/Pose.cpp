/*
 * Gives the parts of a pose the keys by which data sets them.
 */
#include "engine/animation/Pose.h"

#include "engine/data/Fields.h"

namespace velmora::inline engine {

void Pose::Describe(Fields<Pose>& fields) {
    fields.Add("move", &Pose::move).Add("turn", &Pose::turn).Add("scale", &Pose::scale);
}

}  // namespace velmora::inline engine
