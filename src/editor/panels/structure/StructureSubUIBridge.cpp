/*
 * Runs the editing of a building on a working copy while the original waits. LinkSub opens the
 * session, and the choices that follow pass through a queue, so each one has finished loading
 * before the next begins. Views call in here and redraw on the events raised. Colours are
 * remembered by segment and add-on category, so they outlast a change of part. The session ends
 * either with the copy taking the original's place or with the copy deleted, and _isEditing tells
 * whether it is still open.
 */
#include "editor/panels/structure/StructureSubUIBridge.h"

#include "characters/containers/ContainerSub.h"
#include "characters/structures/StructureRenderer.h"
#include "core/flow/GameInit.h"
#include "core/util/LayeringConsts.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/graphics/Image.h"
#include "engine/physics/PolygonCollider.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "play/objectives/Objectives.h"
#include "ui/UIButton.h"
#include "ui/popups/UIPopUp.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

namespace {

using Self = StructureSubUIBridge;
using enum EStructureSegmentType;

/// World units above the roof, for chimneys that are yet to be chosen.
constexpr float HEADROOM = 0.8f;

// Moves a building and its add-ons together, so that none of them is left behind on another layer.
// StartEditing sends the copy to the capture layers, and CompleteWithNew sends it to the default
// ones.
void SendToLayers(const StructureSub& building, std::string_view sortingLayer, int objectLayer) {
    for (IRendererTouchpoint* piece : StructureHandover::PiecesOf(building)) {
        piece->SendToRenderLayer(sortingLayer);
        piece->SendToObjectLayer(objectLayer);
    }
}

// The list is complete before anything is deleted. The building comes first in it, and its add-ons
// are still reached after that.
void DeleteWithAddons(const StructureSub& building) {
    for (const IRendererTouchpoint* piece : StructureHandover::PiecesOf(building)) {
        ArchitectClipBoard::DeleteObject(piece->GetAttachedObject());
    }
}

}  // namespace

void StructureSubUIBridge::Describe(Fields<Self>& fields) {
    fields.Add("_buttonsByType", &Self::_buttonsByType)
        .Add("_preview", &Self::_preview)
        .Add("_errorTitle", &Self::_errorTitle)
        .Add("_textInfringeOnExisting", &Self::_textInfringeOnExisting)
        .Add("_cancelText", &Self::_cancelText)
        .Add("_deleteOtherText", &Self::_deleteOtherText)
        .Add("_objectiveRemoveText", &Self::_objectiveRemoveText)
        .Operation("SetCurrentlyLookedAtType", &Self::SetCurrentlyLookedAtType)
        .Operation("Mirror", &Self::Mirror);
}

void StructureSubUIBridge::LinkSub(StructureSub& original, StructureSub& copy) {
    _originalStructureSub = &original;
    _linkedStructureSub = &copy;
    // Must be set before Enqueue, because the worker throws work away while no session is open.
    // Both subs must be set before RemoveUselessButtons, which asks the original about add-ons and
    // the copy about its base.
    _isEditing = true;
    copy.OnSegmentStateChanged.Subscribe(this, &Self::SegmentStateChanged);
    _addonCategory = original.GetFirstAvailableAddonCategory();
    RemoveUselessButtons();
    RefreshAddonsButton();
    Enqueue(StartEditing());
}

void StructureSubUIBridge::OnDestroy() {
    // A window destroyed in the middle of a session counts as a discard. After applying or
    // discarding, the flag is already down and nothing is done twice.
    if (!_isEditing || GameInit::IsInShutdown()) return;
    if (_linkedStructureSub && !_linkedStructureSub->IsDestroyed()) CompleteWithOld();
}

// A worker under way takes new work from the queue by itself. A second one would let two choices
// change the copy at the same time.
void StructureSubUIBridge::Enqueue(Routine work) {
    _queue.push_back(std::move(work));
    // Not started on the window, which a pop-up may hide.
    if (!_worker) _worker = RoutineAssistant::AssistRoutine(WorkThroughQueue());
}

