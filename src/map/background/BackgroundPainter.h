#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "map/background/PaintedBackground.h"
#include "map/rendering/PredefinedColours.h"

namespace velmora {

class ArchitectInputController;
class PaintAction;

/// Paints the ground with a square brush that is previewed under the pointer. A click or a stroke is one undo step.
class BackgroundPainter final : public PaintedBackground {
public:
    using OnBackgroundPainterActivationEvent = Event<>;
    using BackgroundPainterEvent = Event<int>;
    using CloseBackgroundPainterEvent = Event<>;

    /// In place of a palette index.
    static constexpr int ERASER = -1;

    static void Describe(Fields<BackgroundPainter>& fields);
    static Ref<BackgroundPainter> Instance() { return _instance; }
    /// Only tells the listeners, who close the window.
    static void OnCloseButtonPressed();

    BackgroundPainter();
    ~BackgroundPainter() override;

    void OpenBackgroundPainter();
    bool IsBackgroundPainterOpen() const;
    void CloseBackgroundPainter();

    /// Whether the preview follows the pointer and clicks paint.
    bool Activated() const { return _activated; }
    void Activate();
    void Deactivate();
    void Toggle() { _activated ? Deactivate() : Activate(); }

    /// The layer that is painted. A negative one is the background colour.
    int CurrentlyVisitedTilemap() const { return _currentlyVisitedTilemap; }
    void SetCurrentlyVisitedTilemap(int index);
    int CurrentBrushSize() const { return _currentBrushSize; }
    void SetBrushSize(int size) { _currentBrushSize = size; }

    const std::vector<AssetRef<PredefinedColour>>& GetPredefinedColours() const;
    int CurrentlySelectedColour() const { return _currentlySelectedColour; }
    void SetCurrentlySelectedColour(int index);
    /// No colour selects the eraser.
    void SetCurrentlySelectedColour(const AssetRef<PredefinedColour>& colour);
    /// The eraser gives the first of the palette.
    AssetRef<PredefinedColour> GetCurrentSelectedColour() const;
    AssetRef<PredefinedColour> GetCurrentBackgroundColour() const;
    void CycleColour();

    /// Of the colour that is seen at a point of the world; -1 when the palette lacks it.
    int GetColourIndexAt(Vec2 location) const;
    AssetRef<PredefinedColour> GetColourAt(Vec2 location) const { return EntryAt(GetColourIndexAt(location)); }

    void StartPreview() { RegeneratePreviewedTile(); }
    void StopPreview();
    /// Paints the previewed cells, and may begin and end a stroke.
    void ConfirmPreview(bool initiateNewAction, bool endCurrentAction);

    // For undo and redo.
    void OverrideTile(int tilemapIndex, Vec2i tile, Colour colour, EShiftMode mode);
    void ClearTile(int tilemapIndex, Vec2i tile, EShiftMode mode);

    OnBackgroundPainterActivationEvent OnBackgroundPainterStart;
    OnBackgroundPainterActivationEvent OnBackgroundPainterEnd;
    BackgroundPainterEvent OnVisitedTilemapChanged;
    BackgroundPainterEvent OnSelectedColourChanged;
    CloseBackgroundPainterEvent OnCloseBackgroundPainter;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine LoadPalette();
    Routine OpenWindow();
    AssetRef<PredefinedColour> EntryAt(int index) const;
    int IndexOf(const Colour& colour) const;
    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    /// Empty for the eraser.
    Colour BrushColour() const;

    void RegeneratePreviewedTile();
    void CreateCurrentPreview() const;

    void EndStroke();

    void Shifted();
    void CollapseShifts();

    static inline Ref<BackgroundPainter> _instance;

    std::string _predefinedColourGroupAddressableKey = "BackgroundPainterColours";
    Ref<SceneObject> _paintWindowParent;
    AssetRef<Template> _paintingWindow;
    Ref<ArchitectInputController> _inputController;

    bool _activated = false;
    int _currentlySelectedColour = 0;
    int _currentlyVisitedTilemap = 0;
    int _currentBrushSize = 1;
    AssetRef<GroupedPredefinedColours> _groupedColours;
    std::vector<Vec2i> _previewedTiles;
    /// Kept from frame to frame only for its storage.
    std::vector<Vec2i> _brushCells;
    std::unique_ptr<PaintAction> _currentPaintAction;
};

}  // namespace velmora
