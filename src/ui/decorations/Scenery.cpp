/*
 * Draws a still picture from pieces, each a stack of sprite layers placed by position and scale.
 * SetPieces stores them and works out the bounds ahead of drawing, with the same PlacementOf that
 * Draw uses, so that bounds and picture agree.
 */
#include "ui/decorations/Scenery.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace velmora {

namespace {

Affine PlacementOf(const Scenery::Piece& piece) {
    return Affine::From(piece.position, 0, piece.scale * Sprite::PIXELS_PER_UNIT);
}

}  // namespace

void Scenery::Piece::Describe(Fields<Piece>& fields) {
    fields.Add("drawing", &Piece::ReadDrawing).Add("at", &Piece::position).Add("scale", &Piece::scale);
}

void Scenery::Piece::ReadDrawing(const std::string& key) {
    // Each layer is optional, and they are kept in drawing order with the ink on top; a key
    // without layers must name a sprite itself.
    for (const char* layer : {".1", ".2", ".3", ".4", ".5", ".ink"}) {
        if (const auto sprite = Assets::Find<Sprite>(key + layer)) layers.push_back(sprite);
    }
    if (layers.empty()) layers.push_back(Assets::Require<Sprite>(key));
}

void Scenery::Describe(Fields<Scenery>& fields) {
    fields.Inherit<Graphic>().Add("pieces", &Scenery::SetPieces);
}

void Scenery::Draw(DrawList& list, const Brush& brush) {
    for (const Piece& piece : _pieces) {
        // Applies the piece's own placement first, then the brush's.
        const Affine toScreen = brush.toScreen * PlacementOf(piece);
        for (const AssetRef<Sprite>& layer : piece.layers)
            list.AddSprite(*layer, toScreen, layer->DefaultTint() * brush.colour);
    }
}

void Scenery::SetPieces(std::vector<Piece> pieces) {
    _pieces = std::move(pieces);
    for (const Piece& piece : _pieces) {
        for (const AssetRef<Sprite>& layer : piece.layers)
            _bounds = _bounds.Including(PlacementOf(piece).Enclose(layer->Quad()));
    }
}

}  // namespace velmora
