/*
 * Turns a plan into a map by spawning an object for each item and then changing those objects in
 * passes, one kind of change at a time. `_objects` runs parallel to the plan's items, so one
 * index, such as a `parent`, serves for both, and an entry is empty once Weed has removed its
 * object. Frames run after a pass, so that the next one finds its results settled. What goes wrong
 * for one item within ForEachItem is noted in `_problems` and ends only that step for that item,
 * while a failure to paint, spawn or name a shift leaves Build altogether.
 */
#include "composer/Composer.h"

#include "characters/animation/AnimationSub.h"
#include "characters/containers/ContainableSub.h"
#include "characters/containers/ContainerSegment.h"
#include "characters/containers/ContainerSub.h"
#include "characters/skin/SkinSub.h"
#include "characters/structures/StructureDatabases.h"
#include "characters/structures/StructureSub.h"
#include "core/storage/SerializationHelper.h"
#include "engine/animation/MotionClip.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/tiles/TileGrid.h"
#include "harness/Maps.h"
#include "harness/Waiting.h"
#include "map/background/BackgroundPainter.h"
#include "map/catalogue/EntityData.h"
#include "map/files/CurrentMapData.h"
#include "map/movement/MovableSub.h"
#include "map/movement/PathSub.h"
#include "map/movement/TargetingSlots.h"
#include "map/rendering/PredefinedColours.h"
#include "map/shifts/DistributeShifts.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

constexpr int FRAMES_TO_SETTLE = 10;
/// By this much a thing's pivot is lower than that of what it stands on.
constexpr float IN_FRONT = 0.01f;

AssetRef<PredefinedColour> ColourNamed(std::string_view name) {
    return Assets::Require<PredefinedColour>(fmt::format("Colours#{}", name));
}

// Tints count from 0 and the groups from Primary, so tint 0 is Primary and tint 1 the group
// declared after it.
EColourGroupType GroupOfTint(std::size_t tint) {
    return static_cast<EColourGroupType>(static_cast<std::size_t>(EColourGroupType::Primary) + tint);
}

EShiftType ShiftNamed(std::string_view name) {
    for (const Enumerator& type : Enumerators<EShiftType>()) {
        if (type.name == name) return static_cast<EShiftType>(type.value);
    }
    throw std::runtime_error(fmt::format("There is no shift \"{}\"", name));
}

// For use within a step, where the exception of Fail is caught by ForEachItem and becomes a
// problem that names the item.
template <class T>
T& Needed(const Plan::Item& item, SceneObject& object) {
    T* component = object.GetComponent<T>();
    if (!component) item.Fail(fmt::format("it has no {}", TypeName<T>()));
    return *component;
}

/// From "Hat_Fedora:red:cream".
ColouredAttachment PartNamed(std::string_view text) {
    const TextParts words = SerializationHelper::Split(text, ':');
    ColouredAttachment part{Assets::Require<AttachmentReference>(fmt::format("characters/wardrobe#{}", words[0])), {}};
    // Starts from the slot's own colours, so that groups for which the text names none keep them.
    // In "Hat_Fedora:red:cream", word 1 sets tint 0 to red and word 2 sets tint 1 to cream.
    part.LoadedColour = part.LoadedAttachment->Slot->BaseColours;
    for (std::size_t word = 1; word < words.size(); ++word) {
        part.LoadedColour.Set(GroupOfTint(word - 1), ColourNamed(words[word])->Value());
    }
    return part;
}

}  // namespace

// To be called once for each Composer, since Spawn appends to `_objects`, whose indices must match
// those of the plan's items.
std::vector<std::string> Composer::Build() {
    CurrentMapData::SetMapName(_plan.name);
    PaintGround();
    Spawn();
    Weed();
    // Each step goes over the whole plan before the next begins. Parts are chosen before Recolour
    // goes through the building's parts, and Pose has flipped a thing and set its pivot before
    // Stow puts it down.
    for (const Step step : {&Composer::ChooseParts, &Composer::Recolour, &Composer::Dress, &Composer::Pose,
                            &Composer::Stow, &Composer::FitAddons, &Composer::LayPath}) {
        ForEachItem(step);
    }
    AddShifts();
    // Last, because whether something else looks the same can only be asked once the looks are
    // final.
    ForEachItem(&Composer::Hide);
    return _problems;
}

void Composer::ForEachItem(Step step) {
    for (std::size_t index = 0; index < _objects.size(); ++index) {
        // Weeded out, so there is nothing left to change.
        if (!_objects[index]) continue;
        try {
            (this->*step)(_plan.items[index], *_objects[index]);
        } catch (const std::runtime_error& problem) {
            _problems.emplace_back(problem.what());
        }
    }
    _game.Step(FRAMES_TO_SETTLE);
}

