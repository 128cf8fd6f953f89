#pragma once

// Saved maps store the numbers of all three enumerations.

namespace velmora {

/// The exchangeable parts of a building. A storey has an outside, an inside and a floor.
enum class EStructureSegmentType {
    Invalid = 0,
    FirstLevelOuter = 1,
    FirstLevelInner = 2,
    RoofLevelOuter = 3,
    GroundLevelOuter = 4,
    TopLevelOuter = 5,
    Addons = 6,
    Base = 7,
    GroundLevelInner = 8,
    GroundLevelFloor = 9,
    TopFloorInner = 11,
    TopLevelFloor = 12,
    FirstLevelFloor = 13,
    RoofLevelInner = 14,
    RoofLevelFloor = 15
};

enum class EStructureAddonCategory { Invalid, Windows, Doors, Chimneys };

enum class EStructureBaseType {
    Invalid,
    SciFiScienceFacility,
    SciFiFactory,
    SciFiHouse,
    SciFiAdminBuilding,
    VctDraculasMansion,
    VctMansion,
    VctLargeBrownstoneHouse,
    VctNarrowBrownstoneHouse,
    VctUniversityBuilding,
    Noir2FloorCityBuilding,
    Noir2FloorMediumBuilding,
    Noir3FloorCityBuilding,
    NoirBallroom,
    NoirBarn,
    NoirSmallHouse,
    NoirVilla,
    NoirSmallHouseVariant
};

}  // namespace velmora
