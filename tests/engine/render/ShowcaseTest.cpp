/*
 * Loads a whole street as a scene and takes pictures of it near and far, by day and by night, and
 * under several kinds of weather. Besides the named screenshots, the tests check single pixels,
 * the share of daylight brightness kept at night, and whether an effect changes the picture at
 * all.
 */
#include "engine/render/RenderTest.h"

namespace velmora {
namespace {

float Brightness(const Pixels& picture, Vec2 world) {
    // Uses the main camera as it stands now, so it must not have moved since the picture was
    // taken. Screen rows count from the bottom and picture rows from the top: in a picture 100
    // high, screen row 0 is picture row 99.
    const Vec2i screen = Camera::Main()->WorldToScreen(world);
    const Colour colour = picture.At({screen.x, picture.Size().y - 1 - screen.y}).ToColour();
    return (colour.r + colour.g + colour.b) / 3;
}

class Showcase : public EngineTest {
protected:
    Showcase() {
        Scene::Get().LoadNow(Assets::Require<Template>("tests/showcase/street"));
        StepSeconds(0.3f);
    }

    static void LookAt(Vec2 centre, float size) {
        Camera::Main()->Object().SetPosition(centre);
        Camera::Main()->SetSize(size);
    }
};

TEST_F(Showcase, ShowsTheStreetNearAndFar) {
    const Pixels day = Screenshot("showcase-day");
    EXPECT_THAT(day.At({640, 2}), IsAbout(Rgba::From(*Assets::NamedColour("grass"))));
    LookAt({3, -3}, 3);
    Screenshot("showcase-near");
    LookAt({0, 0}, 22);
    Screenshot("showcase-far");
}

TEST_F(Showcase, AtNightIsDarkButForItsThreeKindsOfLight) {
    // Taken before the sun is switched off, as the measure for the night.
    const Pixels day = Engine::Get().Screenshot();
    Scene::Find("Sun")->SetActive(false);
    Scene::Find("Night")->SetActive(true);
    const Pixels night = Screenshot("showcase-night");

    // The share of daylight that is left: 0.8 by day and 0.4 by night give 0.5. The day's value is
    // the divisor, so the chosen places must not be black by day.
    const auto kept = [&](Vec2 place) { return Brightness(night, place) / Brightness(day, place); };
    EXPECT_LT(kept({-1.5f, -5.5f}), 0.55f);
    EXPECT_GT(kept({-1.3f, 1.9f}), 0.8f) << "beside a lamp";
    EXPECT_GT(kept({-9.05f, 3.4f}), 0.8f) << "in a window";
    EXPECT_GT(kept({7.2f, -5.7f}), 0.7f) << "on the pond";
}

TEST_F(Showcase, ShowsEachKindOfWeather) {
    for (const std::string_view name : {"rain", "snow", "fog", "confetti"}) {
        SCOPED_TRACE(name);
        SceneObject* effect = Assets::Require<Template>(fmt::format("tests/showcase/effects#{}", name))->Instantiate();
        StepSeconds(0.7f);
        const Pixels with = Screenshot(fmt::format("showcase-{}", name));
        // No time passes between the two pictures, so only the effect can make them differ. Hiding
        // it also keeps it out of the pictures of the next kind.
        effect->SetActive(false);
        EXPECT_FALSE(std::ranges::equal(with.All(), Engine::Get().Screenshot().All()));
    }
}

}  // namespace

}  // namespace velmora
