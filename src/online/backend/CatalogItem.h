#pragma once

#include <string>
#include <vector>

namespace velmora {

/// Names a player's account within this game.
struct EntityKey {
    std::string Id;
    std::string Type;
};

/// A file in the backend's storage.
struct CatalogFile {
    std::string Id;
    std::string Url;
};

/// What the catalogue tells about a map before it is downloaded.
struct MapProperties {
    int Objectives = 0;
    std::string CreatorName;
    int StartPositionX = 0;
    int StartPositionY = 0;
    std::string Platform = "Undefined";
    std::string GameTitle = "Velmora 2";
    int Objects = 0;
};

/// A like is a rating of five stars, and a play without a like one of one star.
struct CatalogRating {
    float Average = 0;
    int Count5Star = 0;
};

/// A shared map. Another player wrote all of it, so nothing in it is trusted.
struct CatalogItem {
    std::string Id;
    /// The one under the key "NEUTRAL".
    std::string Title;
    EntityKey CreatorEntity;
    std::vector<std::string> Tags;
    std::vector<CatalogFile> Images;
    /// The first is the map file.
    std::vector<CatalogFile> Contents;
    MapProperties DisplayProperties;
    CatalogRating Rating;
};

/// One page of a search. Empty texts ask for nothing in particular.
struct MapQuery {
    int Count = 10;
    std::string Filter{};
    std::string OrderBy{};
    std::string TextSearch{};
    /// The token of the page that is wanted; empty for the first.
    std::string NextPage{};
};

struct MapPage {
    std::vector<CatalogItem> Maps{};
    /// Empty on the last page.
    std::string NextPage{};
    /// The token with which this page was asked for, so empty on the first.
    std::string PreviousPage{};
};

}  // namespace velmora