void Composer::PaintGround() const {
    BackgroundPainter& painter = *BackgroundPainter::Instance();
    painter.SetCurrentlyVisitedTilemap(-1);
    painter.SetCurrentlySelectedColour(ColourNamed(_plan.background));
    // Selecting gives no result here, so the colour is read back to learn whether the painter took
    // it. Nothing has been spawned yet when this throws.
    if (painter.GetCurrentBackgroundColour() != ColourNamed(_plan.background)) {
        throw std::runtime_error(fmt::format("The painter has no \"{}\"", _plan.background));
    }

    const TileGrid& grid = *painter.RequireComponent<TileGrid>();
    for (const Plan::Patch& patch : _plan.patches) {
        const Box bounds = patch.Bounds();
        // The corners are picked for a grid that lies diagonally, whose x grows to the upper right
        // and whose y grows to the upper left. The least x is then at the lower left corner of the
        // bounds and the least y at the lower right one. The cells between `first` and `last`
        // reach beyond the patch, so each centre is tested as well.
        const Vec2i first(grid.WorldToCell(bounds.min).x, grid.WorldToCell({bounds.max.x, bounds.min.y}).y);
        const Vec2i last(grid.WorldToCell(bounds.max).x, grid.WorldToCell({bounds.min.x, bounds.max.y}).y);
        const Colour colour = ColourNamed(patch.colour)->Value();
        for (Vec2i cell = first; cell.x <= last.x; ++cell.x) {
            for (cell.y = first.y; cell.y <= last.y; ++cell.y) {
                if (patch.Contains(grid.CellCentre(cell)))
                    painter.OverrideTile(patch.layer, cell, colour, Shift::Mode());
            }
        }
    }
}

void Composer::Spawn() {
    for (const Plan::Item& item : _plan.items) {
        try {
            _objects.emplace_back(StartPlacing(item.thing, item.position));
        } catch (const std::runtime_error& problem) {
            // Thrown on with the item's source and place, and not collected: an item without an
            // entry in `_objects` would shift the indices of those after it.
            item.Fail(problem.what());
        }
    }
    _game.Step(FRAMES_TO_SETTLE);
}

// Relies on the order of the items: the reader puts scattered ones last, so `containers` is
// complete when the first of them is tested, and a parent's fate is settled before its children
// are reached.
void Composer::Weed() {
    const auto boundsOf = [](const SceneObject& object) {
        return object.GetComponent<IRendererTouchpoint>()->GetBounds();
    };
    std::vector<Box> containers;
    for (std::size_t index = 0; index < _objects.size(); ++index) {
        const Plan::Item& item = _plan.items[index];
        Ref<SceneObject>& object = _objects[index];
        if (!item.isScattered) {
            if (object->GetComponent<ContainerSub>()) containers.push_back(boundsOf(*object));
            continue;
        }
        const Box bounds = boundsOf(*object);
        const auto isCovered = [&](const Box& container) {
            // Only what has its position above the container's lower edge counts as covered. A
            // tuft in front of that edge may overlap the container and stays.
            return item.position.y > container.min.y && container.Overlaps(bounds);
        };
        // What stands on something shares its fate, whatever it overlaps itself. Later steps reach
        // for the parent's object without a check, so no child may outlast its parent.
        if (item.parent ? static_cast<bool>(_objects[*item.parent]) : std::ranges::none_of(containers, isCovered))
            continue;
        object->Destroy();
        object = {};
    }
    _game.Step(FRAMES_TO_SETTLE);
}

// With a single shift, Restrict does not run and the option "only" has no effect.
void Composer::AddShifts() {
    Shift::SetShiftType(ShiftNamed(_plan.shifts.at(0)));
    if (_plan.shifts.size() > 1) {
        Shift::AddShiftMode(ShiftNamed(_plan.shifts[1]));
        // Primary comes last, so that it is the shift on show when Hide runs.
        for (const EShiftMode mode : {EShiftMode::Secondary, EShiftMode::Primary}) {
            ShowShift(_game, mode);
            ForEachItem(&Composer::Restrict);
        }
    }
    // The first track belongs to the first shift mode, the second to the second. More tracks than
    // modes make `at` throw.
    for (std::size_t index = 0; index < _plan.music.size(); ++index) {
        CurrentMapData::UpdateMusic(Shift::ShiftModes().at(index),
                                    Assets::Require<AudioClip>("audio/music/" + _plan.music[index]));
    }
}

