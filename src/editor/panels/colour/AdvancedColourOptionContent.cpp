/*
 * Builds the recolour window for one placed object and records what is picked in it. MountColours
 * has to run first: it stores the object and the source button, makes a preview with a picker for
 * each group, and then sizes and places the window. A colour chosen in a picker goes to Pick,
 * which sets it on the object at once. The source button's conflict pop-up then decides whether it
 * becomes a tracked action or is set back.
 */
#include "editor/panels/colour/AdvancedColourOptionContent.h"

#include "core/util/ColorExtension.h"
#include "editor/panels/colour/ColourOptionContent.h"
#include "editor/panels/colour/ColourPreviewSprite.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/LookActions.h"
#include "editor/tools/selectmenu/SelectMenuColourButton.h"
#include "engine/gui/layout/Rect.h"
#include "play/camera/CameraController.h"

namespace velmora {

void AdvancedColourOptionContent::Describe(Fields<AdvancedColourOptionContent>& fields) {
    fields.Add("_colourCollectionPrefab", &AdvancedColourOptionContent::_colourCollectionPrefab)
        .Add("_groupParent", &AdvancedColourOptionContent::_groupParent)
        .Add("_groupHeight", &AdvancedColourOptionContent::_groupHeight)
        .Operation("Close", &AdvancedColourOptionContent::Close);
}

void AdvancedColourOptionContent::MountColours(IIndividuallyRecolourable* recolourable,
                                               const std::vector<EColourGroupType>& colourGroups,
                                               SelectMenuColourButton* sourceButton) {
    // Stored before the loop, because MountGroup reads it for every preview.
    _recolourable = recolourable;
    _sourceButton = sourceButton;
    for (const EColourGroupType group : colourGroups) MountGroup(group);
    MakeRoomFor(colourGroups.size());
    KeepClearOfObject();
}

void AdvancedColourOptionContent::MountGroup(EColourGroupType group) {
    auto* const preview = _colourCollectionPrefab->Instantiate(_groupParent)->GetComponentBelow<ColourPreviewSprite>();
    preview->MountRecolourable(_recolourable, group);
    preview->MountAsPreviewImages(_recolourable, group);

    auto* const picker = preview->RequireComponent<ColourOptionContent>();
    // `true` lets a picker with an empty palette load the whole database before the colour is
    // looked up.
    picker->SetSelectedColour(preview->GetStartingColour(), true);
    picker->CullColours(ColourOptionContent::RESERVED_KINDS);
    picker->OnClose.Subscribe(preview, [this, preview](const auto& entry) { Pick(*preview, entry->Value()); });
}

void AdvancedColourOptionContent::MakeRoomFor(std::size_t groupCount) const {
    Rect& area = *RequireComponent<Rect>();
    // With a height of 120, a group height of 80 and three groups, 120 + 240 gives 360, which a
    // parent 300 high limits to 300. It adds to the present height, so a second call would grow
    // the window again.
    const float wanted = area.Size().y + _groupHeight * static_cast<float>(groupCount);
    area.SetSize({area.Size().x, std::min(wanted, Rect::Of(*Object().Parent()).Size().y)});
}

void AdvancedColourOptionContent::KeepClearOfObject() const {
    const Vec2 object = CameraController::MainCamera()->WorldToScreen(_recolourable->GetBounds().Centre());
    const Vec2 middle = Rect::Of(*Object().Parent()).ScreenBounds().Centre();
    // The window goes to the side away from the object. An object exactly in the middle puts it on
    // the right.
    RequireComponent<Rect>()->SetAnchor(object.x > middle.x ? EAnchor::TopLeft : EAnchor::TopRight);
}

void AdvancedColourOptionContent::Pick(ColourPreviewSprite& preview, Colour colour) const {
    const Colour previous = preview.GetStartingColour();
    // A picker also reports the swatch that it selects by itself on opening. That is the starting
    // colour, so this check keeps it from being recorded as a recolour.
    if (!_recolourable || ColorEqualityComparer::Instance.Equals(previous, colour)) return;
    const EColourGroupType group = preview.ColourGroup();
    preview.StopPreviewing();
    _recolourable->SetColourFor(group, colour);

    // The answer may come after this window has gone.
    const auto keep = [object = _recolourable, previous, colour, group](
                          ActionList actions, std::shared_ptr<const ContainerLinks> linksBefore) {
        // If the object is gone, only its recolouring is left out. The other actions are still
        // registered.
        if (object) actions.push_back(std::make_unique<RecolourAction>(object, previous, colour, group));
        ActionTracker::RegisterAction(TrackedActionGroup(std::move(actions), std::move(linksBefore)));
    };
    _sourceButton->ConflictPopUp().Settle(_recolourable.Get(), keep, [object = _recolourable, previous, group] {
        if (object) object->SetColourFor(group, previous);
    });
}

}  // namespace velmora
