#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace velmora {

inline namespace engine {
class Rect;
}

enum class ESelectionMode;

/// What the editor's clicks and drags are for.
enum class EArchitectClickMode { Invalid, Selection, Painting };

/// Turns the editor's clicks, drags and shortcuts into operations on the map. It stays enabled in play too, where it
/// still looks up what is under the pointer and keeps input off the map while a window is open.
class ArchitectInputController final : public Component {
public:
    static void Describe(Fields<ArchitectInputController>& fields);
    /// None in the main menu.
    static Ref<ArchitectInputController> Instance() { return _instance; }

    ArchitectInputController();

    void SetClickMode(EArchitectClickMode mode) { _clickMode = mode; }

private:
    void OnCreate() override { _instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void ListenToShortcuts();
    void ListenToPointer();
    void OnWindowOpened();
    void OnWindowClosed();
    void OnSave();
    void OnLoad();

    /// Paints if that is what clicks are for, and tells whether the click is left to the selection.
    bool RouteClick(std::string_view gesture);
    bool IsSelecting(std::string_view gesture) const;
    void PaintIfPainting(bool beginsStroke, bool endsStroke) const;
    void OnPointerClick(Vec2 position);
    void OnMultiSelectPointerClick(Vec2 position);
    void OnDeselectPointerClick();
    void SetSelectionMode(ESelectionMode mode, std::string_view message);
    void OnMiddleMouse(Vec2 position);

    void OnPointerHoldStart(Vec2 position);
    void OnPointerHold(Vec2 position);
    void OnPointerHoldStop(Vec2 position);
    void BeginAreaSelection();
    void SelectAreaUpTo(Vec2 position);
    bool IsRectangleShown() const;
    void HideRectangle();
    void UpdateSelectionRect();

    void UndoAssetPickerSelection();
    void DeselectOnUIClicked();
    Routine DeselectAllObjectsOnUIClicked();

    static inline Ref<ArchitectInputController> _instance;

    Ref<Rect> _selectionRectangle;
    AssetRef<Template> _saveWindowRef;
    AssetRef<Template> _loadWindowRef;
    bool _containFullBoundsForSelection = false;
    AssetRef<AudioClip> _multiSelectEnded;

    EArchitectClickMode _clickMode = EArchitectClickMode::Selection;
    ESelectionMode _selectionMode;
    Vec2 _startSelectionPos;
    Vec2 _prevEndSelectionPos;
    /// The gesture began over the interface.
    bool _disableAreaSelection = false;
    RoutineHandle _deselectRoutine;
};

}  // namespace velmora