void Composer::ChooseParts(const Plan::Item& item, SceneObject& object) {
    auto* building = object.GetComponent<StructureSub>();
    if (!building) return;
    const auto variants = StructureBaseDataDatabase::Instance()->GetObjectByID(building->BaseID());
    for (const auto& [type, elements] : variants->Objects) {
        // "inside" is tested first, so a type that equals both its inner and its floor version
        // follows that option.
        const bool isInside = type == StructureBaseData::GetInnerVersionOf(type);
        const bool isFloor = type == StructureBaseData::GetFloorVersionOf(type);
        const int index = static_cast<int>(item.Number(isInside  ? "inside"
                                                       : isFloor ? "floor"
                                                                 : "outside")
                                               .value_or(1)) -
                          1;
        // Plans count from 1, and 1 is also the default. "outside=3" gives index 2, while
        // "outside=1" or no option gives 0 and leaves the part with which the building was
        // spawned.
        if (index == 0) continue;
        Finish(_game, building->SetPartForType(type, elements->GetObjectByID(index), index));
    }
}

// Only once the furniture is indoors, or a window would attach itself to a wardrobe that stands before its wall.
void Composer::FitAddons(const Plan::Item& item, SceneObject& object) {
    auto* building = object.GetComponent<StructureSub>();
    if (!building) return;
    using enum EStructureAddonCategory;
    for (const auto& [option, category] : {std::pair("windows", Windows), {"doors", Doors}, {"chimneys", Chimneys}}) {
        // Here an absent option differs from 1: without it nothing is fitted, while "windows=1"
        // fits the addon at index 0.
        if (!item.Number(option)) continue;
        const int index = static_cast<int>(*item.Number(option)) - 1;
        const auto addons = AddonCollectionGroupDatabase::Instance()->CollectionFor(building->BaseID(), category);
        if (!addons || !addons->GetObjectByID(index)) item.Fail(fmt::format("it has no such {}", option));
        Finish(_game, building->SetAddonForCategory(category, addons->GetObjectByID(index), index));
    }
}

void Composer::Recolour(const Plan::Item& item, SceneObject& object) {
    const std::vector<std::string> tints = item.List("tint");
    for (std::size_t tint = 0; tint < tints.size(); ++tint) {
        // An empty entry skips a group, so that in "tint=,red" only the second group becomes red.
        if (tints[tint].empty()) continue;
        const Colour colour = ColourNamed(tints[tint])->Value();
        // A building takes the tint in the same group of all its parts. Anything else takes it in
        // the colour group at that place in its own list, and tints beyond the end of that list
        // are ignored.
        if (const auto* building = object.GetComponent<StructureSub>()) {
            for (const auto& [type, part] : building->PartSettings())
                building->UpdateColour(colour, type, GroupOfTint(tint));
        } else if (auto& look = Needed<IIndividuallyRecolourable>(item, object); tint < look.GetColourGroups().size()) {
            look.SetColourFor(look.GetColourGroups()[tint], colour);
        }
    }
}

void Composer::Dress(const Plan::Item& item, SceneObject& object) {
    for (const std::string& name : item.List("wears")) {
        // Lets a choice such as "wears=Hat_Fedora|nothing" leave the head bare.
        if (name == "nothing") continue;
        SkinSub& skin = Needed<SkinSub>(item, object);
        // Fetched anew for each name, so that the parts put on before are kept. A slot holds one
        // part: a new one replaces what is worn there, and of two names for the same slot the
        // later wins.
        std::vector<ColouredAttachment> outfit = skin.GetAttachments();
        const ColouredAttachment part = PartNamed(name);
        const auto worn = std::ranges::find(outfit, part.LoadedAttachment->Slot,
                                            [](const ColouredAttachment& each) { return each.LoadedAttachment->Slot; });
        (worn == outfit.end() ? outfit.emplace_back() : *worn) = part;
        skin.ChangeAttachments(std::move(outfit));
    }
    if (const std::string* idle = item.options.Find("idle")) {
        AnimationSub& animation = Needed<AnimationSub>(item, object);
        const std::string key = fmt::format("{}#{}", animation.SkeletonDataAsset()->Key(), *idle);
        animation.ChangeAnimation(EAnimationType::Idle, Assets::Require<MotionClip>(key));
    }
    if (item.options.Contains("back")) Needed<SkinSub>(item, object).Mirror();
}

// Sets how far the pivot is moved from its own place, which decides what is drawn in front.
// "lift=0.5" moves it down by 0.5. Without "lift" or "in", a thing on anything but a building is
// moved just below the pivot of what carries it. Parents precede their children in the plan, so
// the parent has been through this step already.
void Composer::Pose(const Plan::Item& item, SceneObject& object) {
    if (item.isFlipped) Needed<IRendererTouchpoint>(item, object).Flip();
    TargetingSlots& slots = Needed<TargetingSlots>(item, object);
    float offset = -item.Number("lift").value_or(0);
    if (item.parent && !IsOnBuilding(item) && !item.options.Contains("in") && !item.options.Contains("lift")) {
        const SceneObject& below = *_objects[*item.parent];
        const float front =
            std::min(below.Position().y, below.GetComponent<TargetingSlots>()->GetPivotWorldLocation().y);
        // Of several things on one table, the later are in front.
        const auto earlier =
            std::count_if(_plan.items.data(), &item, [&](const auto& other) { return other.parent == item.parent; });
        // With the front at 2.00, two earlier siblings and an own pivot at 2.50, the pivot has to
        // come to 1.97, so the offset is -0.53. A pivot that is low enough already would give a
        // positive offset, which is cut to 0. Counting from the start of the plan requires that
        // `item` is the element of `_plan.items` and not a copy.
        offset = std::min(0.0f, front - IN_FRONT * (1 + earlier) - slots.GetPivotWorldLocation().y);
    }
    if (offset != 0) slots.SetOverride(offset);
}