Routine StructureSubUIBridge::WorkThroughQueue() {
    while (!_queue.empty()) {
        // Taken out of the queue before the wait, so the queue holds only what is still to come
        // while new choices may be added.
        Routine work = std::move(_queue.front());
        _queue.pop_front();
        // Work left over when the session ends is dropped without being run, and the loop goes on
        // until the queue is empty.
        if (_isEditing) co_await std::move(work);
    }
}

// The copy counts as loaded once it has its polygon collider and each piece, add-ons included,
// reports that it is done. Without a copy the answer is false.
bool StructureSubUIBridge::IsCopyLoaded() const {
    return _linkedStructureSub && _linkedStructureSub->GetComponent<PolygonCollider>() &&
           std::ranges::all_of(StructureHandover::PiecesOf(*_linkedStructureSub), &IRendererTouchpoint::IsDoneLoading);
}

Routine StructureSubUIBridge::StartEditing() {
    // The bounds and colours read below are those of the finished copy, so nothing may be measured
    // before it has loaded.
    co_await Until([this] { return IsCopyLoaded(); });
    const StructureSub& copy = *_linkedStructureSub;
    SendToLayers(copy, LayeringConsts::PRESET_CAPTURE_SORTING_LAYER, LayeringConsts::PRESET_CAPTURE_OBJECT_LAYER);
    Box frame = copy.RequireComponent<IRendererTouchpoint>()->GetBounds();
    // Only the top edge is raised. A roof that ends at 3.0 gives a frame up to 3.8.
    frame.max.y += HEADROOM;
    StructureRenderer::StartRendering(frame);
    _preview->SetTexture(StructureRenderer::Picture());
    _preview->SetEnabled(true);

    // The colours at the start are the first to be remembered. RestoreColours later puts them on
    // the parts that the player chooses.
    for (const auto& [type, part] : copy.PartSettings()) _colourGroupsBySegment.Set(type, copy.GetColourDataFor(type));
    for (const auto& [category, addons] : copy.AddonSettings())
        _colourGroupsByAddon.Set(category, copy.GetColourDataFor(category));
    co_await NextFrame();
    // Calls LookAt directly, since SetCurrentlyLookedAtType does nothing for a type that is
    // already current, and the views need this first event to fill themselves.
    LookAt(GroundLevelOuter);
}

void StructureSubUIBridge::RemoveUselessButtons() const {
    for (const auto& [type, button] : _buttonsByType) {
        // A storey's button stays if there is a database of variants for its type, and the add-on
        // button if the building could ever have add-ons. What it can have at the moment is left
        // to RefreshAddonsButton.
        const bool isOfUse =
            type == Addons ? _originalStructureSub->CanEverHaveAddons() : GetDatabaseFor(type) != nullptr;
        if (!isOfUse) button->Object().Destroy();
    }
}

void StructureSubUIBridge::RefreshAddonsButton() const {
    // Only locks or unlocks the button, because the next part may change the answer again.
    // SelectPart therefore calls this after each change.
    if (const Ref<UIButton> button = _buttonsByType.ValueOr(Addons))
        button->SetInteractable(_linkedStructureSub->CanCurrentlyHaveAddons());
}

void StructureSubUIBridge::SetCurrentlyLookedAtType(EStructureSegmentType type) {
    if (_isEditing && type != _currentType) LookAt(type);
}

// Turns the views to a storey or to the add-ons. The type is stored before any event is raised,
// since listeners read it back from here. For add-ons two events follow, first the category and
// then the segment, and the buffered state stays that of the storey seen before.
void StructureSubUIBridge::LookAt(EStructureSegmentType type) {
    _currentType = type;
    if (type == Addons) {
        _linkedStructureSub->CloseTopPart();
        // Invalid is given as the former category, because the view is being opened and not
        // switched. The event is raised even if the category is the same as on the last visit.
        OnAddonCategoryChanged.Raise(EStructureAddonCategory::Invalid, _addonCategory);
    } else {
        // Buffered before a possible close, so that SegmentStateChanged can compare against it and
        // correct it if the close is reported at once. The event below then carries the newer
        // state.
        _bufferedState = _linkedStructureSub->GetStateForSegment(type);
        if (!CanStateChangeCurrentSegment()) CloseCurrentSegment();
    }
    OnSegmentStateChanged.Raise(_currentType, _bufferedState);
}

