/*
 * Checks how a Skeleton is dressed, posed, measured and drawn, and how a rig is read from its
 * data. Skins say which pictures the slots may show, the slots then choose among them, and bounds
 * and quads follow from what the slots hold. The helpers build a figure straight from the human
 * rig and draw it into a list whose vertices and batches can be counted without a screen. One test
 * goes through the interface component and a real screenshot.
 */
#include <fmt/format.h>

#include "engine/animation/FigureGraphic.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"
#include "engine/base/Console.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class Figure : public EngineTest {
protected:
    static Skeleton Wearing(const std::vector<std::string>& skins) {
        return Skeleton(Assets::Require<Rig>("skeletons/human"), skins);
    }

    // Each call draws into a list of its own, so the counts taken from two calls never add up.
    static DrawList Drawn(const Skeleton& figure) {
        DrawList list;
        list.BeginPass(nullptr, Colour::BLACK);
        // In the middle of the screen, since what falls outside it is left out.
        list.SetView(Affine::From(Vec2(list.TargetSize()) * 0.5f, 0, {100, 100}));
        figure.Draw(list, {}, Colour::WHITE);
        return list;
    }

    // The pointer serves for identity only: the tests compare it with what a slot holds and never
    // read through it.
    static Sprite* Picture(std::string_view key) {
        return Assets::Require<Sprite>(fmt::format("art/people/{}", key)).Get();
    }
};

TEST_F(Figure, ShowsTheLaterOfTwoSkinsAndOnlyOnceItsSlotsAreSet) {
    Skeleton figure = Wearing({});
    EXPECT_FALSE(figure.CurrentSkin());
    RigSkin outfit;
    for (const auto* name : {"FV/bodies/gent", "FV/tops/apron", "FV/tops/uniform"})
        outfit.Add(*figure.OwnRig()->FindSkin(name));
    figure.SetSkin(outfit);
    // A skin only offers pictures. Until a slot is set the figure shows nothing and its bounds are
    // empty.
    EXPECT_TRUE(figure.Bounds().IsEmpty());

    figure.Show("FV-Sleeve-L1", "FV-Sleeve-L1");
    // A slot that the rig does not have is passed over without an error.
    figure.Show("No-Such-Slot", "FV-Sleeve-L1");
    EXPECT_EQ(figure.SpriteIn("FV-Sleeve-L1"), Picture("tops#uniform.Sleeve.1"));
    EXPECT_FALSE(figure.SpriteIn("FV-Sleeve-R1"));

    figure.ResetSlots();
    // Both sleeves use the same picture. It comes from the uniform and not the apron, because the
    // uniform was added last.
    EXPECT_EQ(figure.SpriteIn("FV-Sleeve-R1"), Picture("tops#uniform.Sleeve.1"));
    EXPECT_EQ(figure.SlotColour("FV-Sleeve-R1"), Assets::NamedColour("navy-dark"));

    figure.SetSkin(*figure.OwnRig()->FindSkin("BV/bodies/gent"));
    // The new skin has no pictures for the front view, so resetting empties the FV slots and fills
    // the BV ones.
    figure.ResetSlots();
    EXPECT_FALSE(figure.SpriteIn("FV-Head-1"));
    EXPECT_EQ(figure.SpriteIn("BV-Head-1"), Picture("bodies#gent.BV-Head.1"));
}

TEST_F(Figure, IsDressedInPlaceAsIfByANewSkin) {
    const Rig& rig = *Assets::Require<Rig>("skeletons/human");
    const auto pictures = [](const Skeleton& figure) {
        // Collects addresses, so two skins count as equal only if they hold the very same pictures
        // in the same order.
        const auto all = figure.CurrentSkin()->Pictures();
        return std::vector<const SlotPicture*>(all.begin(), all.end());
    };
    Skeleton inPlace = Wearing({});
    Skeleton renewed = Wearing({});
    RigSkin outfit("apron");
    for (const auto* name : {"FV/bodies/child", "FV/tops/apron"}) {
        // With true the skin is added to what is already worn, and the worn skin takes the latest
        // name. With false, as further down, it replaces everything.
        inPlace.SetSkin(name, true, *rig.FindSkin(name));
        outfit.Add(*rig.FindSkin(name));
    }
    renewed.SetSkin(outfit);
    EXPECT_EQ(inPlace.CurrentSkin()->Name(), "FV/tops/apron");
    EXPECT_EQ(pictures(inPlace), pictures(renewed));
    EXPECT_FALSE(inPlace.CurrentSkin()->Build().empty());

    inPlace.SetSkin("hair", false, *rig.FindSkin("FV/hair/crest"));
    EXPECT_EQ(pictures(inPlace), pictures(Wearing({"FV/hair/crest"})));
    // The build came with the child's body. Hair alone brings none, so nothing of the child may be
    // left behind.
    EXPECT_TRUE(inPlace.CurrentSkin()->Build().empty());
}

