#pragma once

#include <vector>

#include "engine/gui/layout/Rect.h"

namespace velmora {

struct HorizontalBoxEntry {
    Ref<Rect> RectTransform;
    /// Shifts this entry alone.
    float HorizontalOffset = 0;
    bool IsActive = true;
};

/// A row that places its registered rectangles at the end of a frame in which they changed. Inactive entries are
/// parked aside and stay alive, which is cheaper than switching hundreds of them off and on.
class CustomHorizontalBox final : public Component {
public:
    using OnRegenerateEvent = Event<>;

    static void Describe(Fields<CustomHorizontalBox>& fields);

    /// Gives the entry's index.
    int Register(SceneObject* transform, float horizontalOffset, bool startActive);
    /// Gives the index that it had, or -1.
    int Deregister(const SceneObject* transform);
    int GetIndexFor(const SceneObject* transform) const;
    void SetActivationForIndex(int index, bool active);
    /// As of the last pass.
    int GetActiveEntryCount() const { return _activeEntryCount; }
    void MarkForRegenerate();

    OnRegenerateEvent OnRegenerate;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine RegenerateAtEndOfFrame();
    void Regenerate();

    /// Its width is taken off the row's.
    Ref<Rect> _widthReference;
    Vec2 _defaultStartingPosition;
    Vec2 _defaultHiddenPosition;
    float _visibleSpacing = 10;
    float _hiddenSpacing = 110;

    std::vector<HorizontalBoxEntry> _entries;
    RoutineHandle _regenerateRoutine;
    bool _isPassDue = false;
    int _activeEntryCount = 0;
};

}  // namespace velmora
