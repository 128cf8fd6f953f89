/*
 * Draws an entity as a stack of sprites on child objects, and saves, recolours, sorts and mirrors
 * them as one. `SpriteRefs`, `_spriteRenderers` and `_colours` run in parallel, so whatever adds a
 * layer must extend all three. Layers come from a template in `OnCreate`, or from saved text
 * through `Deserialize` and `AddLayer`, after which `LoadSprites` sets their sprites a frame
 * later. Flip, order, sorting layer and enabled state are also kept here, so that a layer added
 * later starts out like the rest.
 */
#include "map/rendering/LayeredSpriteSub.h"

#include <utility>

#include "core/util/ColorExtension.h"
#include "core/util/Log.h"
#include "core/util/MathUtility.h"
#include "core/util/RoutineAssistant.h"
#include "engine/base/Time.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Scene.h"
#include "map/rendering/SpriteOutlines.h"
#include "map/shifts/EnabledByShiftSub.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

// Since this character parts the fields of a layer, the colours within a field are joined by
// `CLASS_SEPARATOR`; otherwise splitting the layer would cut them apart.
constexpr char FIELD_SEPARATOR = SHIFT_SEPARATOR;
// Atlas, position and colours. The sprite's name may follow as a fourth field, at index 3.
constexpr std::size_t LAYER_FIELDS = 3;

// Layer 0 gives `NotColourable` and layer 1 gives `Primary`. In the other direction `Invalid`
// gives -1, which `HasLayer` turns down.
EColourGroupType GroupOf(int layer) {
    return static_cast<EColourGroupType>(layer + 1);
}

int LayerOf(EColourGroupType group) {
    return static_cast<int>(group) - 1;
}

std::string_view FieldOrNothing(const TextParts& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
}

}  // namespace

void LayeredSpriteSub::Describe(Fields<LayeredSpriteSub>& fields) {
    fields.Add("SpriteRefs", &LayeredSpriteSub::SpriteRefs);
}

void LayeredSpriteSub::OnCreate() {
    // A record brings its own layers, and whatever is drawn below already belongs to another of its blocks.
    if (SpriteRefs.empty()) return;
    // Renderers are matched to `SpriteRefs` by position: the third one found belongs to
    // `SpriteRefs[2]`. The check below compares only the counts, so the order in a template
    // matters.
    for (SpriteRenderer* renderer : GetComponentsBelow<SpriteRenderer>()) {
        _spriteRenderers.emplace_back(renderer);
        _colours.emplace_back(EShiftMode::Primary, renderer->Tint());
    }
    if (SpriteRefs.size() != _spriteRenderers.size())
        throw ContentError(fmt::format("\"{}\" needs one of SpriteRefs for each sprite renderer", Object().Path()));
}

std::string LayeredSpriteSub::Serialize(ESerializationType serializationType) {
    std::string text;
    AppendSerialized(text, serializationType);
    return text;
}

void LayeredSpriteSub::AppendSerialized(std::string& text, ESerializationType) {
    Append(text, _flipped);
    for (int index = 0; index < GetRendererCount(); ++index) {
        const SpriteReference& reference = SpriteRefs[index];
        text += VARIABLE_SEPARATOR;
        reference.AppendSavedAtlas(text);
        text += FIELD_SEPARATOR;
        // Saved as it stands, already mirrored if the entity is flipped, so loading sets it
        // unchanged and must not mirror it again.
        Append(text, GetRendererAtIndex(index)->LocalPosition());
        text += FIELD_SEPARATOR;
        _colours[index].AppendTo(text, CLASS_SEPARATOR);
        // Without a name the separator is left out too, and `ReadLayer` then takes the missing
        // field as empty.
        if (!reference.SubObjectName.empty()) {
            text += FIELD_SEPARATOR;
            reference.AppendSavedSprite(text);
        }
    }
}

