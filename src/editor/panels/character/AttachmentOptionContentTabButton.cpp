/*
 * Ties a button to a skin tab: SetSkinTab stores the tab and shows its icon, and a press sends the
 * stored tab to the listeners.
 */
#include "editor/panels/character/AttachmentOptionContentTabButton.h"

#include "engine/gui/graphics/Image.h"

namespace velmora {

void AttachmentOptionContentTabButton::Describe(Fields<AttachmentOptionContentTabButton>& fields) {
    fields.Add("_iconImage", &AttachmentOptionContentTabButton::_iconImage);
}

void AttachmentOptionContentTabButton::SetSkinTab(AssetRef<SkinTabDescription> tab) {
    _skinTab = std::move(tab);
    Object().SetName(_skinTab->Icon->AssetName());
    _iconImage->SetSprite(_skinTab->Icon);
}

}  // namespace velmora
