/*
 * Gets a running game to a wanted map state and finds things in it for a test. Loading, placing
 * and switching follow one pattern: start the change, step until the game reports it done, then
 * give a few more frames to what is set up afterwards. The lookups read the live scene and keep
 * nothing between calls, so their results are only as fresh as the last step. A state that cannot
 * be reached or a thing that is not found ends in an exception, which fails the run.
 */
#include "harness/Maps.h"

#include "characters/containers/ContainableSub.h"
#include "characters/containers/ContainerSegment.h"
#include "core/flow/LoadAssistant.h"
#include "core/flow/PlaymodeChanger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovableSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

/// Enough for a new entity to get its click shape, its place in the draw order and its shift.
constexpr int FRAMES_TO_SETTLE = 5;
constexpr float SECONDS_FOR_LIGHT_TO_CHANGE = 5;
/// The pointer shows the press on a button for that long before it looks like what it is over.
constexpr float SECONDS_FOR_A_CLICK_TO_FLASH = 0.25f;

AssetRef<Template> TemplateOf(std::string_view thing) {
    // The slash makes the name match whole parts of the key: "barrel" finds ".../barrel" but not
    // ".../oil-barrel". The first match in the catalogue wins, so an ambiguous name needs more of
    // its path.
    const std::string ending = fmt::format("/{}", thing);
    for (const AssetRef<EntityData>& entry : EntityDataCollection::Instance()->EntityData) {
        if (entry->LinkedTemplate && entry->LinkedTemplate->Key().ends_with(ending)) return entry->LinkedTemplate;
    }
    throw std::runtime_error(fmt::format("The catalogue has no \"{}\"", thing));
}

bool IsOn(const Entity& entity, Vec2 point) {
    std::array<Ref<Collider>, 32> hits;
    // Only the filled front of the buffer is searched, with all layers let through. Being among
    // the hits is enough; the entity need not be the front one.
    return std::ranges::any_of(std::span(hits).first(Physics::FindAt(point, hits, ~0u)),
                               [&](const Collider* hit) { return hit->GetComponentAbove<Entity>() == &entity; });
}

}  // namespace

void OpenEditor(Journey& game) {
    LoadAssistant::LoadSceneByType(ESceneType::Architect, true);
    game.WaitUntilLoaded();
    game.Step(FRAMES_TO_SETTLE);
}

void LoadMapText(Journey& game, std::string text, EGameState state) {
    // Without a `PlaymodeChanger` there is no editor scene to load into yet, which is what the
    // second argument tells the loader.
    LoadAssistant::LoadMap(LoadAssistant::MapContent{std::move(text)}, !PlaymodeChanger::Instance(), state);
    game.WaitUntilLoaded();
    game.Step(FRAMES_TO_SETTLE);
    game.StepUntil([] { return !Shift::IsShifting(); });
}

void SaveAndReload(Journey& game) {
    if (CurrentMapData::MapName().empty()) CurrentMapData::SetMapName("Reloaded");
    const std::string path = MapSerializer::GetFolderPath(false, {}, true);
    // With the old file gone, its existence after the key press proves that this very save wrote
    // it.
    std::filesystem::remove(path);
    game.player.Press(EKey::LeftCtrl, EKey::S);
    game.Step(FRAMES_TO_SETTLE);
    if (!std::filesystem::exists(path)) throw std::runtime_error(fmt::format("Ctrl+S did not write {}", path));
    LoadAssistant::LoadMap(path, false, EGameState::Architect);
    game.WaitUntilLoaded();
    game.Step(FRAMES_TO_SETTLE);
    game.StepUntil([] { return !Shift::IsShifting(); });
}

void SwitchTo(Journey& game, EGameState state) {
    // The button for the wanted state is only looked for from the other state, so a call that
    // changes nothing must end here.
    if (PlaymodeChanger::IsIn(state)) return;
    game.player.Click(state == EGameState::ArchitectPlaymode ? "Architect UI/Test Play"
                                                             : "Architect Play UI/Back To Editor");
    game.StepUntil([=] { return PlaymodeChanger::IsIn(state) && !Shift::IsShifting(); });
    game.Step(FRAMES_TO_SETTLE);
    game.StepSeconds(SECONDS_FOR_A_CLICK_TO_FLASH);
}

