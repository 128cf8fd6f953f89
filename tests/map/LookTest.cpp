/*
 * These tests judge how things look: they lay out scenes, take screenshots and measure colours and
 * brightness in them, and they also check the colours and ids of the whole catalogue. LookAt fixes
 * the camera first, because Brightness turns world points into pixels through the camera as it
 * stands at that moment. BuildPark gives the shift tests a common scene whose ground and lamp
 * positions the sample points depend on. The last test follows a shift in play over time instead
 * of comparing pictures.
 */
#include "core/util/MainLight.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "harness/Maps.h"
#include "input/InputManager.h"
#include "map/background/BackgroundPainter.h"
#include "map/effects/TransitionEffect.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovableSub.h"
#include "map/rendering/LayeredSpriteSub.h"
#include "play/camera/CameraController.h"
#include "ui/UIAssistant.h"

namespace velmora {
namespace {

using testing::IsEmpty;
using testing::Not;

// Hides the interface and does not bring it back, so it suits tests that need nothing but the view
// from then on. The size goes to both the controller and the camera so that the two agree, and two
// frames pass before anything is measured.
void LookAt(Journey& game, Vec2 centre, float size) {
    UIAssistant::CanvasObject()->SetActive(false);
    CameraController::Instance()->IntroductionPanover(true);
    CameraController::Instance()->SetPosition(centre);
    CameraController::Instance()->SetZoomOffset(size);
    Camera::Main()->SetSize(size);
    game.Step(2);
}

/// Stands every thing of the catalogue on shelves of that length, the lowest things first. Gives the area they cover.
Box LayOutCatalogue(float shelfLength) {
    constexpr float GAP = 0.25f;
    std::vector<std::pair<Box, SceneObject*>> things;
    for (const auto& entry : EntityDataCollection::Instance()->EntityData) {
        if (!entry->LinkedTemplate || !entry->LinkedTemplate->Key().starts_with("templates/things/")) continue;
        SceneObject* object = entry->LinkedTemplate->Instantiate(Vec3(0));
        things.emplace_back(object->GetComponent<IRendererTouchpoint>()->GetBounds(), object);
    }
    // Sorting by height puts things of similar height on one shelf, so little space is lost above
    // them.
    std::ranges::sort(things, {}, [](const auto& thing) { return thing.first.Size().y; });

    Box area{{0, 0}, {shelfLength, 0}};
    Vec2 corner(0);
    for (const auto& [bounds, object] : things) {
        // Starts a new shelf when the next thing would stick out. On a shelf of length 10, a thing
        // 6 wide moves the corner to 6.25; one 5 wide would end at 11.25, so it goes to x = 0, a
        // gap above the highest thing so far. A thing wider than the shelf still gets placed and
        // widens the area.
        if (corner.x + bounds.Size().x > shelfLength) corner = {0, area.max.y + GAP};
        // The bounds were taken with the object at the origin, so their minimum is the offset from
        // its position to its lower left corner. With a minimum of (-0.5, 0) and the corner at (2,
        // 0), the thing moves to (2.5, 0).
        object->GetComponent<MovableSub>()->SavedMove(corner - bounds.min);
        area = area.Including(corner + bounds.Size());
        corner.x += bounds.Size().x + GAP;
    }
    return area;
}

// Colours the cells whose centres lie in the area, for the current shift mode. The colour name
// must exist, as the lookup is dereferenced unchecked.
void Paint(int layer, std::string_view colour, const Box& area) {
    const TileGrid& grid = *BackgroundPainter::Instance()->GetComponent<TileGrid>();
    constexpr int REACH = 60;
    // Cells from -60 to 59 are tried on both axes; an area reaching beyond them is painted only in
    // part.
    for (Vec2i cell(-REACH); cell.x < REACH; ++cell.x) {
        for (cell.y = -REACH; cell.y < REACH; ++cell.y) {
            if (area.Contains(grid.CellCentre(cell)))
                BackgroundPainter::Instance()->OverrideTile(layer, cell, *Assets::NamedColour(colour), Shift::Mode());
        }
    }
}

// The two sand strips matter to the brightness test: both of its sample points, (-8.2, -0.4) and
// (0, -3), lie on sand, so a difference between them comes from the light and not from the ground.
// Moving the lamp or the strips means choosing those points again.
void BuildPark(Journey& game) {
    Paint(0, "sand", {{-20, -2.6f}, {20, 0.4f}});
    Paint(0, "sand", {{-1.6f, -12}, {1.6f, 0}});
    Paint(1, "sky", {{4.4f, -6.6f}, {11, -3.6f}});
    const std::pair<const char*, Vec2> things[] = {
        {"oak-tree", {-10, 1.6f}},    {"apple-tree", {-5.5f, 2.2f}}, {"pine-tree", {10.5f, 1.5f}},
        {"tram", {4.5f, -0.4f}},      {"gas-lamp", {-7.5f, -2.6f}},  {"bench", {-5.5f, -3.2f}},
        {"cobbles", {-3, -0.6f}},     {"barrel", {-3, -1.2f}},       {"campfire", {-9, -5.6f}},
        {"fireflies", {8.5f, -3.6f}}, {"duck", {6.5f, -5}},          {"jazz-sign", {-1, 1}},
        {"lighthouse", {7.5f, 1.2f}}, {"teleporter", {2.8f, -5.6f}}, {"surprise-box", {-3, -5.5f}},
        {"goat", {-6, -5.8f}}};
    for (const auto& [name, position] : things) Place(game, name, position);
}

float Brightness(const Pixels& picture, Vec2 point) {
    const Vec2i onScreen = Camera::Main()->WorldToScreen(point);
    // Screen and picture count their rows from opposite ends: in a picture 1800 high, screen row 0
    // is picture row 1799. The three channels are then averaged to a value from 0 to 1.
    const Rgba pixel = picture.At({onScreen.x, picture.Size().y - 1 - onScreen.y});
    return static_cast<float>(pixel.r + pixel.g + pixel.b) / (3 * 255);
}

// Shrinking the picture to a single pixel leaves its average colour, of which the alpha is
// dropped.
Vec3 MeanColour(const Pixels& picture) {
    const Colour mean = picture.Resized({1, 1}).At({0, 0}).ToColour();
    return {mean.r, mean.g, mean.b};
}

TEST(Catalogue, HasOnlyThingsThatCanBeClickedRecolouredAndSavedByIds) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Box area = LayOutCatalogue(53);
        game.StepSeconds(1);
        ASSERT_GE(Entities().size(), 300);
        for (const Ref<Entity>& entity : Entities()) {
            SCOPED_TRACE(entity->Object().Name());
            EXPECT_NO_THROW(ScreenPointOn(entity));
            auto* colours = entity->GetComponent<IIndividuallyRecolourable>();
            if (!colours) continue;
            EXPECT_THAT(colours->GetColourGroups(), Not(testing::Contains(EColourGroupType::NotColourable)));
            // A recolourable thing has exactly one renderer more than it has colour groups.
            EXPECT_EQ(colours->GetColourGroups().size() + 1, colours->GetRendererCount());
            for (const EColourGroupType group : colours->GetColourGroups())
                EXPECT_TRUE(
                    PredefinedColourDatabase::Instance()->GetPredefinedColourForColour(colours->GetColourFor(group)));
            // A lower-case letter in this text would mean that something was written by name
            // instead of by number.
            const std::string sprites = entity->GetComponent<LayeredSpriteSub>()->Serialize(ESerializationType::Map);
            EXPECT_THAT(sprites, Not(testing::ContainsRegex("[a-z]")));
        }

