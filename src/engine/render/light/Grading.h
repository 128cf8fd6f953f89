#pragma once

#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// A mood that is laid over the lit world.
class GradingProfile final : public Asset {
public:
    static void Describe(Fields<GradingProfile>& fields);

    Colour multiply = Colour::WHITE;
    Colour add = Colour::BLACK;
    /// The light in the corners of the view; its alpha is the strength.
    Colour vignette = Colour::CLEAR;
    /// The strength of all but global lights, since a lamp that is right at night would glare by day.
    float lamps = 1;
};

/// Applies a profile, or none, to what lit cameras see. Of several, the one that was enabled last counts.
class Grading final : public Component {
public:
    static void Describe(Fields<Grading>& fields);

    const AssetRef<GradingProfile>& Profile() const { return _profile; }
    void SetProfile(AssetRef<GradingProfile> profile) { _profile = std::move(profile); }

private:
    void OnEnable() override;
    void OnDisable() override;

    AssetRef<GradingProfile> _profile;
};

}  // namespace velmora::inline engine
