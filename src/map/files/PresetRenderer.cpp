/*
 * Takes a picture of the editor's selection and hands it both to a save as PNG and to a callback.
 * Render fits the camera to the bounds, and a CaptureStage holds the selected entities on the
 * capture layers while the picture is taken. Its destructor puts the layers back, so no exit from
 * the function can skip that. Render and GetCurrentTexture work through the one instance and only
 * log a warning without it.
 */
#include "map/files/PresetRenderer.h"

#include "core/storage/TextureUtility.h"
#include "core/util/LayeringConsts.h"
#include "core/util/Log.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {
namespace {

/// While it lasts, some entities are on the layers that the capture camera sees. Afterwards each is back on its own,
/// which for a container or an entity that a search has dimmed are not the default ones.
class CaptureStage {
public:
    explicit CaptureStage(const std::vector<IRendererTouchpoint*>& renderers) {
        // All layers are noted before the first one changes. In a single loop, an entity inside
        // another could be noted with the capture layer already set, and would then stay on it.
        for (IRendererTouchpoint* renderer : renderers) {
            _sortingLayers.emplace_back(renderer, renderer->GetSortingLayerID());
            NoteLayers(*renderer->GetAttachedObject());
        }
        for (IRendererTouchpoint* renderer : renderers) {
            renderer->SendToRenderLayer(LayeringConsts::PRESET_CAPTURE_SORTING_LAYER);
            renderer->SendToObjectLayer(LayeringConsts::PRESET_CAPTURE_OBJECT_LAYER);
        }
    }
    CaptureStage(const CaptureStage&) = delete;
    CaptureStage& operator=(const CaptureStage&) = delete;

    ~CaptureStage() {
        for (const auto& [renderer, layer] : _sortingLayers) {
            renderer->SendToRenderLayer(SortingLayers::NameOf(layer));
            renderer->SendToObjectLayer(LayeringConsts::DEFAULT_OBJECT_LAYER);
        }
        // Comes after SendToObjectLayer, so that the noted layers have the last word over the
        // default one.
        for (const auto& [object, layer] : _objectLayers) object->SetLayer(layer);
    }

private:
    void NoteLayers(SceneObject& object) {
        _objectLayers.emplace_back(&object, object.Layer());
        object.ForEachChild([this](SceneObject& child) { NoteLayers(child); });
    }

    std::vector<std::pair<IRendererTouchpoint*, int>> _sortingLayers;
    std::vector<std::pair<SceneObject*, int>> _objectLayers;
};

}  // namespace

void PresetRenderer::Render(std::string path, Box bounds, TextureCallback textureGeneratedCallback) {
    if (!_instance) {
        return Log::PostLog(ESeverity::Warning,
                            "PresetRenderer.Render :: Attempted to render but instance did not exist!");
    }
    const AssetRef<Texture> picture = _instance->PhotographSelection(bounds);
    TextureUtility::AsyncSaveTextureToPNG(picture, std::move(path), [](bool isSaved) {
        if (!isSaved) Log::PostLog(ESeverity::Warning, "Attempted to save preset texture to png, but it failed!");
    });
    // Does not wait for the file, so the callback runs even if the save fails later. An empty
    // callback would throw here.
    textureGeneratedCallback(picture);
}

AssetRef<Texture> PresetRenderer::GetCurrentTexture() {
    if (_instance) return Texture::From(_instance->_camera->Capture());
    Log::PostLog(ESeverity::Warning,
                 "PresetRenderer.GetCurrentTexture :: Attempted to get current texture but instance did not exist!");
    return nullptr;
}

void PresetRenderer::OnCreate() {
    if (_instance) {
        Log::PostLog(ESeverity::Warning, "A second PresetRenderer replaces the first");
        _instance->Object().Destroy();
    }
    _instance = this;
    _camera = RequireComponent<Camera>();
}

AssetRef<Texture> PresetRenderer::PhotographSelection(const Box& bounds) {
    // Half the longer side: bounds of 6 by 4 give a size of 3.
    _camera->SetSize(std::max(bounds.Size().x, bounds.Size().y) / 2);
    Object().SetPosition(bounds.Centre());

    const std::vector<Selectable*> selection = ArchitectSelector::ActiveSelectedObjects();
    // Reads the selection, so it must come before the deselection. So must the list above, which
    // is needed to select the same objects again.
    const CaptureStage stage(ArchitectSelector::SelectedComponents<IRendererTouchpoint>());
    // The selection's tint does not belong in the picture.
    ArchitectSelector::DeselectAllObjects();
    AssetRef<Texture> picture = GetCurrentTexture();
    for (const Selectable* member : selection) ArchitectSelector::SelectObject(&member->Object());
    return picture;
}

}  // namespace velmora
