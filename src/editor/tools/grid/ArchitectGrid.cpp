/*
 * Maps world positions to lattice cells and back, and stores whether snapping is on. Snap goes
 * through GetGridPosition and GetWorldPosition, which subtract and add the same origin, and it
 * rounds whether or not snapping is on. The static calls work on the latest instance; without one
 * they log a warning and return a zero or false value. The column and row functions round to
 * multiples of an interval instead and ignore the parity settings.
 */
#include "editor/tools/grid/ArchitectGrid.h"

#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "core/util/Log.h"

namespace velmora {
namespace {

// Rounds to a cell first and then to a multiple of the interval. Rounding up always moves on by a whole interval, so
// that a line drawn beyond the view's edge stays beyond it even when the edge lies exactly on a line.
float RoundToStep(float value, float cell, ERoundMode mode, int stepInterval) {
    // With a cell of 1 and an interval of 2, 3.4 rounds down to 3 and then 2, and up to 4 and then
    // 6.
    int index = MathUtility::RoundedDivisionInt(value, cell, mode);
    if (stepInterval > 1) {
        // C++ gives -3 % 2 as -1. Without the absolute value, rounding down would move -3 up to -2
        // instead of down to -4.
        const int remainder = std::abs(index % stepInterval);
        index = mode == ERoundMode::Ceil ? index + stepInterval - remainder : index - remainder;
    }
    return static_cast<float>(index) * cell;
}

}  // namespace

void GridSettings::Describe(Fields<GridSettings>& fields) {
    fields.Add("CellAngle", &GridSettings::CellAngle)
        .Add("CellWidth", &GridSettings::CellWidth)
        .Add("UseObjectLocationAsCenter", &GridSettings::UseObjectLocationAsCenter)
        .Add("BlockOddGridLocations", &GridSettings::BlockOddGridLocations)
        .Add("BlockEvenGridLocations", &GridSettings::BlockEvenGridLocations);
}

void ArchitectGrid::Describe(Fields<ArchitectGrid>& fields) {
    fields.Add("_gridSettings", &ArchitectGrid::_gridSettings);
}

bool ArchitectGrid::IsSnappingEnabled() {
    return Exists("IsSnappingEnabled", "get is snapping enabled") && _instance->_snappingEnabled;
}

void ArchitectGrid::ToggleSnapping() {
    if (!Exists("ToggleSnapping", "toggle snapping")) return;
    const bool enabled = _instance->_snappingEnabled = !_instance->_snappingEnabled;
    // The choice is saved before the event, so a listener that reads the option finds the new
    // value.
    SaveData::SetBool(EToggleOptions::GridSnap, enabled);
    OnSnappingChanged.Raise(enabled);
}

Vec2 ArchitectGrid::Snap(Vec2 position) {
    return Exists("Snap", "snap") ? GetWorldPosition(GetGridPosition(position)) : Vec2();
}

Vec2i ArchitectGrid::GetGridPosition(Vec2 position) {
    return Exists("GetGridPosition", "get grid position") ? _instance->CellAt(position - _instance->Origin()) : Vec2i();
}

Vec2 ArchitectGrid::GetWorldPosition(Vec2i cell) {
    if (!Exists("GetWorldPosition", "get world position")) return {};
    return _instance->Origin() + Vec2(cell) * _instance->CellSize();
}

float ArchitectGrid::GetXPositionFor(float position, ERoundMode mode, int stepInterval) const {
    return Origin().x + RoundToStep(position - Origin().x, GetCellWidth(), mode, stepInterval);
}

float ArchitectGrid::GetYPositionFor(float position, ERoundMode mode, int stepInterval) const {
    return Origin().y + RoundToStep(position - Origin().y, GetCellHeight(), mode, stepInterval);
}

void ArchitectGrid::OnCreate() {
    if (_instance) {
        Log::PostLog(ESeverity::Warning, "Architect grid instance was already set on awake, replacing with new!");
        // The newest grid wins, and the older one goes with its whole object.
        _instance->Object().Destroy();
    }
    _instance = this;
    _snappingEnabled = SaveData::GetBool(EToggleOptions::GridSnap);
    // The height starts at 0 and CellAt divides by it, so this must run before any conversion. A
    // width of 1 at 30 degrees gives about 0.577.
    _gridSettings.CellHeight = _gridSettings.CellWidth * std::tan(glm::radians(_gridSettings.CellAngle));
}

bool ArchitectGrid::Exists(std::string_view operation, std::string_view purpose) {
    if (!_instance) {
        Log::PostLog(ESeverity::Warning,
                     "ArchitectGrid.{0} :: Architect grid instance did not exist when trying to {1}!", operation,
                     purpose);
    }
    return _instance;
}

Vec2 ArchitectGrid::Origin() const {
    return _gridSettings.UseObjectLocationAsCenter ? Vec2(Position()) : Vec2();
}

Vec2i ArchitectGrid::CellAt(Vec2 relative) const {
    if (_gridSettings.BlockOddGridLocations && _gridSettings.BlockEvenGridLocations && _snappingEnabled) {
        Log::PostLog(ESeverity::Warning,
                     "GetGridPosition_Internal::All grid locations are blocked but the grid is enabled");
        return relative;
    }
    Vec2i cell{MathUtility::RoundedDivisionInt(relative.x, GetCellWidth(), ERoundMode::Nearest),
               MathUtility::RoundedDivisionInt(relative.y, GetCellHeight(), ERoundMode::Nearest)};
    if (_gridSettings.BlockOddGridLocations) cell = NearestWithParity(cell, relative, true);
    if (_gridSettings.BlockEvenGridLocations) cell = NearestWithParity(cell, relative, false);
    return cell;
}

Vec2i ArchitectGrid::NearestWithParity(Vec2i cell, Vec2 relative, bool odd) const {
    // A cell that already has the wanted parity is kept.
    if (MathUtility::IsEven(cell.x + cell.y) != odd) return cell;
    const auto distanceTo = [&](Vec2i step) { return glm::distance(Vec2(cell + step) * CellSize(), relative); };
    // Each step changes one index by one and so flips the parity of the sum. With cells of 1 by
    // 0.577 and an even sum wanted, (1.2, 0.1) first gives (1, 0), and the closest neighbour is
    // (1, 1). On a tie the earlier step in the list wins.
    return cell + std::ranges::min({Vec2i(-1, 0), Vec2i(0, -1), Vec2i(0, 1), Vec2i(1, 0)}, {}, distanceTo);
}

}  // namespace velmora
