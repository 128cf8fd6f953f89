/*
 * Dresses figures from the rigs, poses them at a chosen moment of a clip and photographs them
 * together on sheets of forty cells. Stand does the work for one cell and already fails if a
 * drawing is missing or the figure has nothing to show. The tests decide who stands where and call
 * Photograph once at the end, when all the figures are in the scene. The table of outfits serves
 * both sheets, which pick people from it by index.
 */
#include <fmt/format.h>

#include "engine/animation/FigureRenderer.h"
#include "engine/animation/MotionClip.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using Outfit = std::vector<std::string>;

/// Between them they wear every drawing.
const std::vector<Outfit> PEOPLE = {
    {"bodies/gent", "hair/side-parting", "beards/handlebar", "eyewear/monocle", "hats/top-hat", "tops/frock-coat",
     "bottoms/checked-trousers", "shoes/spats", "props/cane"},
    {"bodies/lady", "hair/waves", "hats/flower-hat", "tops/lace-blouse", "bottoms/long-skirt", "shoes/button-boots",
     "props/parasol"},
    {"bodies/child", "hair/tousled", "hats/flat-cap", "tops/waistcoat", "bottoms/knickerbockers", "shoes/brogues",
     "props/newspaper"},
    {"bodies/stout", "hair/side-parting", "beards/mutton-chops", "hats/bobby-helmet", "tops/uniform",
     "bottoms/trousers", "shoes/brogues", "props/lantern"},
    {"bodies/elder", "hair/bun", "eyewear/spectacles", "tops/apron", "bottoms/ruffled-skirt", "shoes/button-boots",
     "props/basket"},
    {"bodies/child", "hair/plaits", "tops/striped-jersey", "bottoms/pleated-skirt", "shoes/heels", "props/balloon"},
    {"bodies/gent", "hair/slick", "hats/fedora", "tops/trench-coat", "bottoms/turn-ups", "shoes/brogues",
     "props/magnifier"},
    {"bodies/lady", "hair/bob", "hats/cloche", "tops/evening-bodice", "bottoms/pencil-skirt", "shoes/heels",
     "props/bouquet"},
    {"bodies/stout", "hair/curls", "eyewear/dark-glasses", "tops/dinner-jacket", "bottoms/trousers", "shoes/spats",
     "props/trumpet"},
    {"bodies/gent", "hair/slick", "tops/pinstripe-jacket", "bottoms/turn-ups", "shoes/spats", "props/briefcase"},
    {"bodies/lady", "hair/ponytail", "hats/bubble-helmet", "tops/space-suit", "bottoms/space-leggings",
     "shoes/moon-boots", "props/ray-gun"},
    {"bodies/lady", "hair/crest", "eyewear/visor", "tops/star-tunic", "bottoms/hoop-skirt", "shoes/moon-boots"},
    {"bodies/elder", "hair/balding", "tops/lab-coat", "bottoms/trousers", "shoes/brogues", "props/data-pad"},
    {"bodies/robot", "hats/antennae"},
    {"bodies/stout", "hair/tousled", "beards/full-beard", "hats/peaked-cap", "tops/striped-jersey", "bottoms/trousers",
     "shoes/button-boots"},
    {"bodies/gent", "hair/tousled", "hats/deerstalker", "tops/waistcoat", "bottoms/checked-trousers", "props/candle"},
    {"bodies/child", "hats/pilot-helmet", "tops/star-tunic", "bottoms/space-leggings", "shoes/moon-boots"},
    {"bodies/lady", "hair/curls", "hats/beret", "tops/trench-coat", "shoes/heels"},
    {"bodies/elder", "hair/balding", "hats/bowler", "tops/frock-coat", "bottoms/trousers", "shoes/brogues"},
    {"bodies/gent"},
};