bool Composer::IsOnBuilding(const Plan::Item& item) const {
    return item.parent && _objects[*item.parent]->GetComponent<StructureSub>();
}

const Plan::Item* Composer::StowedItemOf(const Plan::Item& item) const {
    // Climbs from parent to parent. For a cup on a table that has the option "in", the table is
    // the answer, and the table's parent is the container.
    if (!item.parent) return nullptr;
    return item.options.Contains("in") ? &item : StowedItemOf(_plan.items[*item.parent]);
}

void Composer::Stow(const Plan::Item& item, SceneObject& object) {
    const Plan::Item* stowed = StowedItemOf(item);
    if (!stowed) {
        // Put down anew on the finished building, so that it vanishes with the roof that it stands on.
        if (IsOnBuilding(item)) Needed<MovableSub>(item, object).SavedMove(item.position);
        return;
    }
    ContainerSub& container = Needed<ContainerSub>(_plan.items[*stowed->parent], *_objects[*stowed->parent]);
    // Passed on as it is, so segments count from 0, unlike parts and addons.
    ContainerSegment* segment = container.GetSegmentAtIndex(static_cast<int>(*stowed->Number("in")));
    if (!segment) item.Fail("its container has no such segment");

    // The container may itself lie within others, whose segments have to be open as well for
    // something to be put down inside.
    std::vector<ContainerSegment*> around = SegmentsAround(container.Object());
    around.push_back(segment);
    for (ContainerSegment* each : around) each->ForceToState(EContainerState::Open);
    _game.Step(2);
    Needed<MovableSub>(item, object).SavedMove(item.position);
    const bool isInside = Needed<ContainableSub>(item, object).LinkedSegments().Current() == segment;
    // Closed before the failure is reported, so that a misplaced thing doesn't leave the
    // containers open for the items after it.
    for (const ContainerSegment* each : around) each->Container()->CloseCompletely();
    if (!isInside) item.Fail("it is not on the open part of that segment");
}

void Composer::LayPath(const Plan::Item& item, SceneObject& object) {
    const std::vector<std::string> stops = item.List("walk");
    if (stops.empty()) return;
    PathSub& path = Needed<PathSub>(item, object);
    path.Looping = item.options.Contains("loop");
    path.AddPoint(item.position);
    for (const std::string& stop : stops) {
        const TextParts numbers = SerializationHelper::Split(stop, ':');
        const Vec2 offset(SerializationHelper::Deserialize<float>(numbers[0]),
                          SerializationHelper::Deserialize<float>(numbers[1]));
        // Each stop is measured from the item and not from the stop before. An item at 5,3 in a
        // mirrored scene with "walk=2:0,2:1" goes from 5,3 to 3,3 and on to 3,4. Its own "flip"
        // does not turn the path, since only the scene's direction counts.
        path.AddPoint(item.position + offset * Vec2(item.direction, 1));
    }
    for (const auto& point : path.GetPath()) point->SetWaitTime(item.Number("rest").value_or(0));
}

void Composer::Restrict(const Plan::Item& item, SceneObject& object) {
    const std::optional<float> only = item.Number("only");
    // Runs once for each shift on show. With "only=1", nothing happens while the first mode is
    // shown, and the item is disabled while the other one is.
    if (!only || Shift::ShiftModes().at(static_cast<std::size_t>(*only) - 1) == Shift::Mode()) return;
    Needed<DistributeShifts>(item, object).DistributeDisabledIn(Shift::Mode());
}

void Composer::Hide(const Plan::Item& item, SceneObject& object) {
    const std::string* hint = item.options.Find("hint");
    if (!hint) return;
    // Asked before the item becomes an objective itself. It is made one even if the answer is no,
    // so that the map is complete and the clash is merely reported.
    const bool isUnique = Objectives::Instance().CanBecomeObjective(&Needed<IRendererTouchpoint>(item, object));
    MakeObjective(object.GetComponent<Entity>(), *hint);
    if (!isUnique) item.Fail("something else looks the same");
}

}  // namespace velmora
