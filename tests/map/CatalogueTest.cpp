/*
 * Follows the catalogue's tags from a preset's text to a search in the editor. Search words are
 * first turned into tag names in the current language and then matched against an entity's tags,
 * and a search in the scene moves entities to other layers according to the outcome.
 */
#include "core/util/LayeringConsts.h"
#include "engine/render/SortingLayers.h"
#include "engine/text/Localisation.h"
#include "map/MapTest.h"
#include "map/catalogue/EntityTags.h"
#include "map/entities/TagSub.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {
namespace {

bool Finds(std::string_view search, const std::vector<std::string>& tags) {
    return EntityTags::IsValidMatch(EntityTags::Instance()->FilterToHumanNames(search), tags);
}

TEST(EntityTags, TurnSearchWordsIntoTagsInTheCurrentLanguage) {
    Play([](Journey&) {
        EXPECT_TRUE(Finds("", {}));
        // One way only: a search for Plants finds what is tagged Trees, but not the reverse.
        EXPECT_TRUE(Finds("Plants", {"Trees"}));
        EXPECT_FALSE(Finds("trees", {"Plants"}));
        EXPECT_TRUE(Finds("flowe", {"Flowers"}));
        EXPECT_FALSE(Finds("flowe", {"Food"}));
        EXPECT_TRUE(Finds("food,  smal", {"Small", "Food"}));
        // Known words must both match, so Food alone fails. Beside an unknown word, as below, the
        // same food no longer filters and even Tools passes.
        EXPECT_FALSE(Finds("food smal", {"Food"}));
        EXPECT_TRUE(Finds("zzz food", {"Tools"})) << "an unknown word leaves the search to go by names";

        Localisation::SetLanguage(1);
        EXPECT_TRUE(Finds("ÁRBOLES ", {"Trees"}));
        EXPECT_FALSE(Finds("ÁRBOLES ", {"Food"}));
    });
}

TEST(EntityTags, KnowEveryTagThatTheCatalogueUses) {
    Play([](Journey&) {
        for (const auto& entry : EntityDataCollection::Instance()->EntityData) {
            for (const std::string& tag : entry->Tags) {
                EXPECT_TRUE(EntityTags::Instance()->ContainsTagWithName(tag))
                    << entry->EntityName.Name() << ": " << tag;
            }
        }
    });
}

TEST(PresetEntityData, TakesEachTagOnceAndTheLastPlainName) {
    const PresetEntityData preset(
        "p", "p;0|0|0\n[a{17>Props;}{20>A/ONE}]\n[b{17>Props;;Food;Lost}{20>A/TWO}]\n[c{17>A b;}{20>a.b}]\n", {});
    // Three entries give Props, then Props, Food and Lost, then A b. The repeat and the blanks
    // fall away, and Lost and A b are not taken up.
    EXPECT_THAT(preset.Tags, testing::ElementsAre("Props", "Food"));
    EXPECT_EQ(preset.PresetNameLocalized.Name(), "A/TWO");
}

TEST(SceneSearch, HighlightsMatchesAndPutsTheRestOutOfReachUntilItEnds) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref<Entity> chair = Place(game, "chair"), table = Place(game, "table", {3, 0});
        const auto layersOf = [](const Entity* entity) {
            return std::pair(SortingLayers::NameOf(entity->GetComponent<IRendererTouchpoint>()->GetSortingLayerID()),
                             entity->Object().Layer());
        };
        for (const Entity* entity : {chair, table}) entity->GetComponent<TagSub>()->UpdateShownTags("CHAI");
        EXPECT_THAT(layersOf(chair), testing::Pair("HighlightObjectLayer", 0));
        // A miss also changes the object's layer, which takes the table out of clicking, while the
        // chair keeps layer 0.
        EXPECT_THAT(layersOf(table), testing::Pair("HiddenObjectLayer", LayeringConsts::IGNORE_RAYCAST_OBJECT_LAYER));
        table->GetComponent<TagSub>()->ResetToDefaultLayer();
        EXPECT_THAT(layersOf(table), testing::Pair("Default", 0));
    });
}

}  // namespace
}  // namespace velmora
