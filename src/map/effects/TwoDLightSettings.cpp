/*
 * Carries a light's settings between a live Light, these objects and saved text. Create chooses
 * the subclass by kind; the base class then handles the shared fields and calls the subclass's
 * private hooks for the rest. Fields are found by position alone, so the writing and reading
 * methods of a class must keep the same order.
 */
#include "map/effects/TwoDLightSettings.h"

#include "core/util/Log.h"
#include "map/effects/EffectDatabases.h"

namespace velmora {
namespace {

using SerializationHelper::Join;
using SerializationHelper::VARIABLE_SEPARATOR;

/// How many fields all kinds share.
constexpr std::size_t OWN = 6;
constexpr float FULL_TURN = 360;

}  // namespace

std::unique_ptr<TwoDLightSettings> TwoDLightSettings::Create(ELightKind kind) {
    std::unique_ptr<TwoDLightSettings> settings;
    if (kind == ELightKind::Freeform) settings = std::make_unique<TwoDFreeformLightSettings>();
    if (kind == ELightKind::Sprite) settings = std::make_unique<TwoDSpriteLightSettings>();
    if (kind == ELightKind::Point) settings = std::make_unique<TwoDSpotLightSettings>();
    // The member starts as Point, so the other kinds need this for Serialize to write the right
    // number and for CreateLight to find the right template.
    if (settings) settings->LightType = kind;
    return settings;
}

std::unique_ptr<TwoDLightSettings> TwoDLightSettings::Deserialize(std::string_view data) {
    const TextParts fields = SerializationHelper::SplitVariables(data);
    // The cast accepts any number. One that matches none of the kinds in Create ends as null here,
    // so callers must be ready for a null result.
    auto settings = Create(static_cast<ELightKind>(SerializationHelper::Deserialize<int>(fields[0])));
    if (!settings) {
        Log::PostLog(ESeverity::Error,
                     "TwoDLightSettings.Deserialize :: Attempted to deserialize light of unrecognized type!");
        return nullptr;
    }
    settings->ReadOwnFields(fields);
    SerializationHelper::Deserialize(settings->Colour, fields[1]);
    SerializationHelper::Deserialize(settings->Position, fields[2]);
    SerializationHelper::Deserialize(settings->Intensity, fields[3]);
    SerializationHelper::Deserialize(settings->Enabled, fields[4]);
    SerializationHelper::Deserialize(settings->Rotation, fields[5]);
    return settings;
}

// The kind stands at index 0, colour to rotation at 1 to 5, and the subclass's fields start at
// OWN, which is 6. A new shared field moves all of the latter and needs OWN raised with it.
std::string TwoDLightSettings::Serialize() const {
    return Join(VARIABLE_SEPARATOR, LightType, Colour, Position, Intensity, Enabled, Rotation, SerializeOwnFields());
}

void TwoDLightSettings::CopyFrom(const Light& light) {
    Colour = light.Tint();
    Position = light.Object().LocalPosition();
    Intensity = light.Intensity();
    // The light's present state is filed under Primary, whichever shift is current.
    Enabled = {EShiftMode::Primary, light.IsEnabled()};
    // Brings the angle into the range from 0 up to but not including 360: -90 becomes 270, and 360
    // becomes 0.
    Rotation = glm::mod(light.Object().LocalRotation(), FULL_TURN);
    CopyOwnFields(light);
}

Light* TwoDLightSettings::CreateLight(SceneObject* parent) const {
    const auto& source = LightDatabase::Instance()->GetObjectByID(LightType)->LinkedObject;
    auto* light = source->Instantiate(parent)->GetComponent<Light>();
    light->SetKind(LightType);
    light->SetTint(Colour);
    light->SetIntensity(Intensity);
    PerformSetup(*light);
    return light;
}

void TwoDFreeformLightSettings::PerformSetup(Light& light) const {
    light.SetFalloff(FalloffIntensity);
    light.SetFalloffSize(FalloffSize);
    // The saved points have a third component, which is dropped here and filled with 0 by
    // CopyOwnFields.
    light.SetShape({Shape.begin(), Shape.end()});
}

void TwoDFreeformLightSettings::CopyOwnFields(const Light& light) {
    FalloffIntensity = light.Falloff();
    FalloffSize = light.FalloffSize();
    // Copying into the same settings again replaces the outline instead of adding to it.
    Shape.clear();
    for (const Vec2& point : light.Shape()) Shape.emplace_back(point, 0);
}

std::string TwoDFreeformLightSettings::SerializeOwnFields() const {
    return Join(VARIABLE_SEPARATOR, FalloffIntensity, FalloffSize, Shape);
}

void TwoDFreeformLightSettings::ReadOwnFields(const TextParts& fields) {
    SerializationHelper::Deserialize(FalloffIntensity, fields[OWN]);
    SerializationHelper::Deserialize(FalloffSize, fields[OWN + 1]);
    SerializationHelper::Deserialize(Shape, fields[OWN + 2]);
}

void TwoDSpriteLightSettings::CopyOwnFields(const Light& light) {
    if (light.CurrentSprite()) SpriteReference = velmora::SpriteReference::FromKey(light.CurrentSprite()->Key());
}

// Writes one field or two, depending on whether a sub-object is named, and ReadOwnFields tells the
// cases apart by the number of fields.
std::string TwoDSpriteLightSettings::SerializeOwnFields() const {
    if (SpriteReference.SubObjectName.empty()) return SpriteReference.SavedAtlas();
    return Join(VARIABLE_SEPARATOR, SpriteReference.SavedAtlas(), SpriteReference.SavedSprite());
}

void TwoDSpriteLightSettings::ReadOwnFields(const TextParts& fields) {
    // With 7 fields index 7 does not exist and the sprite's part is read as empty; with 8 it is
    // taken from there.
    SpriteReference = velmora::SpriteReference::FromSaved(fields[OWN], fields.size() > OWN + 1 ? fields[OWN + 1] : "");
}

void TwoDSpotLightSettings::PerformSetup(Light& light) const {
    light.SetFalloff(FalloffIntensity);
    light.SetRadii(Radius);
    light.SetAngles(SpotAngle);
}

void TwoDSpotLightSettings::CopyOwnFields(const Light& light) {
    FalloffIntensity = light.Falloff();
    Radius = light.Radii();
    SpotAngle = light.Angles();
}

std::string TwoDSpotLightSettings::SerializeOwnFields() const {
    return Join(VARIABLE_SEPARATOR, FalloffIntensity, Radius, SpotAngle);
}

void TwoDSpotLightSettings::ReadOwnFields(const TextParts& fields) {
    SerializationHelper::Deserialize(FalloffIntensity, fields[OWN]);
    SerializationHelper::Deserialize(Radius, fields[OWN + 1]);
    SerializationHelper::Deserialize(SpotAngle, fields[OWN + 2]);
}

}  // namespace velmora
