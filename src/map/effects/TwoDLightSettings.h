#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/light/Light.h"
#include "map/rendering/SpriteReference.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {

/// What is saved of one of an entity's lights, as it is on the unmirrored entity.
class TwoDLightSettings {
public:
    virtual ~TwoDLightSettings() = default;

    /// Null for a kind that cannot be saved.
    static std::unique_ptr<TwoDLightSettings> Create(ELightKind kind);
    static std::unique_ptr<TwoDLightSettings> Deserialize(std::string_view data);
    std::string Serialize() const;

    /// Takes the settings of a light that stands directly below its entity.
    void CopyFrom(const Light& light);
    /// Makes the light from its kind's template. Placing it and switching it is left to the caller.
    Light* CreateLight(SceneObject* parent) const;

    engine::Colour Colour;
    Vec2 Position{0, 0};
    float Intensity = 1;
    ELightKind LightType = ELightKind::Point;
    ShiftableValue<bool> Enabled;
    float Rotation = 0;

private:
    virtual void PerformSetup(Light& light) const = 0;
    virtual void CopyOwnFields(const Light& light) = 0;
    virtual std::string SerializeOwnFields() const = 0;
    virtual void ReadOwnFields(const TextParts& fields) = 0;
};

class TwoDFreeformLightSettings final : public TwoDLightSettings {
public:
    float FalloffIntensity = 0.5f;
    float FalloffSize = 0.5f;
    std::vector<Vec3> Shape;

private:
    void PerformSetup(Light& light) const override;
    void CopyOwnFields(const Light& light) override;
    std::string SerializeOwnFields() const override;
    void ReadOwnFields(const TextParts& fields) override;
};

class TwoDSpriteLightSettings final : public TwoDLightSettings {
public:
    velmora::SpriteReference SpriteReference;

private:
    void PerformSetup(Light& light) const override { light.SetSprite(SpriteReference.Find()); }
    void CopyOwnFields(const Light& light) override;
    std::string SerializeOwnFields() const override;
    void ReadOwnFields(const TextParts& fields) override;
};

class TwoDSpotLightSettings final : public TwoDLightSettings {
public:
    float FalloffIntensity = 0.5f;
    // Inner and outer.
    Vec2 Radius{0, 0};
    Vec2 SpotAngle{0, 0};

private:
    void PerformSetup(Light& light) const override;
    void CopyOwnFields(const Light& light) override;
    std::string SerializeOwnFields() const override;
    void ReadOwnFields(const TextParts& fields) override;
};

}  // namespace velmora