void LayeredSpriteSub::Deserialize(std::string_view data, ESerializationType) {
    // Empty data adds no layers and logs nothing. If no other data brings a layer, `OnRecordRead`
    // rejects the record.
    if (data.empty()) return;
    const TextParts parts = SplitVariables(data);
    if (parts.size() < 2) {
        Log::PostLog(ESeverity::Warning,
                     "Failed to load layeredspritesub, split data length had too few elements! Data: {0}", data);
        return;
    }
    // Must be read before the layers, because `AddLayer` passes it on to each new renderer.
    SerializationHelper::Deserialize(_flipped, parts[0]);
    // The first part is the flip flag, and new layers join those already there: with two layers
    // present, four parts make room for five.
    const std::size_t layers = GetRendererCount() + parts.size() - 1;
    SpriteRefs.reserve(layers);
    _spriteRenderers.reserve(layers);
    _colours.reserve(layers);

    // Old saves have a single white sprite, named in full.
    const TextParts first = Split(parts[1], FIELD_SEPARATOR);
    const bool isLegacy = first.size() < LAYER_FIELDS;
    if (isLegacy) {
        AddLayer({std::string(FieldOrNothing(first, 0)), std::string(FieldOrNothing(first, 1))}, Vec3(0),
                 {EShiftMode::Primary, Colour::WHITE});
    }
    // An old save's first layer has been added above, so reading goes on from the part after it.
    for (std::size_t index = isLegacy ? 2 : 1; index < parts.size(); ++index) ReadLayer(parts[index]);
}

void LayeredSpriteSub::OnRecordRead(ESerializationType) {
    if (_spriteRenderers.empty()) throw ParseError("A layered sprite has no layers");
}

void LayeredSpriteSub::ReadLayer(std::string_view text) {
    const TextParts fields = Split(text, FIELD_SEPARATOR);
    AddLayer(SpriteReference::FromSaved(fields[0], FieldOrNothing(fields, LAYER_FIELDS)),
             SerializationHelper::Deserialize<Vec3>(fields[1]),
             ShiftableValue<Colour>::Deserialize(fields[2], CLASS_SEPARATOR));
}

// All but the sprite exists at once, so the entity can be recoloured, sorted and written while it loads.
void LayeredSpriteSub::AddLayer(SpriteReference reference, Vec3 localPosition, ShiftableValue<Colour> colours) {
    // Taken before anything is appended, so it is the index that the new layer will have in all
    // three lists.
    const int index = GetRendererCount();
    SceneObject* child = Scene::CreateObject("Sprite " + std::to_string(index), &Object());
    child->SetLocalPosition(localPosition);

    auto* renderer = child->AddComponent<SpriteRenderer>();
    renderer->SetFlipped(_flipped);
    renderer->SetEnabled(_enabled);
    renderer->SetSortingLayer(_sortingLayerID);
    renderer->SetOrder(_bufferedSortingOrder);

    SpriteRefs.push_back(std::move(reference));
    _spriteRenderers.emplace_back(renderer);
    _colours.push_back(std::move(colours));
    // Reads both the renderer and the colours at this index, so it has to follow the appends.
    RedetermineColour(index);
    ++_layersLoading;
    // An entity of a map adds all of its layers at once, and a map thousands of them.
    if (std::exchange(_latestLoadingFrame, Time::Frame()) != Time::Frame()) {
        _latestFirstLoading = index;
        RoutineAssistant::AssistRoutine(LoadSprites(index));
    }
}

Routine LayeredSpriteSub::LoadSprites(int first) {
    co_await NextFrame();
    // Layers may have been added in this frame already, before the routines ran; they wait for the next.
    const int end = _latestFirstLoading > first ? _latestFirstLoading : GetRendererCount();
    // Lowered for the whole batch before any sprite is set, so a layer that fails cannot keep
    // `IsDoneLoading` false.
    _layersLoading -= end - first;
    // Each apart, as a routine of its own would be, so that a layer whose renderer has gone holds up no other.
    for (int index = first; index < end; ++index) {
        Guarded([&] { _spriteRenderers[index]->SetSprite(SpriteRefs[index].Find()); });
    }
}