        const std::string saved = MapSerializer::MapText();
        EXPECT_THAT(saved, Not(testing::ContainsRegex("\\{12>[^}]*;-1;"))) << "a sound has no id";
        LoadMapText(game, saved);
        // Compared inside EXPECT_TRUE, so a failure does not print two texts of several hundred
        // records.
        EXPECT_TRUE(MapSerializer::MapText() == saved);

        // The camera size is half the visible height, so the larger of the area's height and the
        // height its width requires is halved. An area 53 by 20 at an aspect of 16:9 needs 53 /
        // 1.78 = 29.8, which gives 14.9 plus a margin of 0.4.
        LookAt(game, area.Centre(), std::max(area.Size().y, area.Size().x / Camera::Main()->Aspect()) / 2 + 0.4f);
        Display::SetResolution({3200, 1800}, EWindowMode::Windowed);
        game.Step(2);
        game.Screenshot("catalogue");
    });
}

TEST(ShiftLook, DiffersForEachTypeAndLampsMatterAtNight) {
    Play([](Journey& game) {
        OpenEditor(game);
        BuildPark(game);
        LookAt(game, {0, 0}, 7);
        const Vec2 underLamp(-8.2f, -0.4f);
        const Vec2 inTheOpen(0, -3);

        OrderedMap<std::string, Pixels> pictures;
        for (const auto& [name, type] : OrderedMap<std::string, EShiftType>{{"day", EShiftType::Day},
                                                                            {"night", EShiftType::Night},
                                                                            {"overcast", EShiftType::Overcast},
                                                                            {"misty", EShiftType::Misty},
                                                                            {"cold", EShiftType::Cold}}) {
            Shift::SetShiftType(type);
            game.StepSeconds(0.5f);
            const Pixels picture = game.Screenshot("shift-" + name);
            // Each picture is compared with those taken before it, so the five types give ten
            // pairs. It is stored after the loop, since its distance to itself would be zero.
            for (const auto& [other, theirs] : pictures)
                EXPECT_GT(glm::distance(MeanColour(picture), MeanColour(theirs)), 0.08f) << name << " and " << other;
            pictures.Set(name, picture);
        }
        const Pixels& day = *pictures.Find("day");
        const Pixels& night = *pictures.Find("night");
        // Ratios within one picture are used, so the check does not hang on how dark the night is
        // as a whole. By day the lamp may make a difference of less than 15 percent.
        EXPECT_GT(Brightness(night, underLamp), 1.8f * Brightness(night, inTheOpen));
        EXPECT_LT(Brightness(day, underLamp), 1.15f * Brightness(day, inTheOpen));
    });
}