TEST_F(Figure, LeavesOutWhatIsCoveredAndIsOneBatchEvenWhileItBlinks) {
    const auto quads = [](const std::vector<std::string>& skins) {
        // A quad has four vertices, so this counts the pictures drawn. Shoes add none to the bare
        // figure, since what they cover is left out.
        return Drawn(Wearing(skins)).Vertices().size() / 4;
    };
    EXPECT_EQ(quads({"FV/bodies/gent", "FV/shoes/brogues"}), quads({"FV/bodies/gent"}));
    // The beret hides the top of the crest, so the figure with the hat is the lower one.
    EXPECT_LT(Wearing({"FV/hair/crest", "FV/hats/beret"}).Bounds().max.y, Wearing({"FV/hair/crest"}).Bounds().max.y);

    Skeleton figure = Wearing({"FV/bodies/gent", "FV/hair/slick", "FV/hats/fedora", "FV/tops/trench-coat",
                               "FV/bottoms/trousers", "FV/shoes/brogues"});
    figure.PoseAt(*figure.OwnRig()->FindClip("idle-01"), 1.97f);
    EXPECT_EQ(Drawn(figure).Batches().size(), 1u);
    EXPECT_LE(Drawn(figure).Vertices().size() / 4, 30u);
}

TEST_F(Figure, HasBoundsThatFollowItsBuildPoseAndMirroring) {
    Skeleton figure = Wearing({"FV/bodies/gent", "FV/hair/side-parting", "FV/props/briefcase"});
    const Box standing = figure.Bounds();
    EXPECT_NEAR(standing.max.y, 1.96f, 0.05f);
    EXPECT_LT(Wearing({"FV/bodies/child", "FV/hair/side-parting"}).Bounds().max.y, 1.65f);

    figure.SetMirrored(true);
    // Mirroring swaps the sides: the right edge becomes the old left edge with its sign turned.
    // The box was copied before, so it still describes the figure as it stood.
    EXPECT_FLOAT_EQ(figure.Bounds().max.x, -standing.min.x);
    figure.PoseAt(*figure.OwnRig()->FindClip("hold"), 0);
    EXPECT_GT(figure.Bounds().max.y, standing.max.y + 0.15f);
}

TEST_F(Figure, InTheInterfaceIsTintedAndReportsTheEndOfEachRound) {
    auto* graphic =
        Make(
            R"({"Canvas": {}, "children": [{"scale": 4, "Rect": {"anchor": "Centre", "position": [0, -420]}, "FigureGraphic": {
        "rig": "skeletons/human", "clip": "walk",
        "skins": ["FV/bodies/lady", "FV/hair/waves", "FV/tops/lace-blouse", "FV/bottoms/long-skirt", "FV/shoes/heels", "FV/props/basket"]}}]})")
            ->GetComponentBelow<FigureGraphic>();
    int completions = 0;
    graphic->OnCompleted.Subscribe(graphic, [&] { ++completions; });
    StepSeconds(1.3f);
    // Two rounds in 1.3 s mean that one walk takes more than 0.43 s and at most 0.65 s.
    EXPECT_EQ(completions, 2);

    EXPECT_FALSE(graphic->Play("no-such-clip", false));
    EXPECT_TRUE(graphic->Play("active-01", false));
    StepSeconds(5);
    // Five seconds add just one completion, because the clip was played without looping. The
    // refused name adds none.
    EXPECT_EQ(completions, 3);

    graphic->Figure().SetSlotColour("FV-Skirt-1", {0, 1, 0, 1});
    const Pixels screen = Screenshot("figure-in-the-interface");
    // This point lies 20 pixels left of the middle and three quarters of the way down, on the
    // skirt. Moving or scaling the figure above means choosing it again.
    const Rgba skirt = screen.At({screen.Size().x / 2 - 20, screen.Size().y * 3 / 4});
    EXPECT_THAT((std::array<int, 3>{skirt.r, skirt.g, skirt.b}), testing::ElementsAre(0, 255, 0));
}

TEST_F(Figure, WhoseFileIsWrongIsRefusedWithTheReason) {
    // The least that the later rows build on. They append to it, so each of them starts with a
    // comma, and the loop adds the outer braces. In the row that expects "beyond", a key at time 2
    // lies past the clip's length of 1.
    const std::string bare = R"("bones": {"root": {}}, "views": {}, "sheets": [])";
    const std::pair<std::string, const char*> cases[] = {
        {R"("bones": {"arm": {"parent": "body"}})", "unknown bone \"body\""},
        {R"("bones": {}, "views": {"FV": []}, "sheets": ["art/animals"])", "no slot takes the sprite"},
        {bare + R"(, "clip": {})", "unknown field"},
        {bare + R"(, "clips": {"a": {"length": 1, "moves": {"tail": {}}}})", "unknown bone \"tail\""},
        {bare + R"(, "clips": {"a": {"length": 1, "moves": {"root": {"spin": 1}}}})", "unknown channel"},
        {bare + R"(, "clips": {"a": {"length": 1, "moves": {"root": {"x": [[0, 0], [2, 1]]}}}})", "beyond"},
        {bare + R"(, "graph": {"states": {"A": {}}, "transitions": [{"to": "B"}]})", "unknown state"},
    };
    for (const auto& [fields, reason] : cases) {
        const auto document = DataDocument::Parse("rig.json", "{" + fields + "}");
        EXPECT_THAT([&] { Read<AssetRef<Rig>>(document.Root()); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace velmora
