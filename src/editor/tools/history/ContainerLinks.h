#pragma once

#include <vector>

#include "characters/containers/ContainerEnums.h"
#include "editor/tools/history/ArchitectObjectReferencer.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {

/// What lay in which container at one moment.
///
/// An object finds its container by where it stands and by what is open just then. Opening is no step of the history,
/// so moving the object back, or bringing its container back, does not restore the link.
class ContainerLinks {
public:
    /// Takes those of the open map.
    ContainerLinks();

    /// Leaves an object alone if its container has since gone for good.
    void Restore() const;

private:
    struct Place {
        ObjectKey container;
        int segment = -1;
    };
    struct Content {
        ObjectKey object;
        OrderedMap<EShiftMode, Place> places;
        ShiftableValue<EContainerState> visibleStates;
    };

    static void Restore(const Content& content);

    std::vector<Content> _contents;
    bool _hadShifts;
};

}  // namespace velmora
