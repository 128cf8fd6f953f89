/*
 * Builds a user interface copy of what a renderer shows, by one of two routes. A skin becomes an
 * animated figure that a routine fits later, while layered sprites and containers become a list of
 * layers that is centred, scaled as one and turned into images at once. Centring must come before
 * the images are made, because they are placed by the adjusted offsets.
 */
#include "ui/previews/UILayeredSpriteUtility.h"

#include <ranges>

#include "characters/animation/AnimationSub.h"
#include "characters/containers/ContainerSpriteSub.h"
#include "characters/skin/SkinSub.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/animation/FigureGraphic.h"
#include "engine/animation/MotionClip.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/layout/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "map/rendering/LayeredSpriteSub.h"
#include "ui/previews/SkeletonUIResizeHelper.h"

namespace velmora {

namespace {

constexpr float FIGURE_MARGIN = 15;

SceneObject& AddCentred(std::string name, SceneObject* parent, bool isFlipped) {
    SceneObject& object = *Scene::CreateObject(std::move(name), parent);
    Rect::Of(object).SetAnchor(EAnchor::Centre);
    // Mirroring is a negative horizontal scale, which SkeletonUIResizeHelper later reads back to
    // place a flipped figure.
    object.SetLocalScale({isFlipped ? -1 : 1, 1});
    return object;
}

void AddLayer(const LayeredSubSpriteData& layer, SceneObject* parent, float scale) {
    SceneObject& object = AddCentred(layer.Sprite->AssetName(), parent, layer.Flipped);
    Image& image = *object.AddComponent<Image>();
    image.SetSprite(layer.Sprite);
    image.SetTint(layer.Color);
    image.SetTakesPointer(false);
    image.Area().SetSizeOffset(layer.Sprite->Frame().Size() * scale);
    // Offset and size share one scale, so the layers keep their places relative to each other.
    image.Area().SetAnchoredPosition(Vec2(layer.Offset) * scale);
}

/// An entity's layers differ in size and are placed by their pivots, whereas images are placed by their middles.
void CentreOnFrames(std::span<LayeredSubSpriteData> layers) {
    std::optional<Box> whole;
    for (LayeredSubSpriteData& layer : layers) {
        // Left in the list on purpose: CreateSpritesFromDataList reports it and fails.
        if (!layer.Sprite) continue;
        const Box& frame = layer.Sprite->Frame();
        // Moves the offset from the pivot to the middle of the frame. With an offset of (2, 0) and
        // a frame centred on (0.5, 1), the result is (2.5, 1), or (1.5, 1) if flipped.
        layer.Offset += Vec3(frame.Centre() * Vec2(layer.Flipped ? -1 : 1, 1), 0);
        const Box placed = Box::Around(layer.Offset, frame.Size());
        whole = whole.value_or(placed).Including(placed);
    }
    // Shifts all layers together so that their joint box is centred on the origin. If they span 0
    // to 4 across, each moves by -2.
    for (LayeredSubSpriteData& layer : layers) layer.Offset -= Vec3(whole.value_or(Box{}).Centre(), 0);
}

void AddFigure(const SkinSub& skin, SceneObject* parent) {
    const std::string& name = skin.Object().Name();
    // A separate object takes the fitting scale, since Resize scales the figure's parent and the
    // figure's own scale already holds the flip.
    SceneObject* const scaler = Scene::CreateObject(name + " Scaler ", parent);
    Rect::Of(*scaler).SetAnchor(EAnchor::Stretch);
    // A scale of zero keeps the figure unseen until Resize has measured it and sets the real one.
    scaler->SetLocalScale({});

    FigureGraphic& graphic = *AddCentred(name, scaler, skin.GetIsFlipped()).AddComponent<FigureGraphic>();
    skin.SetSkeletonDataAsset(graphic);
    // Without an idle animation no clip is started here, and the figure is then measured in the
    // pose it has.
    if (const auto* animation = skin.GetComponent<AnimationSub>(); animation && animation->IdleAnimation) {
        graphic.Play(animation->IdleAnimation->AssetName(), true);
    }
    skin.ApplySkin(graphic.Figure());
    RoutineAssistant::AssistRoutine(SkeletonUIResizeHelper::Resize(&graphic, &Rect::Of(*parent), FIGURE_MARGIN));
}

}  // namespace

EResultCode UILayeredSpriteUtility::CreateLayeredUISprite(IRendererTouchpoint* rendererTouchpoint,
                                                          SceneObject* parent) {
    if (const auto* skin = dynamic_cast<SkinSub*>(rendererTouchpoint)) {
        AddFigure(*skin, parent);
        return EResultCode::Success;
    }
    const auto* const layered = dynamic_cast<LayeredSpriteSub*>(rendererTouchpoint);
    const auto* const container = dynamic_cast<ContainerSpriteSub*>(rendererTouchpoint);
    // A touchpoint that is null or of another kind has nothing to build here, and this counts as
    // success.
    if (!layered && !container) return EResultCode::Success;

    std::vector<LayeredSubSpriteData> layers = layered ? layered->GetAsSpriteData() : container->GetAsSpriteData();
    // Must come before the last entry is read below, as an empty list has none.
    if (layers.empty()) return EResultCode::Failed;
    Vec2 closedSize{};
    if (container) {
        // A container's last entry is no layer, and only tells its size.
        closedSize = layers.back().Offset;
        layers.pop_back();
    }
    CentreOnFrames(layers);
    return CreateSpritesFromDataList(layers, parent, rendererTouchpoint, closedSize);
}

EResultCode UILayeredSpriteUtility::CreateSpritesFromDataList(std::span<const LayeredSubSpriteData> sprites,
                                                              SceneObject* parent,
                                                              const IRendererTouchpoint* rendererTouchpoint,
                                                              Vec2 defaultLargestSize) {
    // Starts from the given size, so a container's own size can set the scale even when its layers
    // are smaller.
    Vec2 largest = defaultLargestSize;
    // Checks every layer before any image is made, so a missing sprite leaves no half-built
    // picture under the parent.
    for (const LayeredSubSpriteData& layer : std::views::reverse(sprites)) {
        if (!layer.Sprite) {
            Log::PostLog(ESeverity::Warning,
                         "Found a null sprite for {0}, this objectives will not show in the objective list and "
                         "therefore this map might be unfinishable!",
                         rendererTouchpoint ? rendererTouchpoint->GetAttachedObject()->Name() : parent->Name());
            return EResultCode::Failed;
        }
        const Vec2 size = layer.Sprite->Frame().Size();
        // Layers are compared by area, and on a tie the one found first stays.
        if (size.x * size.y > largest.x * largest.y) largest = size;
    }
    // A largest layer of 2 by 1 gives 80 / 2 = 40 and is drawn 80 by 40. One of 0.5 by 0.5 would
    // give 160, is held at 100 and is drawn 50 by 50, so small pictures are not blown up to fill
    // the square.
    const float scale = std::min(OFFSET_MULTIPLIER, MAX_SPRITE_SIZE / std::max(largest.x, largest.y));
    // Goes from back to front, since the first layer belongs in front and later siblings are drawn
    // over earlier ones.
    for (const LayeredSubSpriteData& layer : std::views::reverse(sprites)) AddLayer(layer, parent, scale);
    return EResultCode::Success;
}

}  // namespace velmora