class Wardrobe : public EngineTest {
protected:
    /// Stands a figure in that cell of a sheet of ten by four.
    void Stand(int cell, std::string_view rig, std::string_view view, const Outfit& outfit, std::string_view clip,
               float fraction) {
        // The doubled braces are how fmt writes a single one; only the last pair, inside the
        // quotes, takes the rig's name.
        SceneObject* object = Make(fmt::format(R"({{"FigureRenderer": {{"rig": "skeletons/{}"}}}})", rig));
        // Columns are 1.8 apart and rows 2.55, counted from the top left. Cell 27 is column 7 of
        // row 2: x = -8.1 + 12.6 = 4.5 and y = 2.7 - 5.1 = -2.4.
        object->SetPosition(Vec2(-8.1f + 1.8f * static_cast<float>(cell % 10),
                                 2.7f - 2.55f * std::floor(static_cast<float>(cell) / 10)));
        Skeleton& figure = object->GetComponent<FigureRenderer>()->Figure();
        for (const std::string& drawing : outfit) {
            const RigSkin* skin = figure.OwnRig()->FindSkin(fmt::format("{}/{}", view, drawing));
            // A fatal assertion leaves only this function. The test goes on with its next figure,
            // so one run can report several missing drawings.
            ASSERT_TRUE(skin) << drawing;
            figure.Wear(*skin);
        }
        const AssetRef<MotionClip> motion = figure.OwnRig()->FindClip(clip);
        // The fraction is a share of the clip's length, so callers need not know how long a clip
        // is. The object has no Animator to move the figure on from this pose.
        figure.PoseAt(*motion, fraction * motion->Length());
        EXPECT_FALSE(figure.Bounds().IsEmpty());
    }

    void Photograph(std::string_view name) {
        Make(R"({"Camera": {"size": 5.25, "background": "sand"}})");
        Step();
        Screenshot(name);
    }
};

TEST_F(Wardrobe, EveryDrawingIsWornFromTheFrontAndFromBehind) {
    OrderedSet<std::string> worn;
    // Twenty people fill cells 0 to 19 from the front and 20 to 39 from behind, which is the whole
    // sheet. A person added to the table would put two figures in one cell.
    for (int index = 0; index < std::ssize(PEOPLE); ++index) {
        Stand(index, "human", "FV", PEOPLE[index], "idle-01", 0);
        // The walk is shown at 0, 0.2, 0.4, 0.6 and 0.8 of its length in turn, so neighbours are
        // caught at different moments.
        Stand(index + 20, "human", "BV", PEOPLE[index], "walk", static_cast<float>(index % 5) / 5);
        for (const std::string& drawing : PEOPLE[index]) worn.Add(drawing);
    }
    // Goes through the rig's own skins, so a new drawing fails here until somebody in the table
    // wears it. The view in front of the first slash is cut off, as "FV/hair/crest" becomes
    // "hair/crest"; a name without a slash stays whole, since npos + 1 is 0.
    for (const auto& [name, skin] : Assets::Require<Rig>("skeletons/human")->Skins())
        EXPECT_TRUE(worn.Contains(name.substr(name.find('/') + 1))) << name << " is not on the sheet";
    Photograph("figures-wardrobe");
}

TEST_F(Wardrobe, PeopleAndAnimalsHaveTheClipsThatCharactersPlay) {
    int cell = 0;
    // The numbers are places in the table of outfits, here and below, so reordering that table
    // changes who is seen in these clips.
    for (const int person : {0, 1}) {
        // Five frames an eighth apart show the first half of the walk, from 0 to 0.5, and two
        // people fill the first row.
        for (int frame = 0; frame < 5; ++frame)
            Stand(cell++, "human", "FV", PEOPLE[person], "walk", static_cast<float>(frame) / 8);
    }
    for (const int person : {2, 6}) {
        for (const auto* clip : {"active-01", "active-02", "active-03", "active-04", "hold"})
            Stand(cell++, "human", "FV", PEOPLE[person], clip, 0.3f);
    }
    // Each animal takes seven cells, six from the front and one from behind, so the two fill cells
    // 20 to 33.
    for (const auto* animal : {"animals/dog", "animals/cat"}) {
        for (const auto* clip : {"idle-01", "idle-02", "active-01", "active-02", "walk", "hold"})
            Stand(cell++, "animal", "FV", {animal}, clip, 0.4f);
        Stand(cell++, "animal", "BV", {animal}, "walk", 0);
    }
    for (const auto* clip : {"idle-02", "idle-03", "idle-04"}) Stand(cell++, "human", "FV", PEOPLE[4], clip, 0.2f);
    // The three idle clips end at cell 36, so this is cell 37 and two cells of the sheet stay
    // empty.
    Stand(cell, "sparkle", "FV", {"sparkle/stars"}, "twinkle", 0.4f);
    Photograph("figures-clips");
}

}  // namespace
}  // namespace velmora