void StructureSubUIBridge::SegmentStateChanged(EStructureSegmentType type, EContainerState state) {
    // Lets through only a real change of the storey on view. The copy also reports other storeys,
    // and may repeat a state that the views already show.
    if (!_isEditing || type != _currentType || state == _bufferedState) return;
    _bufferedState = state;
    OnSegmentStateChanged.Raise(type, state);
}

void StructureSubUIBridge::OpenCurrentSegment() {
    if (_isEditing) _linkedStructureSub->OpenPartByType(_currentType);
}

void StructureSubUIBridge::CloseCurrentSegment() {
    if (_isEditing) _linkedStructureSub->ClosePartByType(_currentType);
}

void StructureSubUIBridge::Mirror() {
    if (_isEditing) _linkedStructureSub->Mirror();
}

void StructureSubUIBridge::SetToAddonCategory(EStructureAddonCategory category) {
    if (!_isEditing || category == _addonCategory) return;
    // The new category is stored before the event is raised, so a listener that asks for
    // AddonCategory gets the new one, while the event carries both.
    OnAddonCategoryChanged.Raise(std::exchange(_addonCategory, category), category);
}

bool StructureSubUIBridge::HasAddonCategory(EStructureAddonCategory category) const {
    // The building needs slots for the category, and there must be a collection to fill them from.
    return _linkedStructureSub->HasSlotsForAddonCategory(category) && GetAddonCollectionForCategory(category);
}

void StructureSubUIBridge::SetCurrentSelection(Variant element, int index, EStructureSegmentType type) {
    Enqueue(SelectPart(std::move(element), index, type));
}

void StructureSubUIBridge::SetCurrentSelectionAddon(AssetRef<EntityData> linkedEntityData, int optionIndex) {
    // The category is read at the click and not when the work runs, as the player may have turned
    // to another one by then.
    Enqueue(SelectAddon(_addonCategory, std::move(linkedEntityData), optionIndex));
}

Routine StructureSubUIBridge::SelectPart(Variant element, int index, EStructureSegmentType type) {
    // A copy and not a reference, since it has to show the add-ons as they were before the part is
    // exchanged.
    const AddonSettingsByCategory addonsBefore = _linkedStructureSub->AddonSettings();
    co_await _linkedStructureSub->SetPartForType(type, element, index);
    co_await Until([this] { return IsCopyLoaded(); });
    // The new part arrives with colours of its own. They can only be replaced once it has loaded.
    RestoreColours(type);
    // A wall with other slots gets new add-ons.
    for (const auto& [category, addons] : _linkedStructureSub->AddonSettings()) {
        // A category whose add-ons are still the same ones keeps its colours and needs no work.
        if (addons.LinkedAddons != addonsBefore.ValueOr(category).LinkedAddons) RestoreColours(category);
    }
    RefreshAddonsButton();
    // Raised after the colours are restored, because the colour buttons read them on this event.
    OnSelectionChanged.Raise(element);
}

Routine StructureSubUIBridge::SelectAddon(EStructureAddonCategory category, AssetRef<EntityData> entityData,
                                          int index) {
    co_await _linkedStructureSub->SetAddonForCategory(category, entityData, index);
    co_await Until([this] { return IsCopyLoaded(); });
    RestoreColours(category);
    // The add-ons are read anew from the copy, since the change may have replaced them.
    OnAddonSelectionChanged.Raise(_linkedStructureSub->AddonSettings().ValueOr(category).LinkedAddons);
}

// Gives the new part the remembered colours and remembers those it adds. If group 1 is remembered
// as red, and the part comes with grey in 1 and blue in 2, it ends with red and blue, and blue is
// now remembered too. Groups that the part lacks stay remembered for a later one.
void StructureSubUIBridge::RestoreColours(EStructureSegmentType type) {
    const std::shared_ptr<ColoursByGroupType> remembered = _colourGroupsBySegment.ValueOr(type);
    if (!remembered) return;
    // Walks over a copy, because the remembered map may be the very one the building hands out,
    // and the loop writes to it.
    for (const auto& [group, own] : ColoursByGroupType(*_linkedStructureSub->GetColourDataFor(type))) {
        const Colour colour = remembered->Set(group, remembered->ValueOr(group, own));
        _linkedStructureSub->UpdateColour(colour, type, group);
        // Inner and floor types count as their base storey here. If the player has moved on to
        // another storey meanwhile, the colours are still set, but the tiles on view are not
        // repainted.
        if (StructureBaseData::GetBaseVersionOf(type) == _currentType) OnColourChanged.Raise(group, colour);
    }
}

