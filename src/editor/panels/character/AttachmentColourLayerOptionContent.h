#pragma once

#include <vector>

#include "characters/skin/SkinTabs.h"
#include "engine/scene/Template.h"

namespace velmora {

class AttachmentColourLayerOption;
class CharacterEditorInfo;
class ColourOptionContent;

/// The colours of the worn part, one button for each, and the picker of the one that is being changed.
class AttachmentColourLayerOptionContent final : public Component {
public:
    using ColourChangeEvent = Event<const PredefinedColour&, EColourGroupType>;

    static void Describe(Fields<AttachmentColourLayerOptionContent>& fields);

    void UpdateColourList(const AttachmentReference& attachment, const AssetRef<SkinTabDescription>& skinTab);
    void EmptyColourList();

    ColourChangeEvent OnColourChange;

private:
    void FillOptions(const ColoursByGroupType& colours);
    void InstantiateColourPicker(int colourLayerId, AttachmentColourLayerOption* row);
    void Pick(const AssetRef<PredefinedColour>& colour, EColourGroupType group, AttachmentColourLayerOption& row) const;
    void CloseColourPicker();

    AssetRef<Template> _optionPrefab;
    AssetRef<Template> _colourPickerPrefab;
    Ref<CharacterEditorInfo> _characterEditorInfo;
    Ref<SceneObject> _colourOptionContentParent;
    /// Hidden while it is empty, which leaves its room to the parts.
    Ref<SceneObject> _colourPickerParent;

    std::vector<Ref<AttachmentColourLayerOption>> _options;
    Ref<ColourOptionContent> _picker;
    AssetRef<CombinedSkinSlot> _skinSlot;
    AssetRef<SkinTabDescription> _skinTab;
};

}  // namespace velmora
