#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace velmora {

inline constexpr Rgba RED{255, 0, 0};
inline constexpr Rgba GREEN{0, 255, 0};
inline constexpr Rgba BLUE{0, 0, 255};
inline constexpr Rgba BLACK{0, 0, 0};
inline constexpr Rgba WHITE{255, 255, 255};

inline namespace engine {

inline void PrintTo(const Rgba& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace engine

/// Allows for the rounding of the graphics card.
inline testing::Matcher<Rgba> IsAbout(Rgba wanted, int tolerance = 3) {
    const auto near = [=](std::uint8_t Rgba::* channel) {
        return testing::Field(channel, testing::AllOf(testing::Ge(wanted.*channel - tolerance),
                                                      testing::Le(wanted.*channel + tolerance)));
    };
    return testing::AllOf(near(&Rgba::r), near(&Rgba::g), near(&Rgba::b), near(&Rgba::a));
}

/// A world seen on black by a camera that shows ten units from bottom to top.
class RenderTest : public EngineTest {
protected:
    /// A square of one unit.
    SpriteRenderer& AddSquare(Rgba colour, Vec3 position = {}) {
        SceneObject* object = Scene::CreateObject("Square");
        object->SetPosition(position);
        auto* square = object->AddComponent<SpriteRenderer>();
        square->SetSprite(_white);
        square->SetTint(colour.ToColour());
        return *square;
    }

    /// Draws the screen, for `At` to look at.
    void Draw() { _picture = Engine::Get().Screenshot(); }

    Rgba At(Vec2 world) const {
        const Vec2i screen = _camera->WorldToScreen(world);
        return _picture.At({screen.x, _picture.Size().y - 1 - screen.y});
    }

    Rgba DrawnAt(Vec2 world) {
        Draw();
        return At(world);
    }

    static const DrawList& Recorded() { return Engine::Get().RecordFrame(); }

    Ref<Camera> _camera = Make(R"({"Camera": {"size": 5, "background": "#000000"}})")->GetComponent<Camera>();

private:
    AssetRef<Sprite> _white = Sprite::From(Texture::From(Pixels({100, 100}, WHITE)));
    Pixels _picture;
};

}  // namespace velmora
