#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace velmora {

class IListenToClick;
class InputManager;

/// Turns a click or a tap on the map into a click on exactly one placed object.
class PlayerInteract final : public Component {
public:
    using Hits = std::span<const Ref<Collider>>;

    /// Of two objects under the pointer the higher one is clicked, whichever is in front.
    enum class EPriorityLevel { Invalid, Low, Normal, High };

    static constexpr std::string_view PRIORITY_YIELDING_TAG_0 = "Windows";
    static constexpr std::string_view PRIORITY_YIELDING_TAG_1 = "Doors";
    static constexpr std::string_view PRIORITY_YIELDING_TAG_2 = "Add-ons";

    static void Describe(Fields<PlayerInteract>& fields);

    /// The click listeners of the one object that a click on these hits is meant for.
    static std::vector<IListenToClick*> FindFrontMostHitPrioritized(Hits hits, bool executeClick);
    /// Those of the object and of all above it, nearest first.
    static std::vector<IListenToClick*> ListenersFrom(const SceneObject* object);

private:
    void OnCreate() override;

    void OnTouchTap(Vec2 position);
    void OnPointerClick(Vec2 position);
    void OnArchitectClick(Vec2 position);

    /// In the editor, for each unit of camera size.
    float _clickRadius = 0.01f;
    std::array<Ref<Collider>, 5> _clickHits;
    Ref<InputManager> _inputManager;
};

}  // namespace velmora
