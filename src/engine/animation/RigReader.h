#pragma once

#include "engine/animation/Rig.h"

namespace velmora::inline engine {

class SpriteSheet;

/// Fills a rig from its file: the bones as listed, a slot for each layer of each piece in each view, and a skin for
/// each drawing in each view.
class RigReader {
public:
    RigReader(Rig& rig, const DataNode& node) : _rig(rig), _node(node) {}

    void Fill();

private:
    /// A piece as it stands in one view, on one side.
    struct Placing {
        std::string view;
        std::string piece;
        /// "L", "R" or nothing.
        std::string side;
        std::string coveredBy;

        std::string SlotName(std::string_view ofPiece, std::string_view layer) const;
    };

    void ReadBone(std::string_view name, const DataNode& node);
    void ReadPlacing(std::string_view view, const DataNode& entry);
    void AddSlot(std::string name, int bone, Vec2 anchor);
    void LinkCovers();
    void ReadSheet(const SpriteSheet& sheet, const DataNode& place);
    bool AddToSkins(const std::string& drawing, std::string_view piece, std::string_view layer, Sprite& sprite);
    void AddEmptySkins(const std::string& drawing);
    void ReadBuild(std::string_view drawing, const DataNode& node);

    Rig& _rig;
    DataNode _node;
    std::vector<Placing> _placings;
    /// For each slot, the index of its placing.
    std::vector<std::size_t> _placingOfSlot;
};

}  // namespace velmora::inline engine
