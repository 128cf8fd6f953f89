#pragma once

#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Image;
}

class AssetPicker;

/// Reacts to whether the catalogue's filter names one of some tags, or its search one of some words.
class FilterReaction : public Component {
public:
    static void Describe(Fields<FilterReaction>& fields);

protected:
    void OnCreate() override;

    virtual void React(bool matches) = 0;
    virtual void OnListeningStarted() {}
    virtual void OnListeningStopped() {}

    bool IsListening() const { return _isListening; }
    void ReactToActiveFilter();

    /// Reverses the reaction.
    bool _disableOnMatch = false;
    bool _ignoreSearchField = false;
    /// Whether it listens only during the next tutorial.
    bool _tutorialOnly = false;

private:
    void StartListening();
    void StopListening();
    void ReactToSearch();

    Ref<AssetPicker> _assetPicker;
    /// By their `HumanName`.
    std::vector<std::string> _tags;
    std::vector<std::string> _searchFields;
    bool _isListening = false;
};

/// Shows its object only while the filter matches, or with `_disableOnMatch` only while it does not.
class DisableBasedOnFilter final : public FilterReaction {
public:
    static void Describe(Fields<DisableBasedOnFilter>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    void React(bool matches) override;
    void OnListeningStarted() override { _shouldEnable = Object().IsActiveSelf(); }
    void OnListeningStopped() override;

    /// Whether it overrules others who show the object, and gives them their way when it stops listening.
    bool _overrideOnEnable = false;
    /// What those others last asked for.
    bool _shouldEnable = true;
    /// Whether the object is hidden, or on its way there, because of the filter.
    bool _isHiding = false;
    bool _isShowing = false;
};

/// Shows its object only while the filter names one of its tags.
class EnableBasedOnFilter final : public FilterReaction {
public:
    EnableBasedOnFilter() { _ignoreSearchField = true; }

private:
    void React(bool matches) override;
};

/// Pulses an image's colour while the filter matches.
class HighlightBasedOnFilter final : public FilterReaction {
public:
    static void Describe(Fields<HighlightBasedOnFilter>& fields);

    HighlightBasedOnFilter() { _tutorialOnly = true; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopPulse(); }

    void React(bool matches) override;
    void OnListeningStopped() override { StopPulse(); }
    Routine Pulse();
    void StopPulse();

    Ref<Image> _image;
    Colour _initialHighlightColour;
    Colour _initialColour;
    RoutineHandle _pulse;
};

}  // namespace velmora
