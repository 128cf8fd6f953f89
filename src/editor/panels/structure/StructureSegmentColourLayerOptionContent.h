#pragma once

#include "editor/panels/structure/StructureSubUIBridge.h"

namespace velmora {

class AttachmentColourLayerOption;

/// A button for each colour of what the structure editor looks at, and the picker that they share.
class StructureSegmentColourLayerOptionContent final : public Component {
public:
    static void Describe(Fields<StructureSegmentColourLayerOptionContent>& fields);

private:
    void OnCreate() override;

    void Refill();
    void FillOptions(const ColoursByGroupType& colours);
    void MeetOptionCount(std::size_t count);
    void InstantiateColourPicker(int colourLayerId, AttachmentColourLayerOption* option);

    AssetRef<Template> _optionTemplate;
    AssetRef<Template> _colourPickerTemplate;
    Ref<StructureSubUIBridge> _structureUIBridge;
    Ref<SceneObject> _colourOptionContentParent;
    Ref<SceneObject> _colourPickerParent;
    std::vector<Ref<AttachmentColourLayerOption>> _options;
};

}  // namespace velmora
