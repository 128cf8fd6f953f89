/*
 * Checks how lights and grading change the colour of a plain grey background. The fixture adds a
 * global light, the sun, which tests tint or turn down to zero so that only their own light shows.
 */
#include "engine/render/RenderTest.h"
#include "engine/render/light/Light.h"

namespace velmora {
namespace {

class Lights : public RenderTest {
protected:
    // Leaves room above it, so that doubled brightness shows as 200 and not as a clipped 255.
    static constexpr Rgba GREY{100, 100, 100};

    Lights() { _camera->SetBackground(GREY.ToColour()); }

    Ref<Light> _sun = Make(R"({"Light": {"kind": "Global"}})")->GetComponent<Light>();
};

TEST_F(Lights, CostNothingWhilePlainWhiteAndCanDoubleTheBrightness) {
    Make(R"({"position": [40, 0], "Light": {}})");
    EXPECT_THAT(Recorded().Batches(), testing::IsEmpty());
    _sun->SetTint({0.5f, 1.5f, 9});
    // 100 times 0.5 and 1.5 gives 50 and 150. The factor 9 is held at 2, which gives 200.
    EXPECT_THAT(DrawnAt({}), IsAbout({50, 150, 200}));
}

TEST_F(Lights, AConeShinesOnlyWithinItsRadiusAndAngle) {
    _sun->SetIntensity(0);
    // The turn by -90 points the cone along positive x. Light is full up to radius 2 and fades out
    // by 4, and the point straight up is 90 degrees off the axis, outside the 45 on either side.
    Make(R"({"rotation": -90, "Light": {"radii": [2, 4], "angles": [60, 90], "colour": "#ff0000"}})");
    EXPECT_THAT(DrawnAt({1.5f, 0}), IsAbout({100, 0, 0}));
    EXPECT_THAT(At({3, 0}).r, testing::AllOf(testing::Gt(10), testing::Lt(60)));
    EXPECT_EQ(At({4.2f, 0}), BLACK);
    EXPECT_EQ(At({0, 1.5f}), BLACK);
}

TEST_F(Lights, AConcaveShapeOfEitherWindingIsFilledOnce) {
    _sun->SetIntensity(0);
    auto* light = Make(R"({"Light": {"kind": "Freeform", "falloffSize": 0.3}})")->GetComponent<Light>();
    // An L whose last point is doubled. Where its arms meet, an overlap in the filling would add
    // up to more than grey.
    std::vector<Vec2> shape{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}, {0, 4}};
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(shape)) {
        light->SetShape(shape);
        Draw();
        for (const Vec2& inside : {Vec2(3, 0.5f), Vec2(0.5f, 3), Vec2(0.5f, 0.4f)})
            EXPECT_THAT(At(inside), IsAbout(GREY));
        EXPECT_EQ(At({2, 2}), BLACK);
        EXPECT_THAT(At({2, -0.12f}).r, testing::AllOf(testing::Gt(10), testing::Lt(90)));
    }
}

TEST_F(Lights, GradingMultipliesAddsAndDarkensTheCorners) {
    Make(R"({"Grading": {"profile": {"multiply": [1, 0.5, 1], "add": [0, 0, 0.2], "vignette": "#000000"}}})");
    // Blue is 100 plus 0.2 of 255, so 151. The vignette leaves the middle alone.
    EXPECT_THAT(DrawnAt({}), IsAbout({100, 50, 151}));
    EXPECT_LT(At({-8.8f, 4.9f}).r, 20);
}

}  // namespace

}  // namespace velmora
