/*
 * Lists the fields of a catalogue entry for loading and starts the spawning of its template
 * without waiting for the result.
 */
#include "map/catalogue/EntityData.h"

#include "core/util/RoutineAssistant.h"

namespace velmora {

void EntityData::Describe(Fields<EntityData>& fields) {
    fields.Add("LinkedTemplate", &EntityData::LinkedTemplate)
        .Add("Sprites", &EntityData::Sprites)
        .Add("SpriteOffsets", &EntityData::SpriteOffsets)
        .Add("SpriteColours", &EntityData::SpriteColours)
        .Add("EntityName", &EntityData::EntityName)
        .Add("LinkedPresets", &EntityData::LinkedPresets)
        .Add("Tags", &EntityData::Tags)
        .Add("IsRecolourable", &EntityData::IsRecolourable);
}

void EntityData::SpawnEntity() const {
    // The template is a parameter by value, so the coroutine keeps its own copy. A capture would
    // die with the lambda when this method returns.
    const auto spawn = [](AssetRef<Template> source) -> Routine { co_await Spawn(source); };
    RoutineAssistant::AssistRoutine(spawn(LinkedTemplate));
}

}  // namespace velmora