TEST(ShiftLook, FadesInPlayBehindATransitionThatGivesInputBack) {
    Play([](Journey& game) {
        OpenEditor(game);
        BuildPark(game);
        Shift::AddShiftMode(EShiftType::Night);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.StepSeconds(4);
        ASSERT_EQ(Shift::Type(), EShiftType::Day);

        Shift::ShiftToNext(1.75f, 1.5f);
        game.StepSeconds(0.2f);
        EXPECT_EQ(InputManager::Instance()->CurrentInputMode(), EInputMode::Paused);
        // A fifth of a second in, input is already paused, but the light is still that of the day:
        // the change has not yet begun to show.
        EXPECT_GT(MainLight::Light()->Tint().r, 0.9f);
        game.StepSeconds(1.3f);
        game.Screenshot("shift-transition");

        // By now 0.2 + 1.3 + 2 = 3.5 seconds have passed, more than the 1.75 + 1.5 = 3.25 asked
        // for. Input must be back, the red of the light low and the transition's object gone.
        game.StepSeconds(2);
        EXPECT_EQ(InputManager::Instance()->CurrentInputMode(), EInputMode::Gameplay);
        EXPECT_LT(MainLight::Light()->Tint().r, 0.4f);
        EXPECT_THAT(Scene::FindComponents<TransitionEffect>(), IsEmpty());
    });
}

}  // namespace
}  // namespace velmora
