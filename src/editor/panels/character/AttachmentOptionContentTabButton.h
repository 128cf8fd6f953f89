#pragma once

#include "characters/skin/SkinTabs.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Image;
}

/// A tab or sub-tab above the character editor's parts.
class AttachmentOptionContentTabButton final : public ButtonAction {
public:
    using TabChangeEvent = Event<const AssetRef<SkinTabDescription>&>;

    static void Describe(Fields<AttachmentOptionContentTabButton>& fields);

    void SetSkinTab(AssetRef<SkinTabDescription> tab);
    void OnPressed() override { OnTabSelected.Raise(_skinTab); }

    /// Also when it is pressed again.
    TabChangeEvent OnTabSelected;

private:
    Ref<Image> _iconImage;
    AssetRef<SkinTabDescription> _skinTab;
};

}  // namespace velmora
