/*
 * Decides, as components are created, whether objects or components stay in this build. The
 * subclasses of `DisableByBuild` only answer `IsExcluded`, and the shared `OnCreate` acts on the
 * answer. The other toggles compare a field with a build constant or today's date and act by
 * themselves. Each `Describe` ties the serialized names to the fields that these checks read.
 */
#include "core/toggles/BuildToggles.h"

#include "core/util/SceneObjectExtension.h"
#include "engine/platform/Calendar.h"

namespace velmora {

// Subclasses reach this through `Inherit`, which is how `_destroyObject` becomes settable on each
// of them.
void DisableByBuild::Describe(Fields<DisableByBuild>& fields) {
    fields.Add("_destroyObject", &DisableByBuild::_destroyObject);
}

void DisableByBuild::OnCreate() {
    if (!IsExcluded()) return;
    // Disabling goes through the extension, so a component on the object may hide it in its own
    // way. Destroying is direct and passes by any `IDestroyOverride`.
    _destroyObject ? Object().Destroy() : SceneObjectExtension::Disable(&Object());
}

void DisableByBuildConfig::Describe(Fields<DisableByBuildConfig>& fields) {
    fields.Inherit<DisableByBuild>().Add("_disableConfiguration", &DisableByBuildConfig::_disableConfiguration);
}

void DisableByBuildType::Describe(Fields<DisableByBuildType>& fields) {
    fields.Inherit<DisableByBuild>().Add("_disableConfiguration", &DisableByBuildType::_disableConfiguration);
}

void DisableByBuildPlatform::Describe(Fields<DisableByBuildPlatform>& fields) {
    fields.Inherit<DisableByBuild>()
        .Add("_disableOnPC", &DisableByBuildPlatform::_disableOnPC)
        .Add("_disableOnXbox", &DisableByBuildPlatform::_disableOnXbox)
        .Add("_disableOnSwitch", &DisableByBuildPlatform::_disableOnSwitch)
        .Add("_disableOnPlaystation", &DisableByBuildPlatform::_disableOnPlaystation)
        .Add("_disableOnMobile", &DisableByBuildPlatform::_disableOnMobile)
        .Add("_disableOnWindows", &DisableByBuildPlatform::_disableOnWindows)
        .Add("_disableOnSteam", &DisableByBuildPlatform::_disableOnSteam)
        .Add("_disableOnSteamDeck", &DisableByBuildPlatform::_disableOnSteamDeck)
        .Add("_disableOnGOG", &DisableByBuildPlatform::_disableOnGOG)
        .Add("_disableOnMac", &DisableByBuildPlatform::_disableOnMac);
}

// Only the flag of the platform compiled in counts. With `BUILD_PLATFORM` at `Mobile`, an object
// with just `_disableOnPC` set stays.
bool DisableByBuildPlatform::IsExcluded() const {
    switch (BUILD_PLATFORM) {
        case EBuildPlatform::PC: return _disableOnPC;
        case EBuildPlatform::Xbox: return _disableOnXbox;
        case EBuildPlatform::Switch: return _disableOnSwitch;
        case EBuildPlatform::Playstation: return _disableOnPlaystation;
        case EBuildPlatform::Mobile: return _disableOnMobile;
        case EBuildPlatform::Windows: return _disableOnWindows;
        case EBuildPlatform::Steam: return _disableOnSteam;
        case EBuildPlatform::SteamDeck: return _disableOnSteamDeck;
        case EBuildPlatform::GOG: return _disableOnGOG;
        case EBuildPlatform::Mac: return _disableOnMac;
    }
    // Reached only by a value that has no case above; a new platform needs its own case, or it
    // excludes nothing.
    return false;
}

void DisableByGame::Describe(Fields<DisableByGame>& fields) {
    fields.Inherit<DisableByBuild>()
        .Add("_disableInVLR2", &DisableByGame::_disableInVLR2)
        .Add("_disableInVLR3", &DisableByGame::_disableInVLR3);
}

void EnableByBuildConfig::Describe(Fields<EnableByBuildConfig>& fields) {
    fields.Add("_enableConfiguration", &EnableByBuildConfig::_enableConfiguration);
}

void EnableByBuildConfig::OnCreate() {
    // A mismatch leaves the object in whatever state it had, so this never hides anything.
    if (_enableConfiguration == BUILD_CONFIG) SceneObjectExtension::Enable(&Object());
}

void RemoveByBuildConfig::Describe(Fields<RemoveByBuildConfig>& fields) {
    fields.Add("_disableConfiguration", &RemoveByBuildConfig::_disableConfiguration)
        .Add("_behavioursToRemove", &RemoveByBuildConfig::_behavioursToRemove);
}

void RemoveByBuildConfig::OnCreate() {
    if (_disableConfiguration != BUILD_CONFIG) return;
    for (Component* behaviour : _behavioursToRemove) {
        // Empty entries in the list are skipped.
        if (behaviour) behaviour->DestroyComponent();
    }
}

void DisableByDate::Describe(Fields<DisableByDate>& fields) {
    fields.Add("_yearLimit", &DisableByDate::_yearLimit)
        .Add("_monthLimit", &DisableByDate::_monthLimit)
        .Add("_dayLimit", &DisableByDate::_dayLimit);
}

void DisableByDate::OnCreate() {
    // The comparison is strict, so the limit day itself counts as arrived. With 2024, 8 and 15,
    // the object is destroyed on 14 August and kept on 15 August, by the local date.
    const bool isEarly = LocalDateOf(CurrentDateTime()) < std::chrono::year(_yearLimit) / _monthLimit / _dayLimit;
    // From that day on, the object is switched on even if it was saved as inactive.
    isEarly ? Object().Destroy() : Object().SetActive(true);
}

void ScaleOnHandhelds::Describe(Fields<ScaleOnHandhelds>& fields) {
    fields.Add("_targetScale", &ScaleOnHandhelds::_targetScale).Operation("Scale", &ScaleOnHandhelds::Scale);
}

}  // namespace velmora