std::vector<EColourGroupType> LayeredSpriteSub::GetColourGroups() const {
    std::vector<EColourGroupType> groups;
    for (int index = 0; index < GetRendererCount(); ++index) {
        // A layer that is white in the shown shift is not offered, so recolouring one to white
        // takes it off the list.
        if (_colours[index].Current() != Colour::WHITE) groups.push_back(GroupOf(index));
    }
    return groups;
}

std::vector<LayeredSubSpriteData> LayeredSpriteSub::GetAsSpriteData() const {
    // This also ensures that there is a layer 0, whose position is read next.
    if (!IsDoneLoading()) return {};
    const Vec3 origin = GetRendererAtIndex(0)->LocalPosition();
    std::vector<LayeredSubSpriteData> layers;
    for (int index = 0; index < GetRendererCount(); ++index) {
        layers.push_back({_spriteRenderers[index]->CurrentSprite(), GetRendererAtIndex(index)->LocalPosition() - origin,
                          _colours[index].Current(), GroupOf(index), _flipped});
    }
    return layers;
}

Colour LayeredSpriteSub::GetColourFor(EColourGroupType group) const {
    return HasLayer(LayerOf(group)) ? _colours[LayerOf(group)].Current() : Colour::WHITE;
}

void LayeredSpriteSub::SetColourFor(EColourGroupType group, Colour colour) {
    const int index = LayerOf(group);
    if (!HasLayer(index)) return;
    // An entity that is disabled in the other shift has its whole value replaced, not just the
    // colour of the shown shift. During a multi-edit only the current value changes.
    if (ExistsOnlyInThisShift() && !Shift::IsMultiEdit()) {
        _colours[index] = ShiftableValue<Colour>(colour);
    } else {
        _colours[index].ChangeCurrentValue(colour);
    }
    RedetermineColour(index);
    _onRecoloured.Raise(group, colour);
}

bool LayeredSpriteSub::ExistsOnlyInThisShift() const {
    const auto* visibility = GetComponent<EnabledByShiftSub>();
    // Without an `EnabledByShiftSub` the entity counts as present in both shifts.
    return visibility && visibility->IsDisabledInOtherMode(Shift::Mode());
}

void LayeredSpriteSub::SetRendererColour(Colour tint) {
    _tint = tint;
    for (int index = 0; index < GetRendererCount(); ++index) RedetermineColour(index);
}

void LayeredSpriteSub::RedetermineColour(int index) {
    // The tint is multiplied in only here and never stored in `_colours`, so saving is unaffected
    // by it and a white tint brings the plain colours back.
    _spriteRenderers[index]->SetTint(_colours[index].Current() * _tint);
}

void LayeredSpriteSub::OnShift(EShiftMode previousMode, EShiftMode newMode) {
    for (int index = 0; index < GetRendererCount(); ++index) {
        RedetermineColour(index);
        const Colour colour = _colours[index][newMode];
        // Listeners hear only of layers whose colours differ between the two shifts.
        if (colour != _colours[index][previousMode]) _onRecoloured.Raise(GroupOf(index), colour);
    }
}

void LayeredSpriteSub::CollapseColours(EShiftMode keptMode) {
    for (int index = 0; index < GetRendererCount(); ++index) {
        // Read before the revert, to tell whether the visible colour changes. If blue is shown and
        // the revert leaves red, the layer is tinted anew and listeners are told; if red was shown
        // already, neither happens.
        const Colour shown = _colours[index].Current();
        _colours[index].RevertAllToDefault(keptMode);
        if (_colours[index].Current() == shown) continue;
        RedetermineColour(index);
        _onRecoloured.Raise(GroupOf(index), _colours[index].Current());
    }
}

