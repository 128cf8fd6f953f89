/*
 * Pairs lights with settings, either read from the Light components below the entity or parsed
 * from a payload, and carries those settings to the scene. Clicks, container changes and collapsed
 * shifts alter the settings first, and RefreshLights then applies them, so a state set directly on
 * a light would be lost at the next refresh. Creation also starts a routine that waits for the
 * entity's renderer before it subscribes to mirroring, visibility, colour and container events.
 */
#include "map/effects/LightSub.h"

#include "characters/containers/ContainerSegment.h"
#include "characters/containers/ContainerSub.h"
#include "core/util/Log.h"
#include "core/util/MathUtility.h"
#include "core/util/RoutineAssistant.h"
#include "map/shifts/EnabledByShiftSub.h"

namespace velmora {

using namespace SerializationHelper;

void LightSub::Describe(Fields<LightSub>& fields) {
    fields.Add("_linkedColourGroups", &LightSub::_linkedColourGroups)
        .Add("_canBeStateSwitched", &LightSub::_canBeStateSwitched)
        .Add("_gameplayToggleable", &LightSub::_gameplayToggleable);
}

void LightSub::OnCreate() {
    GenerateSettings();
    RoutineAssistant::AssistRoutine(LinkToEntity());
}

void LightSub::GenerateSettings() {
    std::size_t position = 0;
    for (Light* light : GetComponentsBelow<Light>()) {
        // The position advances even for a light that is skipped below, so the lights after it
        // keep their own groups: if the second of three fails, the third still reads entry 2.
        const EColourGroupType group = LinkedGroupAt(position++);
        auto settings = TwoDLightSettings::Create(light->Kind());
        if (!settings) {
            Log::PostLog(ESeverity::Error, "Attempted to generate settings for light of unrecognized type {0} on {1}!",
                         static_cast<int>(light->Kind()), Object().Name());
            continue;
        }
        settings->CopyFrom(*light);
        _lights.push_back({std::move(settings), light, group});
    }
}

EColourGroupType LightSub::LinkedGroupAt(std::size_t position) const {
    return position < _linkedColourGroups.size() ? _linkedColourGroups[position] : EColourGroupType::Invalid;
}

std::string LightSub::Serialize(ESerializationType) {
    if (_lights.empty()) {
        Log::PostLog(ESeverity::Warning, "No Lights found, attempting to generate settings");
        GenerateSettings();
    }
    // The payload is one part of groups followed by a part for each light's settings. Two lights
    // give two groups, then two settings parts, which Deserialize splits into three parts.
    std::string groups;
    std::string settings;
    for (const OwnedLight& owned : _lights) {
        if (!groups.empty()) groups += VARIABLE_SEPARATOR;
        groups += SerializationHelper::Serialize(owned.linkedGroup);
        settings += CLASS_SEPARATOR + owned.settings->Serialize();
    }
    return groups + settings;
}

void LightSub::Deserialize(std::string_view data, ESerializationType serializationType) {
    if (serializationType == ESerializationType::Preview)
        return Log::PostLog(ESeverity::Info, "LightSub deserialize disabled due to serialization type");
    const TextParts parts = SplitClasses(data);
    // One part for the groups and at least one light are needed; with less, the groups and lights
    // held so far stay untouched.
    if (parts.size() < 2) return Log::PostLog(ESeverity::Warning, "Not enough data found when deserializing LightSub!");

    _linkedColourGroups.clear();
    for (const std::string_view group : SplitVariables(parts[0]))
        _linkedColourGroups.push_back(SerializationHelper::Deserialize<EColourGroupType>(group));

    for (std::size_t index = 1; index < parts.size(); ++index) {
        // A part that is empty or can't be read yields no light but still uses up its index, so
        // part 3 takes group 2 whether or not part 2 was usable.
        auto settings = parts[index].empty() ? nullptr : TwoDLightSettings::Deserialize(parts[index]);
        if (!settings) continue;
        Light* light = settings->CreateLight(&Object());
        _lights.push_back({std::move(settings), light, LinkedGroupAt(index - 1)});
    }
    // The renderer may not be linked yet, and the lights are then placed unmirrored until
    // LinkToEntity refreshes them again.
    RefreshLights();
}

Routine LightSub::LinkToEntity() {
    // By the next frame the entity has all its components.
    do {
        co_await NextFrame();
        _rendererTouchpoint = GetComponent<IRendererTouchpoint>();
    } while (!_rendererTouchpoint || !_rendererTouchpoint->IsDoneLoading());

    // Reached only once the renderer exists and has loaded, so its mirroring can be read from here
    // on.
    _rendererTouchpoint->AssignToMirrorEvent(this, &LightSub::RefreshLights);
    if (auto* visibility = GetComponent<EnabledByShiftSub>()) {
        visibility->OnEnabled.Subscribe(this, &LightSub::RefreshLights);
        visibility->OnDisabled.Subscribe(this, &LightSub::RefreshLights);
    }
    // Mirroring or hiding that happened before the subscriptions was not announced here, so the
    // present state is read once directly.
    RefreshLights();

    // A single light that follows a colour group is enough to stop clicks from switching the whole
    // set. ExecuteClick doesn't look at this flag and still works when called directly.
    if (std::ranges::any_of(_lights, &OwnedLight::FollowsColour)) {
        _gameplayToggleable = false;
        if (auto* colours = GetComponent<IIndividuallyRecolourable>())
            colours->AssignToRecolourEvent(this, &LightSub::OnRecoloured);
    }
    if (GetComponent<ContainerSub>()) co_await LinkToContainer();
}

Routine LightSub::LinkToContainer() {
    // From here on the container switches the lights, so clicks no longer do, and the flags are
    // cleared before the wait for its segments.
    _canBeStateSwitched = _gameplayToggleable = false;
    const Ref container = RequireComponent<ContainerSub>();
    while (container->Segments().empty()) co_await NextFrame();
    container->GetSegmentAtIndex(0)->OnContainerStateChanged.Subscribe(this, &LightSub::OnContainerStateChanged);
}

bool LightSub::IsALightEnabled() const {
    return std::ranges::any_of(_lights, [](const OwnedLight& owned) { return owned.settings->Enabled.Current(); });
}

void LightSub::OnClick() {
    if (_gameplayToggleable) ExecuteClick();
}

void LightSub::ExecuteClick() {
    // Each light is inverted by itself, so a set with one light on and one off ends up with the
    // two swapped, not with both alike.
    for (const OwnedLight& owned : _lights)
        owned.settings->Enabled.ChangeCurrentValue(!owned.settings->Enabled.Current());
    RefreshLights();
    OnLightToggled.Raise();
}

void LightSub::NoteBeforeTestPlay() {
    std::vector<ShiftableValue<bool>> states;
    for (const OwnedLight& owned : _lights) states.push_back(owned.settings->Enabled);
    _authorsStates.Note(std::move(states));
}

void LightSub::GiveBackAfterTestPlay() {
    _authorsStates.GiveBack([this](const std::vector<ShiftableValue<bool>>& states) {
        // States are matched to lights by index, and the shorter list sets the limit in case the
        // number of lights has changed since they were noted.
        for (std::size_t light = 0; light < std::min(states.size(), _lights.size()); ++light)
            _lights[light].settings->Enabled = states[light];
        RefreshLights();
    });
}

void LightSub::OnContainerStateChanged(EContainerState state) {
    if ((state == EContainerState::Closed) == IsALightEnabled()) return;
    for (const OwnedLight& owned : _lights)
        owned.settings->Enabled = {EShiftMode::Primary, !owned.settings->Enabled.Current()};
    RefreshLights();
    OnLightToggled.Raise();
}

void LightSub::OnRecoloured(EColourGroupType colourGroup, Colour colour) {
    for (const OwnedLight& owned : _lights) {
        if (!owned.FollowsColour() || owned.linkedGroup != colourGroup) continue;
        // RefreshLights applies no colour, so the tint is set on the light here, and the settings
        // are given the same colour so that they don't fall out of step with it.
        owned.settings->Colour = colour;
        owned.light->SetTint(colour);
    }
}

void LightSub::CollapseStates(EShiftMode keptMode) {
    for (const OwnedLight& owned : _lights) owned.settings->Enabled.RevertAllToDefault(keptMode);
    RefreshLights();
}

void LightSub::RefreshLights() {
    const auto* visibility = GetComponent<EnabledByShiftSub>();
    const bool isMirrored = _rendererTouchpoint && _rendererTouchpoint->GetIsFlipped();
    for (const auto& [settings, light, linkedGroup] : _lights) {
        // Starts from the stored position each time and never from the object's present one, so
        // repeated refreshes of a mirrored entity don't flip its lights back and forth. A stored
        // rotation of 30 is applied as -30 while mirrored.
        Vec2 position = settings->Position;
        if (isMirrored)
            position.x =
                MathUtility::ReflectValueAcrossPivot(_rendererTouchpoint->GetMirrorReferencePoint().x, position.x);

        SceneObject& object = light->Object();
        object.SetLocalPosition(position);
        object.SetLocalRotation(isMirrored ? -settings->Rotation : settings->Rotation);
        object.SetLocalScale({isMirrored ? -1 : 1, 1});
        // Visibility acts on the object and the on/off state on the light, so a hidden light keeps
        // its state for when it is shown again. An entity without an EnabledByShiftSub counts as
        // shown.
        object.SetActive(!visibility || visibility->IsShown());
        light->SetEnabled(settings->Enabled.Current());
    }
}

}  // namespace velmora
