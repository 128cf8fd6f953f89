#pragma once

#include "map/rendering/IIndividuallyRecolourable.h"
#include "map/rendering/PredefinedColours.h"
#include "ui/decorations/WindUpAndDown.h"

namespace velmora {

class ColourOptionContent;

/// Ties the picker beside it to one colour group of an object: the group pulses towards the swatch under the pointer,
/// and the picker follows the group's real colour. It is enabled only while it pulses.
class ColourPreviewSprite final : public WindUpAndDown {
public:
    static void Describe(Fields<ColourPreviewSprite>& fields);

    void MountRecolourable(IIndividuallyRecolourable* recolourable, EColourGroupType colourGroup);
    /// Builds a small picture of the object in which only that group has its colour.
    void MountAsPreviewImages(IIndividuallyRecolourable* recolourable, EColourGroupType colourGroup);

    void StartPreviewingColour(Colour target);
    void StopPreviewing();
    /// The group's real colour, which the pulse returns to.
    Colour GetStartingColour() const { return _startingColour; }
    EColourGroupType ColourGroup() const { return _colourGroup; }

private:
    void OnColourHovered(const AssetRef<PredefinedColour>& colour) { StartPreviewingColour(colour->Value()); }
    void OnColourUnhovered(const AssetRef<PredefinedColour>& colour);
    void ResetStartingColour(EColourGroupType group, Colour colour);

    void OnWindUpStep() override { ShowPulse(); }
    void OnHoldingStep() override { ShowPulse(); }
    void OnWindDownStep() override { ShowPulse(); }
    void OnComplete() override { StartWindup(); }
    /// However the pulse ends, be it with the window, its colour must not stay on the object.
    void OnDisable() override;

    void ShowPulse();
    void Show(Colour colour);
    void TintPreviewImages() const;

    Ref<SceneObject> _previewParent;
    Colour _lineartColour = Colour::BLACK;
    Colour _otherColourablesColour = Colour::BLACK;
    float _horizontalSpawnOffset = -57.5f;
    Colour _targetColour = Colour::CLEAR;
    Colour _startingColour;
    Ref<ColourOptionContent> _colourOptionContent;
    Ref<IIndividuallyRecolourable> _recolourable;
    EColourGroupType _colourGroup = EColourGroupType::NotColourable;
    /// Tells its own changes of the object from real ones.
    bool _isShowing = false;
};

}  // namespace velmora
