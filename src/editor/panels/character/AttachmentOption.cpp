/*
 * Draws one part on a figure graphic, fits it into the frame and reports when its button is
 * selected. LinkAttachment gives the tile its part and may be called again to reuse the tile for
 * another. After that, SetColour applies a whole set of colours, while single changes arrive
 * through the colour list's event.
 */
#include "editor/panels/character/AttachmentOption.h"

#include "editor/panels/character/AttachmentColourLayerOptionContent.h"
#include "engine/animation/FigureGraphic.h"
#include "engine/gui/graphics/Text.h"
#include "engine/gui/layout/Rect.h"
#include "ui/previews/SkeletonUIResizeHelper.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {

void AttachmentOption::Describe(Fields<AttachmentOption>& fields) {
    fields.Add("_graphic", &AttachmentOption::_graphic)
        .Add("_frame", &AttachmentOption::_frame)
        .Add("_label", &AttachmentOption::_label)
        .Add("_limitationGraphic", &AttachmentOption::_limitationGraphic);
}

void AttachmentOption::LinkAttachment(AssetRef<AttachmentReference> attachment,
                                      AttachmentColourLayerOptionContent& colourLayerOptions,
                                      const AssetRef<Rig>& skeletonDataAsset) {
    // The argument is moved from here, so everything below reads the member.
    Attachment = std::move(attachment);
    Object().SetName(Attachment->AssetName());
    _label->SetTerm(Attachment->Name);
    _graphic->SetRig(skeletonDataAsset);
    Attachment->Apply(_graphic->Figure(), false, false);
    _graphic->Figure().ResetSlots();
    // Unseen until it has been fitted.
    _graphic->Object().Parent()->SetLocalScale({});
    ResizeGraphic();

    // A reused tile is already subscribed. Without this, it would apply each colour change once
    // for every time it was linked.
    colourLayerOptions.OnColourChange.Unsubscribe(this);
    colourLayerOptions.OnColourChange.Subscribe(this, &AttachmentOption::ReapplyColours);
}

void AttachmentOption::SetColour(const ColoursByGroupType& colours) const {
    Attachment->SetColour(_graphic->Figure(), colours, false);
}

void AttachmentOption::SetLimitation(bool limited) const {
    _limitationGraphic->SetActive(limited);
}

SelectButton& AttachmentOption::Select() const {
    return *RequireComponent<SelectButton>();
}

void AttachmentOption::OnCreate() {
    Select().SelectionChange.Subscribe(this, &AttachmentOption::Selected);
}

// Every linked tile receives this, not only the worn one, so the whole grid follows a picked
// colour.
void AttachmentOption::ReapplyColours(const PredefinedColour& colour, EColourGroupType type) const {
    Attachment->SetColour(_graphic->Figure(), colour, type, false);
}

void AttachmentOption::ResizeGraphic() {
    constexpr float MARGIN = 15;
    // The tile can be enabled before it has a part, and then there is nothing to fit.
    // LinkAttachment starts the fitting once the part is set.
    if (Attachment) StartRoutine(SkeletonUIResizeHelper::Resize(_graphic, _frame, MARGIN));
}

void AttachmentOption::Selected(SelectButton* previous, SelectButton*) {
    // The previous button is null when nothing was selected before. It can also be the group's
    // clear button, which is not the tile of a part.
    OnAttachmentChange.Raise(previous ? previous->GetComponent<AttachmentOption>() : nullptr, this);
}

}  // namespace velmora
