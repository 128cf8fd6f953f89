/*
 * Dresses a figure in an ordered list of coloured parts, and turns, measures, saves and loads it.
 * The list and the facing are the state; a change to them shows only once the parts are applied to
 * the renderer's skeleton again, as RebuildSkin and Mirror do. The first part is the body, which
 * also decides the movement speed and the custom collider. OnCreate has to come before anything
 * that draws, since it fetches the renderer.
 */
#include "characters/skin/SkinSub.h"

#include "characters/animation/AnimationUpdateManager.h"
#include "characters/skin/SkinDatabases.h"
#include "core/storage/SerializationHelper.h"
#include "editor/tools/context/ContextMenu.h"
#include "engine/animation/FigureGraphic.h"
#include "engine/animation/FigureRenderer.h"
#include "engine/render/SortingLayers.h"
#include "map/files/CurrentMapData.h"
#include "map/movement/MovementController.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

constexpr float SMALLEST_MEASURED_SIZE = 0.0001f;

// The fragment may stand anywhere in the asset name. A part that is not loaded has no name to test
// and keeps its place.
bool IsSavedLast(const ColouredAttachment& worn) {
    return worn.IsLoaded() && std::ranges::any_of(SkinSub::DELAYED_SAVE, [&](std::string_view fragment) {
               return worn.LoadedAttachment->AssetName().find(fragment) != std::string::npos;
           });
}

// Takes only -1 and 1; a stored 0 or 2 gives the fallback.
int ReadSign(std::string_view text, int fallback) {
    const int sign = SerializationHelper::Deserialize<int>(text);
    return sign == -1 || sign == 1 ? sign : fallback;
}

}  // namespace

void SkinSub::Describe(Fields<SkinSub>& fields) {
    // The facing goes through its setter, so a described 0 becomes 1 and the field holds only -1
    // or 1.
    fields.Add("_colouredAttachments", &SkinSub::_colouredAttachments).Add("_facing", &SkinSub::SetFacing);
}

void SkinSub::OnCreate() {
    _renderer = Object().GetOrAddComponent<FigureRenderer>();
    _renderer->SetPosedOnRequest(true);
    if (_colouredAttachments.empty()) return;

    // A template is dressed at once, since it is saved for the undo history before it starts.
    if (!SkeletonDataAsset()) _renderer->SetRig(_colouredAttachments.front().LoadedAttachment->DataAsset);
    RebuildSkin();
    _initialized = true;
}

void SkinSub::OnStart() {
    _localUpdateId = AnimationUpdateManager::GetId();
    _initialized = true;
    CountOnce();
    if (auto* movement = GetComponent<MovementController>()) {
        movement->OnMoveStarted.Subscribe(this, &SkinSub::ApplyFacing);
    }
    SetMovementSpeed();
}

void SkinSub::OnFrame() {
    if (_localUpdateId == UpdateId) UpdateAnimationState();
}

void SkinSub::OnDestroy() {
    if (_isCounted) CurrentMapData::SetCharacterCount(CurrentMapData::CharacterCount() - 1);
}

// Both Deserialize and OnStart come here. The flag keeps a character that goes through both from
// counting twice, and tells OnDestroy whether there is a count to take back.
void SkinSub::CountOnce() {
    if (!std::exchange(_isCounted, true)) CurrentMapData::SetCharacterCount(CurrentMapData::CharacterCount() + 1);
}

// The event is raised even without a rebuild, so a caller that adds several parts can leave the
// redraw to the last one, while listeners hear of each.
void SkinSub::AddAttachment(AssetRef<AttachmentReference> part, ColoursByGroupType colours, bool rebuildSkin) {
    _colouredAttachments.push_back({std::move(part), std::move(colours)});
    if (rebuildSkin) RebuildSkin();
    OnSkinChange.Raise();
}

void SkinSub::ChangeAttachments(std::vector<ColouredAttachment> attachments) {
    _colouredAttachments = std::move(attachments);
    RebuildSkin();
    OnSkinChange.Raise();
}

void SkinSub::RebuildSkin() {
    ApplySkin(_renderer->Figure());
    SetMovementSpeed();
}

// Takes the skeleton as an argument, so the same clothes can be put on one that is not the
// renderer's.
void SkinSub::ApplySkin(Skeleton& skeleton) const {
    for (const ColouredAttachment& worn : _colouredAttachments) worn.Apply(skeleton, _facing > 0);
}

void SkinSub::Mirror() {
    _facing = -_facing;
    ApplySkin(_renderer->Figure());
}

void SkinSub::ApplyFacing(Vec2 target) {
    // Level counts as higher: from y 5, a target at y 5 gives 1 and one at y 4.9 gives -1. An
    // unchanged facing ends here, without a redraw or an event.
    if (const int wanted = target.y >= Position().y ? 1 : -1; wanted == _facing) return;
    Mirror();
    OnSkinChange.Raise();
}

const AssetRef<Rig>& SkinSub::SkeletonDataAsset() const {
    return _renderer->OwnRig();
}

void SkinSub::SetSkeletonDataAsset(FigureGraphic& graphic) const {
    graphic.SetRig(SkeletonDataAsset());
    // The preview gets the front view, whichever way the character itself faces.
    if (!_colouredAttachments.empty()) _colouredAttachments.front().Apply(graphic.Figure(), false);
}

void SkinSub::SetMovementSpeed() const {
    auto* movement = GetComponent<MovementController>();
    if (!movement || _colouredAttachments.empty() || !_colouredAttachments.front().IsLoaded()) return;
    movement->SetSpeed(_colouredAttachments.front().LoadedAttachment->MovementSpeed);
}

void SkinSub::UpdateAnimationState() const {
    _renderer->UpdatePose();
}

