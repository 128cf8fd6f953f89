#pragma once

#include <vector>

#include "engine/gui/graphics/Graphic.h"

namespace velmora {

inline namespace engine {
class Sprite;
}  // namespace engine

/// Arranges the game's drawings into a still picture, each in the colours that it was drawn in.
class Scenery final : public Graphic {
public:
    /// One drawing, with its pivot that far from the object's origin.
    struct Piece {
        static void Describe(Fields<Piece>& fields);

        /// Takes a sprite's key without the layer, as in "art/things/common#barrel".
        void ReadDrawing(const std::string& key);

        std::vector<AssetRef<Sprite>> layers;
        Vec2 position{};
        Vec2 scale{1, 1};
    };

    static void Describe(Fields<Scenery>& fields);

    Box DrawnBounds() const override { return _bounds; }
    void Draw(DrawList& list, const Brush& brush) override;

private:
    void SetPieces(std::vector<Piece> pieces);

    /// From the back to the front.
    std::vector<Piece> _pieces;
    Box _bounds;
};

}  // namespace velmora
