#pragma once

#include "core/util/BuildProperties.h"
#include "engine/scene/Component.h"

// The same scenes serve every build. These components decide at creation whether their object belongs to this one.

namespace velmora {

/// Disables or destroys its object in the builds that a subclass excludes.
class DisableByBuild : public Component {
public:
    static void Describe(Fields<DisableByBuild>& fields);

private:
    virtual bool IsExcluded() const = 0;
    void OnCreate() final;

    bool _destroyObject = false;
};

class DisableByBuildConfig final : public DisableByBuild {
public:
    static void Describe(Fields<DisableByBuildConfig>& fields);

private:
    bool IsExcluded() const override { return _disableConfiguration == BUILD_CONFIG; }

    EBuildConfig _disableConfiguration{};
};

class DisableByBuildType final : public DisableByBuild {
public:
    static void Describe(Fields<DisableByBuildType>& fields);

private:
    bool IsExcluded() const override { return _disableConfiguration == BUILD_TYPE; }

    EBuildType _disableConfiguration{};
};

class DisableByBuildPlatform final : public DisableByBuild {
public:
    static void Describe(Fields<DisableByBuildPlatform>& fields);

private:
    bool IsExcluded() const override;

    bool _disableOnPC = false;
    bool _disableOnXbox = false;
    bool _disableOnSwitch = false;
    bool _disableOnPlaystation = false;
    bool _disableOnMobile = false;
    bool _disableOnWindows = false;
    bool _disableOnSteam = false;
    bool _disableOnSteamDeck = false;
    bool _disableOnGOG = false;
    bool _disableOnMac = false;
};

class DisableByGame final : public DisableByBuild {
public:
    static void Describe(Fields<DisableByGame>& fields);

private:
    bool IsExcluded() const override { return BUILD_GAME == EBuildGame::VLR2 ? _disableInVLR2 : _disableInVLR3; }

    bool _disableInVLR2 = false;
    bool _disableInVLR3 = false;
};

class EnableByBuildConfig final : public Component {
public:
    static void Describe(Fields<EnableByBuildConfig>& fields);

private:
    void OnCreate() override;

    EBuildConfig _enableConfiguration{};
};

/// Removes components, not their object.
class RemoveByBuildConfig final : public Component {
public:
    static void Describe(Fields<RemoveByBuildConfig>& fields);

private:
    void OnCreate() override;

    EBuildConfig _disableConfiguration{};
    std::vector<Ref<Component>> _behavioursToRemove;
};

/// Destroys its object until a date has come.
class DisableByDate final : public Component {
public:
    static void Describe(Fields<DisableByDate>& fields);

private:
    void OnCreate() override;

    int _yearLimit = 2024;
    int _monthLimit = 8;
    int _dayLimit = 15;
};

/// The scale that its object has on a handheld console. No build for one exists, so only `Scale` applies it.
class ScaleOnHandhelds final : public Component {
public:
    static void Describe(Fields<ScaleOnHandhelds>& fields);

    void Scale() { Object().SetLocalScale(_targetScale); }

private:
    Vec3 _targetScale{1, 1, 1};
};

}  // namespace velmora