bool LayeredSpriteSub::IsEqualTo(const IRendererTouchpoint& other) const {
    const auto* layered = dynamic_cast<const LayeredSpriteSub*>(&other);
    if (!layered || layered->GetRendererCount() != GetRendererCount()) return false;
    for (int index = 0; index < GetRendererCount(); ++index) {
        // Only sprite names and colours are compared. Atlas, position, flip and tint are not, so
        // an entity equals its mirrored copy.
        if (SpriteRefs[index].SubObjectName != layered->SpriteRefs[index].SubObjectName) return false;
        if (!_colours[index].IsAnyElementEqualTo(layered->_colours[index], ColorEqualityComparer::Instance))
            return false;
    }
    return true;
}

Box LayeredSpriteSub::GetBounds() const {
    if (_spriteRenderers.empty()) return {};
    // Starting from a real renderer's box keeps the default box from being counted in.
    Box bounds = _spriteRenderers.front()->Bounds();
    for (const auto& renderer : _spriteRenderers) bounds = bounds.Including(renderer->Bounds());
    return bounds;
}

int LayeredSpriteSub::GetPhysicsShapeCount(int rendererIndex) const {
    return HasLayer(rendererIndex) ? SpriteOutlines::Count(*_spriteRenderers[rendererIndex]) : 0;
}

void LayeredSpriteSub::GetPhysicsShape(std::vector<Vec2>& points, int shapeIndex, int rendererIndex) const {
    if (HasLayer(rendererIndex)) SpriteOutlines::Append(points, *_spriteRenderers[rendererIndex], shapeIndex);
}

void LayeredSpriteSub::EnableRenderer() {
    _enabled = true;
    RegenerateRendererEnabledState();
}

void LayeredSpriteSub::DisableRenderer() {
    _enabled = false;
    RegenerateRendererEnabledState();
}

void LayeredSpriteSub::RegenerateRendererEnabledState() {
    for (const auto& renderer : _spriteRenderers) renderer->SetEnabled(_enabled);
}

void LayeredSpriteSub::SetSortingOrder(int order) {
    // The event is raised only for a real change, unlike that of `SetSortingLayerID`, which is
    // raised even for the same id; `AutoOrderInLayer` filters out such repeats itself.
    if (order == _bufferedSortingOrder) return;
    _bufferedSortingOrder = order;
    for (const auto& renderer : _spriteRenderers) renderer->SetOrder(order);
    _onSortingOrderChanged.Raise(this);
}

void LayeredSpriteSub::SetSortingLayerID(int layerID) {
    _sortingLayerID = layerID;
    for (const auto& renderer : _spriteRenderers) renderer->SetSortingLayer(layerID);
    OnSortingLayerChanged.Raise(layerID);
}

void LayeredSpriteSub::SendToRenderLayer(std::string_view layerName) {
    SetSortingLayerID(SortingLayers::IdOf(layerName));
}

void LayeredSpriteSub::SendToObjectLayer(int layerId) {
    for (const auto& renderer : _spriteRenderers) renderer->Object().SetLayer(layerId);
}

void LayeredSpriteSub::Flip() {
    _flipped = !_flipped;
    // The axis is layer 0's own x, so that layer stays in place while the others change sides:
    // with the axis at 1, a layer at 3 goes to -1. Flipping twice restores the positions.
    const float axis = GetMirrorReferencePoint().x;
    for (const auto& renderer : _spriteRenderers) {
        renderer->SetFlipped(_flipped);
        const Vec2 position = renderer->Object().LocalPosition();
        renderer->Object().SetLocalPosition(Vec2(MathUtility::ReflectValueAcrossPivot(axis, position.x), position.y));
    }
    _onMirrored.Raise(this);
}

Vec2 LayeredSpriteSub::GetMirrorReferencePoint() const {
    return HasLayer(0) ? Vec2(GetRendererAtIndex(0)->LocalPosition()) : Vec2(0);
}

}  // namespace velmora