void ShowShift(Journey& game, EShiftMode mode) {
    // The mode alone is not enough to stop: while several shifts are edited together the loop goes
    // round again, even if the mode already matches. A map without shifts leaves at once.
    while (Shift::HasAnyShifts() && (Shift::Mode() != mode || Shift::IsMultiEdit())) {
        Shift::ShiftTo(mode, 0, 0);
        game.StepUntil([] { return !Shift::IsShifting(); });
        game.StepSeconds(SECONDS_FOR_LIGHT_TO_CHANGE);
    }
}

SceneObject* StartPlacing(std::string_view thing, Vec2 position) {
    SceneObject* const object = TemplateOf(thing)->Instantiate(Vec3(position, 0));
    // Instantiating a template does not pass through the editor's own placing, so the map's count
    // is raised by hand here.
    CurrentMapData::SetObjectCount(CurrentMapData::ObjectCount() + 1);
    object->GetComponent<MovableSub>()->SavedMove(position);
    return object;
}

Ref<Entity> Place(Journey& game, std::string_view thing, Vec2 position) {
    const Ref<SceneObject> object = StartPlacing(thing, position);
    game.StepUntil([&] { return object->GetComponent<IRendererTouchpoint>()->IsDoneLoading(); });
    game.Step(FRAMES_TO_SETTLE);
    return object->GetComponent<Entity>();
}

void MakeObjective(const Entity* entity, std::string hint) {
    ObjectiveSub& sub = *entity->RequireComponent<ObjectiveSub>();
    sub.SetLinkedObjective(
        Objectives::Instance().CreateObjectiveUnsafe(std::move(hint), sub.LinkedTouchpoint(), false));
}

std::vector<ContainerSegment*> SegmentsAround(const SceneObject& object) {
    std::vector<ContainerSegment*> segments;
    // Walks outwards and puts each find in front. For a ring in a box in a wardrobe the list is
    // first the box's segment, then the wardrobe's followed by the box's. It ends at the first
    // holder that lies in nothing during the current shift.
    for (const auto* held = object.GetComponent<ContainableSub>(); held && held->LinkedSegments().Current();) {
        segments.insert(segments.begin(), held->LinkedSegments().Current());
        held = segments.front()->GetComponentAbove<ContainableSub>();
    }
    return segments;
}

std::vector<Ref<Entity>> Entities() {
    const std::vector<Entity*> entities = Scene::FindComponents<Entity>(ESearch::IncludeInactive);
    return {entities.begin(), entities.end()};
}

std::string EntityRecords() {
    std::string records;
    for (const Ref<Entity>& entity : Entities()) records += entity->Serialize(ESerializationType::Map) + '\n';
    return records;
}

Ref<Entity> EntityAt(Vec2 position) {
    for (const Ref<Entity>& entity : Entities()) {
        // The tolerance absorbs rounding. Of two entities on the same spot, the first in the order
        // of `Entities` is returned.
        if (glm::distance(Vec2(entity->Position()), position) < 0.01f) return entity;
    }
    throw std::runtime_error(fmt::format("Nothing stands at {}, {}", position.x, position.y));
}

Vec2 ScreenPointOn(const Entity* entity) {
    constexpr int STEPS = 12;
    const Box bounds = entity->RequireComponent<IRendererTouchpoint>()->GetBounds();
    // In ever wider squares around the middle.
    for (int reach = 0; reach < STEPS; ++reach) {
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                // The offsets stay within 11/24 of the size, short of the edges: bounds 24 wide
                // are sampled one unit apart, up to 11 units from the middle.
                const Vec2 point = bounds.Centre() + bounds.Size() * Vec2(x, y) / (2.0f * STEPS);
                // The hit test works in world space, so the point may be off the screen or covered
                // by something else; the caller has to have the entity in view.
                if (IsOn(*entity, point)) return Camera::Main()->WorldToScreen(point);
            }
        }
    }
    throw std::runtime_error(fmt::format("{} cannot be clicked anywhere", entity->Object().Name()));
}

}  // namespace velmora
