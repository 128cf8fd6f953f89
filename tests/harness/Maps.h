#pragma once

#include "core/flow/GameState.h"
#include "harness/Journey.h"
#include "map/entities/Entity.h"
#include "map/shifts/ShiftEnums.h"

// Short cuts to a map with things on it, for tests that are about something else.

namespace velmora {

class ContainerSegment;

/// Enters the editor with an empty map.
void OpenEditor(Journey& game);
/// Loads a map as if it had been downloaded, entering the editor's scene first if need be. `MapSerializer::MapText`
/// gives the text of the open map.
void LoadMapText(Journey& game, std::string text, EGameState state = EGameState::Architect);
/// Saves the open map with Ctrl+S, under "Reloaded" if it has no name, and loads that file from the disk again.
void SaveAndReload(Journey& game);
/// Changes between editing and test play with the button of the top bar, and waits for the shift that comes with it.
void SwitchTo(Journey& game, EGameState state);

/// Shows that shift alone, without a transition.
void ShowShift(Journey& game, EShiftMode mode);

/// Puts a catalogue entry, named by the end of its template's key ("barrel", "victorian/gas-lamp"), at a point of the
/// world, and waits until it can be clicked. It is not selected, and there is no undo step.
Ref<Entity> Place(Journey& game, std::string_view thing, Vec2 position = {});
/// The same without the wait, for placing many.
SceneObject* StartPlacing(std::string_view thing, Vec2 position);
void MakeObjective(const Entity* entity, std::string hint);

/// What it lies in during this shift, from the outermost segment inwards.
std::vector<ContainerSegment*> SegmentsAround(const SceneObject& object);

/// In the order in which they would be saved.
std::vector<Ref<Entity>> Entities();
/// Their records as the scene holds them, a line each: during a play, what the player sees, which no save writes.
std::string EntityRecords();
/// The entity that stands there. Throws if there is none.
Ref<Entity> EntityAt(Vec2 position);
/// A point of the screen that is on the entity's click shape. Throws if it has none.
Vec2 ScreenPointOn(const Entity* entity);

}  // namespace velmora
