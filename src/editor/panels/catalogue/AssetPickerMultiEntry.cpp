/*
 * Shows a group of presets as one tile that widens to reveal its members. `LinkEntityData` has to
 * succeed before `SpawnChildren`, which reads the linked presets and also needs the tween found in
 * `OnCreate`. Each click then flips the open state, runs the tween one way or the other, and has
 * the surrounding row laid out again while the width changes.
 */
#include "editor/panels/catalogue/AssetPickerMultiEntry.h"

#include "core/util/Log.h"
#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "engine/gui/layout/Rect.h"
#include "map/catalogue/EntityDataCollection.h"
#include "ui/UIButton.h"
#include "ui/tweens/ShowAndHideTweens.h"
#include "ui/widgets/CustomHorizontalBox.h"

namespace velmora {

void AssetPickerMultiEntry::Describe(Fields<AssetPickerMultiEntry>& fields) {
    fields.Add("_imageParent", &AssetPickerMultiEntry::_imageParent)
        .Add("_childParent", &AssetPickerMultiEntry::_childParent)
        .Add("_button", &AssetPickerMultiEntry::_button)
        .Add("_arrow", &AssetPickerMultiEntry::_arrow);
}

// The data is linked only once its icon is built, so after a failure the name and tags have
// nothing new to read.
bool AssetPickerMultiEntry::LinkEntityData(const AssetRef<EntityData>& data) {
    if (!BuildIcon(*data, *_imageParent)) return false;
    LinkedEntityData = data;
    return true;
}

void AssetPickerMultiEntry::SpawnChildren(const AssetRef<Template>& presetTile) {
    const auto& builtIn = EntityDataCollection::Instance()->PresetEntityData;
    for (const std::string& name : LinkedEntityData->LinkedPresets) {
        auto* tile = presetTile->Instantiate(_childParent)->GetComponent<AssetPickerPresetEntry>();
        tile->RemoveBackground();
        const auto preset = std::ranges::find_if(builtIn, [&](const auto& one) { return one->PresetName == name; });
        if (preset != builtIn.end()) {
            tile->LinkEntityData(*preset);
        } else {
            // The tile stays in the row without a preset, and clicking it does nothing.
            Log::PostLog(ESeverity::Warning,
                         "Empty preset child found for multi entry {0}, name was {1} but does not exist!",
                         LinkedEntityData->AssetName(), name);
        }
    }
    // The row has room for the head and every member, whatever the template says.
    const float width = static_cast<float>(LinkedEntityData->LinkedPresets.size() + 1) * CONTAINER_SPACING_PER_ENTRY;
    Rect& row = Rect::Of(*_childParent);
    row.SetSizeOffset({width, row.SizeOffset().y});
    // Three presets give (3 + 1) * 110 = 440, the head included.
    _sizeTween->UpdateSizeEventsOnEnable(width, -1, -1);
}

void AssetPickerMultiEntry::OnCreate() {
    _sizeTween = RequireComponent<UIRectSizeTween>();
    _button->OnPressed.Subscribe(this, &AssetPickerMultiEntry::OnClick);
}

void AssetPickerMultiEntry::OnClick() {
    // Clicks during the slide are dropped, so the tween is not reversed halfway.
    if (_runningRoutine) return;
    _flipped = !_flipped;
    _flipped ? _sizeTween->Enable() : _sizeTween->Disable();
    _arrow->SetActive(!_flipped);
    _runningRoutine = StartRoutine(PushNeighboursAlong());
}

// The row is marked after each frame's wait and before the test, so it is laid out at least once,
// even if the tween has already ended.
Routine AssetPickerMultiEntry::PushNeighboursAlong() {
    do {
        co_await NextFrame();
        GetComponentAbove<CustomHorizontalBox>()->MarkForRegenerate();
    } while (_sizeTween->IsSequenceRunning());
}

}  // namespace velmora
