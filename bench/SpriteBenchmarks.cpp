/*
 * Fills the view of a camera with random sprites, without any map or editor, and passes the scene
 * to the frame timers. This shows what drawing sprites costs by itself, next to the benchmarks
 * that open a whole map. A share of the sprites moves, so the frames are not all alike.
 */
#include "FrameTiming.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

constexpr int SPRITES = 9000;
constexpr int ONE_WALKER_IN = 20;
constexpr float CAMERA_SIZE = 30;

/// Paces up and down, so that the drawing order changes on every frame.
class Walker final : public Component {
    void OnFrame() override {
        // Scaled by the frame's duration, so the speed stays within one unit a second at any frame
        // rate, and the path swings over about two units.
        const float step = std::sin(static_cast<float>(Time::Now()) + _phase) * Time::Delta();
        // Height and depth change by the same amount, which keeps them equal, as they were when
        // the object was placed.
        Object().SetPosition(Position() + Vec3(0, step, step));
    }

    // Nearly a full turn of the sine, so that the walkers are out of step with each other.
    float _phase = Random::Float(0, 6);
};

void FillViewWithSprites(int count) {
    auto* camera = Scene::CreateObject("Camera")->AddComponent<Camera>();
    // The size has to be set before the visible area is asked for, since the sprites are spread
    // over that area.
    camera->SetSize(CAMERA_SIZE);
    const Box view = camera->VisibleArea();
    const auto& sprites = Assets::Require<SpriteSheet>("art/things/common")->SubAssets();
    for (int index = 0; index < count; ++index) {
        SceneObject* object = Scene::CreateObject("Thing");
        const float y = Random::Float(view.min.y, view.max.y);
        object->SetPosition(Vec3(Random::Float(view.min.x, view.max.x), y, y));
        auto* renderer = object->AddComponent<SpriteRenderer>();
        // The cast is unchecked, so this sheet may hold nothing but sprites.
        renderer->SetSprite(std::static_pointer_cast<Sprite>(Random::Pick(sprites).second));
        renderer->SetTint(renderer->CurrentSprite()->DefaultTint());
        if (index % ONE_WALKER_IN == 0) object->AddComponent<Walker>();
    }
}

template <void (*Time)(benchmark::State&)>
void WithSprites(benchmark::State& state) {
    Scene::Get().LoadNow(Assets::Require<Template>("scenes/empty"));
    // Seeding before the filling gives all three timers the same sprites, places and phases, so
    // their results can be compared.
    Random::Seed(1);
    FillViewWithSprites(static_cast<int>(state.range()));
    Time(state);
}

BENCHMARK(WithSprites<TimeFrameFloor>)->Name("SpritesFloor")->Arg(SPRITES)->UseRealTime();
BENCHMARK(WithSprites<TimeFrames>)->Name("Sprites")->Arg(SPRITES)->UseRealTime();
BENCHMARK(WithSprites<TimeFrameCpu>)->Name("SpritesCpu")->Arg(SPRITES)->UseRealTime();

}  // namespace

}  // namespace velmora
