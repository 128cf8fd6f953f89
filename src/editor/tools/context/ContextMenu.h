#pragma once

#include "editor/tools/context/ContextDataCollection.h"
#include "engine/scene/Template.h"

namespace velmora {

/// Holds the windows that several of the editor's tools open.
class ContextMenu final : public Component {
public:
    static void Describe(Fields<ContextMenu>& fields);
    static Ref<ContextMenu> Instance() { return _instance; }

    // These are empty outside the editor's scene.
    static AssetRef<Template> ObjectiveWindowRef() { return _instance ? _instance->_objectiveWindowRef : nullptr; }
    static AssetRef<Template> PresetWindowRef() { return _instance ? _instance->_presetWindowRef : nullptr; }
    static AssetRef<Template> CharacterEditWindowRef() {
        return _instance ? _instance->_characterEditWindowRef : nullptr;
    }

private:
    void OnCreate() override;

    static inline Ref<ContextMenu> _instance;

    AssetRef<Template> _objectiveWindowRef;
    AssetRef<Template> _presetWindowRef;
    AssetRef<Template> _characterEditWindowRef;
    // What a floating menu would be made of. No tool opens one.
    AssetRef<ContextDataCollection> _contextDataCollectionReference;
    AssetRef<Template> _contextMenuRef;
};

}  // namespace velmora
