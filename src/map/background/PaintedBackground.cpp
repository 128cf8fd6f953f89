/*
 * Holds the ground of a map as values per shift and converts them to and from the text in the
 * map's header. The values are the source and the tilemaps only mirror their current shift, so a
 * change of the values shows only after a regenerate call. Loading runs from the text through Read
 * into the values and then through RegenerateAll to the screen.
 */
#include "map/background/PaintedBackground.h"

#include <optional>

#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "play/camera/CameraBackgroundGenerator.h"
#include "play/camera/CameraController.h"

namespace velmora {

using namespace SerializationHelper;

void PaintedBackground::Describe(Fields<PaintedBackground>& fields) {
    fields.Add("_tileRuleset", &PaintedBackground::_tileRuleset)
        .Add("_defaultBackgroundColour", &PaintedBackground::_defaultBackgroundColour)
        .Add("_tilemaps", &PaintedBackground::_tilemaps)
        .Add("_tilemapGrid", &PaintedBackground::_tilemapGrid);
}

// The reset comes first, since it creates the cell container of each layer that the other methods
// index. Without a serializer the default ground stays until someone calls Deserialize.
void PaintedBackground::OnCreate() {
    Reset();
    ShowBackgroundColour();
    if (const auto maps = MapSerializer::Instance())
        maps->OnEntitiesLoaded.Subscribe(this, &PaintedBackground::OnMapLoaded);
}

void PaintedBackground::OnMapLoaded() {
    if (!Deserialize(CurrentMapData::Instance().BackgroundData)) MapSerializer::ReportDamage();
}

// Writes the background colour, SUB_START and then the layers with SUB_END between them. A layer
// without paint still gets its separator, so that the position in the text tells the layer. A cell
// is its position, IDENTIFIER_SEPARATOR, its colours and CLASS_SEPARATOR.
std::string PaintedBackground::Serialize() const {
    std::string text = _shiftedBackgroudColour.Serialize() + SUB_START;
    // Cells that follow each other are mostly painted alike, and copying a colour's text costs far less than writing
    // it.
    const ShiftableValue<Colour>* previous = nullptr;
    // An offset into the text, not a pointer, because the text moves in memory as it grows.
    std::size_t previousStart = 0;
    std::size_t previousLength = 0;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (layer > 0) text += SUB_END;
        for (const auto& [cell, colours] : _shiftedTileValues[layer]) {
            Append(text, cell);
            text += IDENTIFIER_SEPARATOR;
            if (previous && previous->IsIdenticalTo(colours)) {
                // Three cells in a row with the same colours are written once and copied twice.
                // The run also carries on from one layer to the next.
                text.append(text, previousStart, previousLength);
            } else {
                previous = &colours;
                previousStart = text.size();
                colours.AppendTo(text);
                previousLength = text.size() - previousStart;
            }
            text += CLASS_SEPARATOR;
        }
    }
    return text;
}

// The first reset lets empty text stand for the default ground. The second throws away the cells
// that were read before the error, so a damaged text never leaves half a painting. The tiles are
// redrawn in both cases.
bool PaintedBackground::Deserialize(std::string_view data) {
    bool isIntact = true;
    Reset();
    try {
        Read(data);
    } catch (const ParseError&) {
        Reset();
        isIntact = false;
    }
    RegenerateAll();
    return isIntact;
}

// Makes exactly one container per tilemap. Serialize and RegenerateAll index the containers up to
// LayerCount without a check and rely on this.
void PaintedBackground::Reset() {
    _shiftedBackgroudColour = {EShiftMode::Primary, _defaultBackgroundColour};
    _shiftedTileValues.assign(_tilemaps.size(), {});
}

void PaintedBackground::Read(std::string_view data) {
    // Only a SUB_START ahead of the first SUB_END closes a background colour. When there is none,
    // find gives npos, the comparison fails and the default colour from Reset remains.
    if (const std::size_t start = data.find(SUB_START); start < data.find(SUB_END)) {
        SerializationHelper::Deserialize(_shiftedBackgroudColour, data.substr(0, start));
        data.remove_prefix(start + 1);
    }
    const TextParts layers = Split(data, SUB_END);
    // Cells that follow each other are mostly painted alike, as the writer knows, and comparing a colour's text costs
    // far less than reading it.
    std::optional<std::string_view> previousText;
    ShiftableValue<Colour> previous;
    // Layers in the text beyond the scene's tilemaps are dropped, and tilemaps beyond those in the
    // text stay empty.
    for (std::size_t layer = 0; layer < std::min(layers.size(), _tilemaps.size()); ++layer) {
        if (layers[layer].size() < 2) continue;
        const TextParts pieces = SplitClasses(layers[layer]);
        _shiftedTileValues[layer].Reserve(pieces.size());
        for (const std::string_view piece : pieces) {
            if (piece.empty()) continue;
            // A cell and its colours, cut in place: a painted map has thousands.
            const std::size_t separator = piece.find(IDENTIFIER_SEPARATOR);
            if (separator == std::string_view::npos) throw ParseError("A painted cell has no colours");
            const Vec2i cell = SerializationHelper::Deserialize<Vec2i>(piece.substr(0, separator));
            const std::string_view colours = piece.substr(separator + 1);
            // Whatever follows a second separator is ignored. Without one, find gives npos and
            // substr takes all the rest.
            const std::string_view text = colours.substr(0, colours.find(IDENTIFIER_SEPARATOR));
            // An empty optional differs from every text, so the first cell is always parsed. The
            // views point into the data, which outlives this loop.
            if (text != previousText) {
                previous = ShiftableValue<Colour>::Deserialize(text);
                previousText = text;
            }
            _shiftedTileValues[layer].Set(cell, previous);
        }
    }
}

// A layer out of range throws, a negative one included, as it turns into a huge index.
Colour PaintedBackground::ColourAt(int layer, Vec2i cell) const {
    const auto* colours = _shiftedTileValues.at(layer).Find(cell);
    return colours ? colours->Current() : Colour::CLEAR;
}

void PaintedBackground::ShowTile(int layer, Vec2i cell, const Colour& colour) const {
    if (colour == Colour::CLEAR) return _tilemaps.at(layer)->RemoveTile(cell);
    _tilemaps.at(layer)->SetTile(cell, _tileRuleset, colour);
}

void PaintedBackground::RegenerateAll() const {
    ShowBackgroundColour();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        _tilemaps[layer]->ReplaceTiles(_shiftedTileValues[layer], _tileRuleset,
                                       [](const ShiftableValue<Colour>& colours) { return colours.Current(); });
    }
}

// Does nothing while there is no camera background.
void PaintedBackground::ShowBackgroundColour() const {
    if (const auto background = CameraController::CameraBackground())
        background->ChangeColour(_shiftedBackgroudColour.Current());
}

}  // namespace velmora