void StructureSubUIBridge::RestoreColours(EStructureAddonCategory category) {
    ColoursByGroupType& remembered = _colourGroupsByAddon[category];
    for (const auto& [group, own] : _linkedStructureSub->GetColourDataFor(category)) {
        const Colour colour = remembered.Set(group, remembered.ValueOr(group, own));
        _linkedStructureSub->UpdateColour(colour, category, group);
        // Only the category on view has tiles to repaint. SelectPart may restore the others as
        // well.
        if (category == _addonCategory) OnAddonColourChanged.Raise(group, colour);
    }
}

// A colour goes to three places: the memory, the copy and, by event, the tiles. Without the first,
// the next change of part would bring the old colour back. A storey with no remembered colours is
// left as it is.
void StructureSubUIBridge::UpdateColour(EColourGroupType group, Colour colour) {
    if (!_isEditing) return;
    if (_currentType == Addons) {
        _colourGroupsByAddon[_addonCategory].Set(group, colour);
        _linkedStructureSub->UpdateColour(colour, _addonCategory, group);
        OnAddonColourChanged.Raise(group, colour);
    } else if (const auto remembered = _colourGroupsBySegment.ValueOr(_currentType)) {
        remembered->Set(group, colour);
        _linkedStructureSub->UpdateColour(colour, _currentType, group);
        OnColourChanged.Raise(group, colour);
    }
}

AssetRef<StructureSegmentElementDatabase> StructureSubUIBridge::GetDatabaseFor(EStructureSegmentType type) const {
    const auto baseData = StructureBaseDataDatabase::Instance()->GetObjectByID(_linkedStructureSub->BaseID());
    // Null means that there are no variants. RemoveUselessButtons then removes the button, and the
    // tile rows stay empty.
    return baseData ? baseData->GetObjectByID(type) : nullptr;
}

int StructureSubUIBridge::GetCurrentlySelectedIndexFor(EStructureSegmentType type) const {
    return _linkedStructureSub->PartSettings().ValueOr(type).ID;
}

AssetRef<AddonCollection> StructureSubUIBridge::GetAddonCollectionForCategory(EStructureAddonCategory category) const {
    return AddonCollectionGroupDatabase::Instance()->CollectionFor(_linkedStructureSub->BaseID(), category);
}

int StructureSubUIBridge::GetCurrentlySelectedAddonFor(EStructureAddonCategory category) const {
    return _linkedStructureSub->AddonSettings().ValueOr(category).ID;
}

ColoursByGroupType StructureSubUIBridge::GetCurrentlyRelevantGroupedColours() const {
    using EMode = StructureSub::EReplacementMode;
    const auto remembered = _colourGroupsBySegment.ValueOr(_currentType);
    ColoursByGroupType colours = remembered ? *remembered : ColoursByGroupType();
    // Filters a copy, so the memory keeps the groups that are hidden now. A closed storey keeps
    // the groups used in Closed mode, and any other state those used in Open or Additions. A group
    // used only in Open is thus missing while the storey is closed and comes back when it opens.
    colours.RemoveIf([this](const auto& entry) {
        const auto isUsed = [&](EMode mode) {
            return _linkedStructureSub->HasColourDataFor(_currentType, entry.first, mode);
        };
        return _bufferedState == EContainerState::Closed ? !isUsed(EMode::Closed)
                                                         : !isUsed(EMode::Open) && !isUsed(EMode::Additions);
    });
    return colours;
}

ColoursByGroupType StructureSubUIBridge::GetCurrentlyRelevantGroupedAddonColours() const {
    // Asks the copy itself and not the memory, so only groups that the present add-ons have are
    // given.
    return _linkedStructureSub->GetColourDataFor(_addonCategory);
}

