#pragma once

#include "engine/scene/Component.h"

// Small components with which content switches its own objects off or removes them.

namespace velmora {

class DisableInBuild final : public Component {
    void OnStart() override { Object().SetActive(false); }
};

class DisableOnCreation final : public Component {
    void OnCreate() override { Object().SetActive(false); }
};

class DelayedSelfDestruct final : public Component {
public:
    static void Describe(Fields<DelayedSelfDestruct>& fields);

private:
    void OnCreate() override;
    Routine DestroyAfterDelay();

    float _delay = 0;
};

class SelfDestructOnParticleComplete final : public Component {
    void OnFrame() override;
};

/// Marks a template as the model of a preset. It does nothing in the running game.
class TemplateToPreset final : public Component {
public:
    void CreatePreset() {}
    void SerializePreset(std::string_view) {}
};

}  // namespace velmora
