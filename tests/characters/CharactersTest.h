/*
 * Gives the character tests short ways to fetch a component, move or click things in a running
 * journey, and read back container states and records. The helpers that move, click or read a
 * record also step the game, so a test can check the outcome as soon as they return.
 */
#pragma once

#include "characters/containers/ContainableSub.h"
#include "characters/containers/ContainerSpriteSub.h"
#include "characters/containers/ContainerSub.h"
#include "editor/EditorSupport.h"
#include "engine/assets/Assets.h"
#include "harness/Waiting.h"
#include "map/MapTest.h"
#include "map/movement/MovableSub.h"

namespace velmora {

inline constexpr ESerializationType MAP = ESerializationType::Map;

template <class T>
T& Get(const Entity* entity) {
    return *entity->RequireComponent<T>();
}

inline Colour Named(std::string_view colour) {
    return Assets::NamedColour(colour).value();
}

inline bool IsInSight(const Entity* entity) {
    return entity->Object().IsActive();
}

// Uses the saved kind of move, as an edit does, and steps two frames so that what answers the move
// has run.
inline void MoveTo(Journey& game, const Entity* entity, Vec2 position) {
    Get<MovableSub>(entity).SavedMove(position);
    game.Step(2);
}

/// Places a thing with the move by which a container takes it in.
inline Ref<Entity> Drop(Journey& game, std::string_view thing, Vec2 position) {
    const Ref<Entity> entity = Place(game, thing, position);
    MoveTo(game, entity, position);
    return entity;
}

inline void ClickAt(Journey& game, Vec2 world) {
    game.player.Click(Editor::OnScreen(world));
    game.StepSeconds(0.5f);
}

// One state for each segment, in the order of `Segments()`, so three doors may give {Closed,
// Closed, Open}.
inline std::vector<EContainerState> StatesOf(const Entity* container) {
    std::vector<EContainerState> states;
    for (const ContainerSegment* segment : Get<ContainerSub>(container).Segments()) states.push_back(segment->State());
    return states;
}

/// Reads a record, and gives nothing if it is dropped.
inline Ref<Entity> ReadRecord(Journey& game, std::string record) {
    Ref<Entity> read;
    Finish(game, Entity::DeserializeEntity(std::move(record), MAP, [&](Entity* entity) { read = entity; }));
    game.Step(6);
    return read;
}

}  // namespace velmora
