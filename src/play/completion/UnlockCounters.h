#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Button;
class Text;
}  // namespace engine

/// Keeps a next-map button locked, and shows the count so far, until the next level is unlocked.
class ObjectiveCounter final : public Component {
public:
    static void Describe(Fields<ObjectiveCounter>& fields);

private:
    void OnCreate() override;

    /// Takes the finds that are about to be counted.
    void Update(int found) const;

    Ref<Text> _objectsToFind;
    Ref<SceneObject> _lock;
    Ref<Button> _button;
};

/// Shows the era's finds against those that the next level needs. It is hidden where that level asks for something
/// else.
class ObjectivesFoundCount final : public Component {
public:
    static void Describe(Fields<ObjectivesFoundCount>& fields);

private:
    void OnCreate() override;

    void Update(int found) const;

    Ref<Text> _objectivesFoundText;
};

}  // namespace velmora