void SkinSub::OpenCharacterEdit() const {
    UIWindow::Open(ContextMenu::CharacterEditWindowRef());
}

void SkinSub::LinkToActions(ActionByElement& actionByElement) {
    AddAction(actionByElement, EContextElement::CharacterEdit, [self = Ref(this)] {
        if (self) self->OpenCharacterEdit();
    });
}

std::string SkinSub::Serialize(ESerializationType) {
    const int skeletonId = SkeletonDataAssetDatabase::Instance()->GetIdByObject(SkeletonDataAsset());
    std::string text = SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, skeletonId, _facing,
                                                 Object().LocalScale().x);

    // Works on a copy, so that saving does not change what is worn over what. The rotation moves
    // one part to the end and keeps the rest in order: body, candle, hat becomes body, hat,
    // candle.
    std::vector<ColouredAttachment> inOrder = _colouredAttachments;
    if (const auto last = std::ranges::find_if(inOrder, IsSavedLast); last != inOrder.end()) {
        std::rotate(last, last + 1, inOrder.end());
    }
    for (const ColouredAttachment& worn : inOrder) text += SerializationHelper::CLASS_SEPARATOR + worn.Serialize();
    return text;
}

void SkinSub::Deserialize(std::string_view data, ESerializationType) {
    // Empty data changes nothing and does not mark the character as loaded.
    if (data.empty()) return;
    const TextParts pieces = SerializationHelper::SplitClasses(data);
    // The head comes first because an unknown skeleton throws, which leaves the count and the worn
    // parts untouched. The skeleton must also be set before RebuildSkin applies the parts to it.
    ReadHead(pieces[0]);
    CountOnce();

    _colouredAttachments.clear();
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        ColouredAttachment worn = ColouredAttachment::Deserialize(pieces[index]);
        // A part that did not load is dropped, and the rest are still worn.
        if (worn.IsLoaded()) _colouredAttachments.push_back(std::move(worn));
    }
    RebuildSkin();
    _initialized = true;
}

void SkinSub::ReadHead(std::string_view head) {
    const TextParts fields = SerializationHelper::SplitVariables(head);
    const AssetRef<Rig> rig =
        SkeletonDataAssetDatabase::Instance()->GetObjectByID(SerializationHelper::Deserialize<int>(fields[0]));
    if (!rig) throw ParseError("A character has an unknown skeleton");
    _renderer->SetRig(rig);

    // A head with any other number of fields gives just the skeleton; facing and scale stay as
    // they were.
    if (fields.size() != 3) return;
    _facing = ReadSign(fields[1], FACING_FALLBACK);
    Object().SetLocalScale({ReadSign(fields[2], LOCALSCALEX_FALLBACK), Object().LocalScale().y});
}

bool SkinSub::IsEqualTo(const IRendererTouchpoint& other) const {
    const auto* character = dynamic_cast<const SkinSub*>(&other);
    return character &&
           std::ranges::equal(_colouredAttachments, character->_colouredAttachments, &ColouredAttachment::LooksLike);
}

Box SkinSub::GetBounds() const {
    return _renderer->Bounds();
}

bool SkinSub::HasCustomCollider() const {
    return !_colouredAttachments.empty() && _colouredAttachments.front().HasCustomCollider();
}

// The index is ignored: there is one shape, or none while the figure's bounds are empty and the
// body brings no collider.
int SkinSub::GetPhysicsShapeCount(int) const {
    return HasCustomCollider() || !_renderer->Figure().Bounds().IsEmpty() ? 1 : 0;
}

void SkinSub::GetPhysicsShape(std::vector<Vec2>& points, int, int) const {
    if (HasCustomCollider()) {
        const AttachmentReference& body = *_colouredAttachments.front().LoadedAttachment;
        points.insert(points.end(), {body.ColliderSize, body.ColliderOffset});
        return;
    }
    const Vec2 size = _renderer->Figure().Bounds().Size();
    // The points are a size and then an offset, not an outline. Each side falls back alone: a
    // measured 0 by 1.8 gives 0.77 by 1.8.
    points.emplace_back(size.x > SMALLEST_MEASURED_SIZE ? size.x : WIDTH_FALLBACK,
                        size.y > SMALLEST_MEASURED_SIZE ? size.y : HEIGHT_FALLBACK);
    points.emplace_back(0, 0);
}

Colour SkinSub::GetRendererColour() const {
    return _renderer->Tint();
}

void SkinSub::SetRendererColour(Colour tint) {
    _renderer->SetTint(tint);
}

bool SkinSub::GetEnabled() const {
    return _renderer->IsEnabled();
}

void SkinSub::SetShown(bool shown) {
    if (shown == GetEnabled()) return;
    _renderer->SetEnabled(shown);
    OnActivityChanged.Raise(this, shown);
}

int SkinSub::GetSortingOrder(bool) const {
    return _renderer->Order();
}

void SkinSub::SetSortingOrder(int order) {
    if (order == _renderer->Order()) return;
    _renderer->SetOrder(order);
    _onSortingOrderChanged.Raise(this);
}

int SkinSub::GetSortingLayerID() const {
    return _renderer->SortingLayer();
}

void SkinSub::SetSortingLayerID(int layerID) {
    _renderer->SetSortingLayer(layerID);
    OnSortingLayerChanged.Raise(layerID);
}

void SkinSub::SendToRenderLayer(std::string_view layerName) {
    SetSortingLayerID(SortingLayers::IdOf(layerName));
}

void SkinSub::Flip() {
    // Mirrors left and right through the sign of the x scale; the facing between front and back is
    // untouched.
    Object().SetLocalScale(Object().LocalScale() * Vec2(-1, 1));
    _onMirrored.Raise(this);
}

}  // namespace velmora