// Completes at once if nothing clashes. Otherwise the player decides, and the session stays open
// while the pop-up is up. Cancelling has no handler, so editing simply goes on.
Routine StructureSubUIBridge::Apply() {
    if (StructureHandover::FindConflicts(*_originalStructureSub, *_linkedStructureSub).empty()) {
        CompleteWithNew();
        co_return;
    }
    co_await UIPopUp::Create({.title = _errorTitle,
                              .message = _textInfringeOnExisting,
                              .buttons = {{_objectiveRemoveText, this, &Self::ApplyAndRemoveObjectives},
                                          {_deleteOtherText, this, &Self::ApplyAndDeleteOthers},
                                          {_cancelText}},
                              .asWindow = true});
}

void StructureSubUIBridge::ApplyAndRemoveObjectives() {
    // The loop runs over the conflicts as they were found before the move. If the session is
    // already over, the list is empty and nothing is removed.
    for (const IRendererTouchpoint* piece : CompleteWithNew()) {
        // It may have inherited an objective and look like another as well.
        while (Objectives::Instance().RemoveEquivalentObjectiveByTouchpoint(piece)) continue;
    }
}

void StructureSubUIBridge::ApplyAndDeleteOthers() {
    // Kept in a local, since the whole list is passed along with each of its pieces.
    const StructureHandover::Pieces conflicts = CompleteWithNew();
    for (const IRendererTouchpoint* piece : conflicts) Objectives::Instance().KillAllEqualRenderers(piece, conflicts);
}

Routine StructureSubUIBridge::Discard() {
    CompleteWithOld();
    co_await CloseWindow();
}

StructureHandover::Pieces StructureSubUIBridge::CompleteWithNew() {
    // Lowering the flag here makes the handover happen once. A second call gives an empty list,
    // and OnDestroy does not take the closing window for a discard.
    if (!std::exchange(_isEditing, false)) return {};
    const StructureSub& source = *_originalStructureSub;
    const StructureSub& copy = *_linkedStructureSub;
    // Has to come before MoveObjectives, which clears the source's links, and before the source is
    // deleted. Afterwards the heirs could no longer be told from the other pieces.
    StructureHandover::Pieces conflicts = StructureHandover::FindConflicts(source, copy);

    copy.RequireComponent<EnabledByShiftSub>()->CopyFrom(*source.RequireComponent<EnabledByShiftSub>());
    // The shift settings, the contents and the objectives must all have left the source before
    // DeleteWithAddons, or they would be lost with it.
    source.RequireComponent<ContainerSub>()->TransferChildren(*copy.RequireComponent<ContainerSub>());
    StructureHandover::MoveObjectives(source, copy);
    SendToLayers(copy, LayeringConsts::DEFAULT_SORTING_LAYER, LayeringConsts::DEFAULT_OBJECT_LAYER);
    DeleteWithAddons(source);
    StructureRenderer::StopRendering();
    ArchitectSelector::SelectObject(&copy.Object());
    // Handed to the assistant and not awaited, because the callers need the conflicts now, while
    // the window may have to wait for the pop-up to go.
    RoutineAssistant::AssistRoutine(CloseWindow());
    return conflicts;
}

void StructureSubUIBridge::CompleteWithOld() {
    // Lowered before the deletion, so that late state changes of the copy are ignored and queued
    // choices are dropped.
    _isEditing = false;
    DeleteWithAddons(*_linkedStructureSub);
    StructureRenderer::StopRendering();
    // When this runs from OnDestroy, the original may have gone as well, and then there is nothing
    // to bring back or select.
    if (!_originalStructureSub || _originalStructureSub->IsDestroyed()) return;
    StructureSub::RegisterIndexedComponent(_originalStructureSub);
    ArchitectSelector::SelectObject(&_originalStructureSub->Object());
}

Routine StructureSubUIBridge::CloseWindow() {
    // The pop-up whose answer led here may still be on top.
    co_await Until([this] { return UIWindow::Top() == GetComponent<UIWindow>(); });
    // Back is not told which window to close, so it must not run until this one is on top.
    UIWindow::Back();
}

}  // namespace velmora
