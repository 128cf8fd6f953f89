#pragma once

#include "core/util/MathUtility.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The shape of the lattice.
struct GridSettings {
    static void Describe(Fields<GridSettings>& fields);

    /// The slope of the diamonds' edges, in degrees.
    float CellAngle = 30;
    float CellWidth = 1;
    /// Follows from the two above.
    float CellHeight = 0;
    bool UseObjectLocationAsCenter = false;
    /// Despite its name, allows only the cells whose indices have an odd sum.
    bool BlockOddGridLocations = false;
    /// Allows only those with an even sum, which are the centres of the drawn diamonds.
    bool BlockEvenGridLocations = false;
};

/// Converts between the world and the cells of the editor's lattice, and keeps the player's choice to snap to it.
class ArchitectGrid final : public Component {
public:
    static void Describe(Fields<ArchitectGrid>& fields);
    static Ref<ArchitectGrid> Instance() { return _instance; }

    static bool IsSnappingEnabled();
    static void ToggleSnapping();
    static Vec2 Snap(Vec2 position);
    /// Leaves the position alone while snapping is off.
    static Vec2 SnapIfEnabled(Vec2 position) { return IsSnappingEnabled() ? Snap(position) : position; }
    static Vec2i GetGridPosition(Vec2 position);
    static Vec2 GetWorldPosition(Vec2i cell);

    float GetCellWidth() const { return _gridSettings.CellWidth; }
    float GetCellHeight() const { return _gridSettings.CellHeight; }
    Vec2 CellSize() const { return {GetCellWidth(), GetCellHeight()}; }
    // The nearby column and row whose indices are multiples of the interval. Rounding up moves on by a whole interval
    // from one that already is.
    float GetXPositionFor(float position, ERoundMode mode, int stepInterval) const;
    float GetYPositionFor(float position, ERoundMode mode, int stepInterval) const;

    static inline Event<bool> OnSnappingChanged;

private:
    void OnCreate() override;

    static bool Exists(std::string_view operation, std::string_view purpose);
    Vec2 Origin() const;
    Vec2i CellAt(Vec2 relative) const;
    Vec2i NearestWithParity(Vec2i cell, Vec2 relative, bool odd) const;

    static inline Ref<ArchitectGrid> _instance;

    GridSettings _gridSettings;
    bool _snappingEnabled = true;
};

}  // namespace velmora
