#pragma once

#include <string>
#include <vector>

#include "engine/render/tiles/TileGrid.h"
#include "engine/render/tiles/Tilemap.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {

/// The ground behind a map: a background colour and layers of painted cells, all per shift. It reads itself from the
/// header of every map that is loaded.
class PaintedBackground : public Component {
public:
    static void Describe(Fields<PaintedBackground>& fields);

    std::string Serialize() const;
    /// Replaces everything. Text that cannot be read gives false and counts as the empty text.
    bool Deserialize(std::string_view data);
    void Clear() { Deserialize({}); }

    int LayerCount() const { return static_cast<int>(_tilemaps.size()); }

protected:
    using Cells = OrderedMap<Vec2i, ShiftableValue<Colour>>;

    void OnCreate() override;

    /// Clear for a cell without paint.
    Colour ColourAt(int layer, Vec2i cell) const;
    /// An empty colour removes the tile.
    void ShowTile(int layer, Vec2i cell, const Colour& colour) const;
    void RegenerateTile(int layer, Vec2i cell) const { ShowTile(layer, cell, ColourAt(layer, cell)); }
    void RegenerateAll() const;
    void ShowBackgroundColour() const;

    Ref<TileGrid> _tilemapGrid;
    ShiftableValue<Colour> _shiftedBackgroudColour;
    /// By layer.
    std::vector<Cells> _shiftedTileValues;

private:
    void OnMapLoaded();
    void Reset();
    void Read(std::string_view data);

    AssetRef<RuleTile> _tileRuleset;
    Colour _defaultBackgroundColour;
    std::vector<Ref<Tilemap>> _tilemaps;
};

/// Shows a loaded map's ground in a scene that has no painter.
class BackgroundPainterSelect final : public PaintedBackground {
public:
    static Ref<BackgroundPainterSelect> Instance() { return _instance; }

private:
    void OnStart() override { _instance = this; }

    static inline Ref<BackgroundPainterSelect> _instance;
};

}  // namespace velmora
