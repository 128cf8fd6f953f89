/*
 * Binds each public field of a shipped map asset to its name, with no behaviour beyond that.
 */
#include "core/flow/InternalMap.h"

namespace velmora {

void InternalMap::Describe(Fields<InternalMap>& fields) {
    fields.Add("MapFile", &InternalMap::MapFile)
        .Add("MapFileSwitch", &InternalMap::MapFileSwitch)
        .Add("MapName", &InternalMap::MapName)
        .Add("ObjectiveHints", &InternalMap::ObjectiveHints);
}

}  // namespace velmora
