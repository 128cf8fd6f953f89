#pragma once

#include <array>
#include <span>
#include <vector>

#include "editor/tools/selection/Selectable.h"
#include "engine/base/OrderedMap.h"
#include "engine/physics/Collider.h"

namespace velmora {

/// What the selection rectangle does to the objects that it reaches.
enum class ESelectionMode {
    Invalid,
    /// Selects them for as long as it holds them.
    Contained,
    Adding,
    Removing
};

/// Knows what lies under the pointer, also in play, and which objects are selected in the editor.
class ArchitectSelector {
public:
    using Hits = std::span<const Ref<Collider>>;
    using Selection = OrderedSet<Ref<Selectable>>;
    using ArchitectSelectorEvent = Event<Selectable*>;
    using ArchitectHoverEvent = Event<Hits>;

    static constexpr int MAX_SELECTABLE_OBJECTS = 4000;
    static constexpr float DEFAULT_CLICK_RADIUS = 0.125f;

    static ArchitectSelector& Instance();
    /// In world units, and so larger when zoomed out.
    static float CLICK_RADIUS();

    /// In the order of selection, with soft and locked members. An object leaves it when it is destroyed.
    static const Selection& AllSelectedObjects() { return Instance()._selectedObjects; }
    /// The members that are switched on and selected in their own right.
    static std::vector<Selectable*> ActiveSelectedObjects();
    static std::vector<Selectable*> LockedObjects();
    static std::vector<Selectable*> UnlockedObjects();
    static bool IsLocked();
    /// That component of every member that has one.
    template <class T>
    static std::vector<T*> SelectedComponents() {
        std::vector<T*> found;
        for (const Ref<Selectable>& member : AllSelectedObjects()) {
            if (T* component = member->GetComponent<T>()) found.push_back(component);
        }
        return found;
    }

    /// Looks up what lies at a point of the world. The operations of the next paragraph work on what it found.
    void CheckOverlapObject(Vec2 point);
    Hits ClickHits() const { return Hits(_clickHits).first(_clickHitCount); }
    int ClickHitCount() const { return _clickHitCount; }

    static bool IsAnyObjectAtMouse() { return Instance()._clickHitCount > 0; }
    /// With `clickThrough`, each click goes one further down a stack; without, a selected object keeps the selection.
    static void SelectObjectAt(Vec2 position, bool deselect, bool clickThrough);
    static void DeselectObjectOnMouse();

    /// Selects the hindmost object there, and nothing else.
    static void SelectObjectAtExclusive(Vec2 position);
    static bool IsASelectedObjectAtPositon(Vec2 position);
    static bool OpenContainerAt(Vec2 position);
    /// One step of the selection rectangle, whose far corner has moved from `previousEnd` to `end`.
    static void SelectObjectsInArea(Vec2 start, Vec2 end, Vec2 previousEnd, ESelectionMode mode,
                                    bool testContainFullBounds);

    /// Adds the object, and softly whatever it holds.
    static void SelectObject(SceneObject* object);
    /// Selects these in place of all others, without what they hold.
    static void SelectObjects(const std::vector<SceneObject*>& objects);
    static void DeselectObject(SceneObject* object);
    static void DeselectAllObjects(bool clearLocks = false);

    /// After its state and tint have changed.
    static inline ArchitectSelectorEvent OnObjectSelected;
    /// While it is still a tinted member.
    static inline ArchitectSelectorEvent OnObjectDeselected;
    /// Carries nothing.
    static inline ArchitectSelectorEvent OnAllObjectsDeselected;
    /// The number of objects under the pointer has changed, and is not zero.
    static inline ArchitectHoverEvent OnObjectHoverStart;
    static inline ArchitectHoverEvent OnObjectHoverEnd;

    /// Keeps objects silent while the selection rectangle sweeps over them.
    static inline bool StartedDrag = false;
    /// Above 0, it scales the reach of a click in play.
    float ClickRadiusModifier = -1;

private:
    friend class AreaSelection;
    friend class Selectable;

    using HitBuffer = std::array<Ref<Collider>, MAX_SELECTABLE_OBJECTS>;

    ArchitectSelector();

    int FindUnderPointer(Vec2 point);
    Hits FindAround(Vec2 position, std::uint32_t layers);
    /// The foremost behind all that is selected, or else the foremost of all.
    static Selectable* NextInStack(const std::vector<Selectable*>& stack);

    bool IsHeldByLockedMember(const Selectable& selectable) const;
    /// A locked member is always selected, so it would shield the point at its feet, and never be dragged alone. False
    /// if the object is neither such a member nor held by one.
    bool SelectWithinLock(Selectable& foremost, bool deselect, bool clickThrough);
    bool AddSelectedObject(Selectable* selectable, bool soft = false);
    void AddWithContents(Selectable* selectable, bool previouslySelected = false);
    void RemoveSelectedObject(Selectable* selectable, bool clearLocks);

    HitBuffer _clickHits;
    int _clickHitCount = 0;
    /// For every other query, so that none disturbs the hits under the pointer.
    HitBuffer _selectionHits;
    Selection _selectedObjects;
    /// The few members that have a lock at all, so that asking for an active one does not walk the whole selection.
    Selection _lockableObjects;
};

}  // namespace velmora
