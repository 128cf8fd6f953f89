#pragma once

#include <gmock/gmock.h>

#include "engine/gui/graphics/Text.h"
#include "engine/scene/Scene.h"
#include "harness/Maps.h"
#include "harness/Screen.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

inline constexpr std::string_view PLAIN_HEADER = "Harbour;1;1;;0;0;0\n";

inline std::string RecordOf(const Entity* entity, ESerializationType type = ESerializationType::Map) {
    return entity->Serialize(type);
}

/// Counts how often an event is raised.
class Tally final : public Tracked {
public:
    template <class... Args>
    explicit Tally(Event<Args...>& event) {
        event.Subscribe(this, [this] { ++count; });
    }

    int count = 0;
};

/// Waits for the one pop-up, checks what it says and presses the button with that text.
inline void ExpectPopUp(Journey& game, std::string_view messageTerm, std::string_view button = "OK") {
    game.StepSeconds(1);
    const std::vector<UIPopUp*> popUps = Scene::FindComponents<UIPopUp>();
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps.front()->Message()->Value(), Term(std::string(messageTerm)).Translation());
    AnswerPopUp(game, button);
    game.StepSeconds(1);
}

}  // namespace velmora
