/*
 * Drives the editor's catalogue with clicks, keys and drags as a player would, and checks which
 * tiles it shows, what they spawn and what undo takes back. The helpers at the top read tiles and
 * the page label from the scene. Edit opens an editor for a single run, while tests that need
 * files or a second run use an Installation. Input takes several frames to work through, so Settle
 * comes before results are read. Later tests measure boxes on the screen at several window shapes
 * and in several languages.
 */
#include "EditorSupport.h"
#include "core/flow/LoadAssistant.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/AssetPickerEntry.h"
#include "editor/panels/catalogue/AssetPickerMultiEntry.h"
#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "editor/panels/catalogue/CatalogueTile.h"
#include "editor/panels/catalogue/FilterText.h"
#include "editor/panels/structure/StructureOption.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/tutorial/TutorialActions.h"
#include "editor/tools/tutorial/TutorialWindowData.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/graphics/GraphicGroup.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "engine/platform/Display.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localisation.h"
#include "harness/Screen.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovableSub.h"
#include "map/movement/TargetingSlots.h"
#include "play/objectives/Objectives.h"
#include "ui/UIAssistant.h"

namespace velmora {
namespace {

using namespace testing;

AssetPicker& Catalogue() {
    // Needs an open editor, as front must not be called on an empty list.
    return *Scene::FindComponents<AssetPicker>().front();
}

std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const auto& tile : Catalogue().Entries()) {
        // Entries lists the tiles that are filtered out as well. Those that pass the filter stand
        // in the row at height 0, so the height tells them apart.
        if (Rect::Of(tile->Object()).AnchoredPosition().y == 0) names.push_back(tile->DisplayName());
    }
    return names;
}

std::string PageLabel() {
    return TextOf("Pages/Page");
}

Vec2 GripOf(const Entity* entity) {
    // Objects are put down by their grip, so this is the point to compare with a click, not
    // Position.
    return entity->GetComponent<TargetingSlots>()->GetGrabWorldLocation();
}

void Search(Editor& editor, std::string_view text) {
    editor.Click("Search");
    editor.player.Type(text);
    // Enter leaves the field; until then keys are typed into it and do not act as shortcuts.
    editor.player.Press(EKey::Enter);
    editor.Settle();
}

TEST(Catalogue, PlacesAnObjectThatSurvivesUndoRedoSavingAndLoading) {
    Installation machine;
    machine.Play([&](Journey& game) {
        Editor editor(game);
        editor.Click("Eras/Victorian");
        editor.Click("Tag Row/Street");
        Search(editor, "lamp");
        // Era, tag and search must hold together. The oil lamp and the street lamp match the word
        // as well, so it is the era or the tag that hides them.
        EXPECT_THAT(ShownNames(), AllOf(Contains("Gas lamp"), Not(Contains("Oil lamp")), Not(Contains("Street lamp")),
                                        Each(HasSubstr("lamp"))));
        EXPECT_EQ(PageLabel(), "1 / 1");

        editor.PlaceFromCatalogue("GAS_LAMP", {3, 1});
        ASSERT_THAT(Entities(), SizeIs(1));
        EXPECT_THAT(GripOf(Entities()[0]), IsAt(3, 1));
        // After the click nothing may be left hanging on the pointer.
        EXPECT_FALSE(ArchitectMover::MoveActive());

        editor.Click("Undo");
        EXPECT_THAT(Entities(), IsEmpty());
        // The count is kept apart from the objects themselves, so undo has to correct both.
        EXPECT_EQ(CurrentMapData::ObjectCount(), 0);
        editor.Click("Redo");
        ASSERT_THAT(Entities(), SizeIs(1));
        // Redo has to bring back an object that can be used, which selecting it shows.
        editor.Select(Entities()[0]);
        EXPECT_EQ(editor.Selected(), Entities());

        CurrentMapData::SetMapName("Lamp");
        editor.Shortcut(EKey::S);
        const std::string saved = machine.Read("SavedCreations/Lamp.arctct");
        LoadAssistant::LoadMap(machine.Path("SavedCreations/Lamp.arctct"), false, EGameState::Architect);
        game.WaitUntilLoaded();
        editor.Settle();
        ASSERT_THAT(Entities(), SizeIs(1));
        EXPECT_THAT(GripOf(Entities()[0]), IsAt(3, 1));
        // Writing the loaded map again must give exactly the saved text, so nothing was lost or
        // reordered on the way.
        EXPECT_EQ(MapSerializer::MapText(), saved);
    });
}

TEST(Catalogue, TileSpawnsWhenDraggedOntoTheMapAndScrollsWhenDraggedSideways) {
    Edit([](Editor& editor) {
        const Ref<Entity> bystander = Place(editor.game, "barrel", {-6, 3});
        // Selected on purpose: a drag that starts on a tile must not move the current selection
        // along with the new object.
        editor.Select(bystander);
        editor.player.Drag(editor.player.Reach("Tiles/BIRCH"), editor.OnScreen({2, 2}), EMouseButton::Left, 0.6f);
        editor.Settle();
        ASSERT_THAT(Entities(), SizeIs(2));
        EXPECT_THAT(GripOf(Entities()[1]), IsAt(2, 2));
        EXPECT_THAT(bystander->Position(), IsAt(-6, 3));
        EXPECT_FALSE(ArchitectMover::MoveActive());
        // Spawning and dropping count as one action, so a single undo removes the birch.
        EXPECT_THAT(ActionTracker::TrackedActions(), SizeIs(1));

        const Vec2 tile = editor.player.Reach("Tiles/BIRCH");
        // The same gesture sideways moves the strip and spawns nothing, so the direction of the
        // drag decides.
        editor.player.Drag(tile, tile - Vec2(200, 0));
        editor.Settle();
        EXPECT_THAT(Entities(), SizeIs(2));
        EXPECT_LT(Rect::Of(Catalogue().Object()).AnchoredPosition().x, -200);
    });
}

TEST(Catalogue, PagesStayWithinWhatTheFilterLeaves) {
    Edit([](Editor& editor) {
        // On the first page there is nothing before it, and the button leaves the page at 1.
        editor.Click("Previous Page");
        EXPECT_THAT(PageLabel(), StartsWith("1 / "));
        editor.Click("Next Page");
        // The shoulder button turns pages like the button on the screen, so the two together lead
        // from page 1 to 3.
        editor.player.Press(EGamepadButton::RightShoulder);
        editor.Settle();
        EXPECT_THAT(PageLabel(), StartsWith("3 / "));

        Search(editor, "no such thing");
        EXPECT_THAT(ShownNames(), IsEmpty());
        editor.Click("Next Page");
        // An empty result still counts as one page, which keeps the label and the buttons in
        // range.
        EXPECT_EQ(PageLabel(), "1 / 1");
    });
}

TEST(Catalogue, ShortScrollStaysOnItsPageAndTheNextPageIsTheOneAfterIt) {
    Edit([](Editor& editor) {
        ScrollView& strip = *Catalogue().GetComponentAbove<ScrollView>();
        // The normalised position is a share of the hidden width, so dividing by it scrolls 30
        // units whatever the size: with 600 units hidden this sets 0.05.
        strip.SetNormalisedPosition(EAxis::Horizontal, 30 / (strip.Content().Size().x - strip.Viewport().Size().x));
        editor.Settle();
        ASSERT_LT(Rect::Of(Catalogue().Object()).AnchoredPosition().x, -10);
        EXPECT_THAT(PageLabel(), StartsWith("1 / "));
        // The strip stands between two pages here. Counting has to start from the page shown, so
        // this leads to 2 and not back to the start of 1.
        editor.Click("Next Page");
        EXPECT_THAT(PageLabel(), StartsWith("2 / "));
        editor.Click("Previous Page");
        EXPECT_THAT(PageLabel(), StartsWith("1 / "));
        // Turning back lands exactly on the start of the page, not at the 30 units of the earlier
        // scroll.
        EXPECT_EQ(Rect::Of(Catalogue().Object()).AnchoredPosition().x, 0);
    });
}

TEST(Catalogue, TagButtonsReplaceEachOtherAndFollowTheLanguage) {
    Edit([](Editor& editor) {
        editor.Click("Tag Row/Plants");
        editor.Click("Eras/Noir");
        editor.Click("Tag Row/Animals");
        // Animals took the place of Plants, so the birch is gone, while the era stayed: the swan
        // is an animal and is hidden by Noir.
        EXPECT_THAT(ShownNames(), AllOf(Contains("Cat"), Not(Contains("Birch")), Not(Contains("Swan"))));

        Localisation::SetLanguage(1);
        editor.Click("Eras/Victorian");
        // The names are now in the other language but the tag still holds, so the swan is there as
        // Cisne and the barrel is not.
        EXPECT_THAT(ShownNames(), AllOf(Contains("Cisne"), Not(Contains("Barril"))));
        editor.Click("Tag Row/Animals");
        // Clicking an active tag or era again turns it off. With both off and no search, all tiles
        // are shown.
        editor.Click("Eras/Victorian");
        EXPECT_THAT(ShownNames(), SizeIs(Catalogue().Entries().size()));
    });
}

TEST(Catalogue, EraWordTakesTheFrontOfTheFilterAndLeavesTheRestAsItWas) {
    Edit([](Editor&) {
        AssetPicker& catalogue = Catalogue();
        int refilters = 0;
        // The listener has to live as long as the subscription matters, since its end would end
        // the subscription.
        const Tracked listener;
        catalogue.OnActiveFilterChangedEvent.Subscribe(&listener, [&](const std::string&, bool) { ++refilters; });
        // These helpers return the change without making it, so that the table below can hold it.
        // The word is captured by value because the parameter is gone by the time the change runs.
        const auto era = [&](const char* word) {
            return [&catalogue, word] { catalogue.EraFilterChanged(word, true); };
        };
        const auto apply = [&](const char* word) { return [&catalogue, word] { catalogue.ApplyFilter(word, false); }; };
        const auto remove = [&](const char* word) {
            return [&catalogue, word] { catalogue.RemoveFilter(word, false); };
        };
        const auto set = [&](const char* text) {
            return [&catalogue, text] { catalogue.ActiveFilterChanged(text, false); };
        };
        struct Step {
            std::function<void()> change;
            std::string filter;
            int refilters;
        };
        // An era goes in front with a space and replaces the era before it. After "noir " alone a
        // single space is left, and "victorian " in front of that gives two. Removing a word that
        // is not there still tells the listeners once, while applying a blank or removing an empty
        // word does not.
        const std::vector<std::vector<Step>> sequences = {
            {{set("kitchen"), "kitchen", 1},
             {era("noir"), "noir kitchen", 1},
             {era("victorian"), "victorian kitchen", 1},
             {era(""), "kitchen", 1}},
            // The word and its space alone keep the space when the era goes.
            {{era("noir"), "noir ", 1}, {era("victorian"), "victorian  ", 1}, {era(""), " ", 1}},
            {{apply("kitchen"), " kitchen", 1},
             {era("noir"), "noir  kitchen", 1},
             {remove("kitchen"), "noir ", 1},
             {era(""), " ", 1}},
            {{remove("kitchen"), "", 1}, {apply(" "), "", 0}, {remove(""), "", 0}, {era(""), "", 1}},
        };
        for (const std::vector<Step>& sequence : sequences) {
            // The era is cleared before the text, because clearing an era can leave a space
            // behind, which the second call then removes.
            catalogue.EraFilterChanged("", false);
            catalogue.ActiveFilterChanged("", false);
            for (std::size_t step = 0; step < sequence.size(); ++step) {
                SCOPED_TRACE(testing::Message()
                             << "step " << step << " of a sequence ending in \"" << sequence.back().filter << '"');
                // Set back after the preparation and before each step, since the earlier changes
                // were counted as well.
                refilters = 0;
                sequence[step].change();
                EXPECT_EQ(catalogue.ActiveFilter(), sequence[step].filter);
                EXPECT_EQ(refilters, sequence[step].refilters);
            }
        }
        refilters = 0;
        catalogue.EraFilterChanged("noir", false);
        EXPECT_EQ(catalogue.ActiveFilter(), "noir ");
        // With false as its second argument an era changes the text silently. The other three
        // calls pass false above and are still counted.
        EXPECT_EQ(refilters, 0);
    });
}

TEST(Catalogue, ControlsThatItsFilterNamesShowOrPulseUntilTheFilterLetsGo) {
    Edit([](Editor& editor) {
        const SceneObject& presetHint = *Scene::Find("Preset Hint");
        EXPECT_FALSE(presetHint.IsActiveSelf());
        editor.Click("Tag Row/Preset");
        EXPECT_TRUE(presetHint.IsActiveSelf());
        // The second click takes the tag out of the filter, and the hint goes with it.
        editor.Click("Tag Row/Preset");
        EXPECT_FALSE(presetHint.IsActiveSelf());

        const Image& mirror = *Scene::Find("Tool Strip/Mirror")->GetComponent<Image>();
        // Noted before the cue starts, to compare the pulsing tint with.
        const Colour rest = mirror.Tint();
        const std::string cue = FilterText::FirstWordOf("CueMirror");
        Catalogue().ApplyFilter(cue, false);
        editor.game.StepSeconds(1);
        EXPECT_NE(mirror.Tint(), rest);
        // Another word is still no reason to stop.
        editor.Click("Tag Row/Plants");
        editor.game.StepSeconds(1);
        EXPECT_NE(mirror.Tint(), rest);
        Catalogue().RemoveFilter(cue, false);
        // Checked without a step in between: letting go has to restore the tint at once, not when
        // a pulse happens to end.
        EXPECT_EQ(mirror.Tint(), rest);
    });
}

TEST(Catalogue, RefusedSpawnLeavesTheCountAndTheSelectionWorking) {
    Edit([](Editor& editor) {
        const Ref<Entity> birch = Place(editor.game, "birch");
        // A second birch would look like the objective, so spawning one raises a question first.
        MakeObjective(birch, "White bark");
        editor.Click("Tiles/BIRCH");
        editor.game.Screenshot("window-objective-conflict");
        editor.Answer("UI/CANCEL");
        EXPECT_EQ(CurrentMapData::ObjectCount(), 1);

        int refusals = 0;
        const Tracked listener;
        CurrentMapData::OnMaxObjectCountExeededEvent.Subscribe(&listener, [&] { ++refusals; });
        // Sets the count directly, which reaches the limit without creating that many objects.
        CurrentMapData::SetObjectCount(MapData::MAX_OBJECT_COUNT);
        // No objective looks like a poplar, so no question comes up and the limit alone refuses
        // it.
        editor.Click("Tiles/POPLAR");
        EXPECT_EQ(refusals, 1);
        EXPECT_THAT(Entities(), ElementsAre(birch));
        EXPECT_FALSE(ArchitectMover::MoveActive());
        // Neither the cancelled nor the refused spawn may leave an entry to undo.
        EXPECT_FALSE(ActionTracker::UndoAllowed());
    });
}

TEST(Catalogue, WhatGaveWayToASpawnComesBackWithItsUndo) {
    // One answer keeps the first birch and drops its objective; the other deletes the birch. A
    // single undo has to lead back to the same state from both.
    for (const char* answer : {"EDITOR/DROP_OBJECTIVE", "EDITOR/DELETE_OTHERS"}) {
        SCOPED_TRACE(answer);
        Edit([&](Editor& editor) {
            MakeObjective(Place(editor.game, "birch", {-4, 0}), "White bark");
            editor.Click("Tiles/BIRCH");
            editor.Answer(answer);
            // After the answer the new birch still follows the pointer, and this click puts it
            // down.
            editor.player.Click(editor.OnScreen({4, 1}));
            editor.Settle();
            EXPECT_THAT(Objectives::ObjectiveList(), IsEmpty());

            editor.Undo();
            // The new birch is gone and the old one stands in its place, whether it was kept or
            // had been deleted.
            EXPECT_THAT(editor.Positions(), ElementsAre(IsAt(-4, 0)));
            ASSERT_THAT(Objectives::ObjectiveList(), SizeIs(1));
            EXPECT_EQ(Objectives::ObjectiveList()[0]->Description, "White bark");
            // The number of objectives is counted apart from the list and has to be restored too.
            EXPECT_EQ(CurrentMapData::ObjectiveCount(), 1);
        });
    }
}

TEST(Catalogue, PutsTheLookAlikesThatASpawnDeletedBackIntoTheirContainersOnUndo) {
    Edit([](Editor& editor) {
        Place(editor.game, "chest", {1, -1});
        // Stands almost on the chest, close enough to become part of it once it is moved.
        MakeObjective(Place(editor.game, "birch", {1, -0.8f}), "White bark");
        // Only a thing that has started looks for a container when it moves.
        for (const Ref<Entity>& entity : Entities()) entity->GetComponent<MovableSub>()->SavedMove(entity->Position());
        editor.Settle();
        // Sorted, because undo may bring objects back in another order. The records are compared
        // whole, so a birch outside its container would show.
        const std::vector<std::string> before = SortedRecords();
        editor.Click("Tiles/BIRCH");
        editor.Answer("EDITOR/DELETE_OTHERS");
        editor.player.Click(editor.OnScreen({-4, 1}));
        editor.Settle();
        editor.Undo();
        EXPECT_EQ(SortedRecords(), before);
    });
}

TEST(Catalogue, PlayersPresetIsPlacedWithoutItsPictureAndCanBeDeleted) {
    Installation machine;
    machine.Play([](Journey& game) {
        Editor editor(game);
        Place(game, "barrel", {0, 0});
        Place(game, "bench", {3, 1});
        // The area covers both the barrel and the bench, so the preset holds two objects.
        editor.SelectArea({-2, -2}, {6, 4});
        editor.Click("Save As Preset");
        editor.Click("Preset Name");
        editor.player.Type("Rest");
        editor.Click("Confirm Preset");
        editor.Click("Tag Row/Preset");
        game.Screenshot("editor-presets");
    });
    // The removal is false if there was no such file, so this also proves that the picture had
    // been saved.
    ASSERT_TRUE(std::filesystem::remove(machine.Path("SavedPresets/Rest.preset.png")));

    // A second run on the same folder, so the preset has to come from the disk and show up without
    // its picture.
    machine.Play([](Journey& game) {
        Editor editor(game);
        editor.Click("Tag Row/Preset");
        editor.PlaceFromCatalogue("Rest", {-2, 2});
        const std::vector<Vec2> positions = editor.Positions();
        ASSERT_THAT(positions, SizeIs(2));
        // The bench stood (3, 1) from the barrel and must do so again. The absolute value leaves
        // open which of the two is listed first.
        EXPECT_THAT(glm::abs(positions[1] - positions[0]), IsAt(3, 1));
        // The middle of the preset, not its first object, goes to the chosen point, give or take
        // one unit.
        EXPECT_LT(glm::distance((positions[0] + positions[1]) / 2.0f, Vec2(-2, 2)), 1);
        // The objects of a preset arrive as one action and leave with one undo.
        editor.Undo();
        EXPECT_THAT(Entities(), IsEmpty());

        editor.Click("Rest/Delete Preset");
        editor.Answer("UI/DELETE");
        EXPECT_THAT(Catalogue().PlayerPresetEntries(), IsEmpty());
        EXPECT_THAT(Entities(), IsEmpty());
    });
    // Looked at after the game has closed, so nothing written on quitting may bring the preset
    // back.
    EXPECT_THAT(machine.Files(), Not(Contains(HasSubstr("Rest"))));
}

TEST(Catalogue, SearchStillFindsThePlayersPresetsBehindOneThatWasDeleted) {
    Edit([](Editor& editor) {
        EntityDataCollection& collection = *EntityDataCollection::Instance();
        // Borrows the content of a preset that already exists, so the new ones differ in name
        // alone.
        const std::string text = collection.PresetEntityData.front()->PresetData;
        for (const char* name : {"Crate A", "Crate B", "Crate C"}) {
            collection.AddPresetData(std::make_shared<PresetEntityData>(name, text, AssetRef<Texture>()), true);
        }
        // Takes out the first of the three, which moves the others up. A search that still went by
        // the old places would miss the last or show the wrong one.
        collection.RemoveRuntimePresetData("Crate A");
        const auto shownPresets = [] {
            std::vector<std::string> names;
            for (const auto& tile : Catalogue().PlayerPresetEntries()) {
                if (Rect::Of(tile->Object()).AnchoredPosition().y == 0) names.push_back(tile->DisplayName());
            }
            return names;
        };

        Search(editor, "crate c");
        EXPECT_THAT(shownPresets(), ElementsAre("Crate C"));
        editor.Click("Search");
        // Selects the old text, so that typing replaces it and does not add to it.
        editor.player.Press(EKey::LeftCtrl, EKey::A);
        editor.player.Type("crate");
        // There is no Enter before this, so the filter must follow the text while it is being
        // typed.
        editor.Settle();
        EXPECT_THAT(shownPresets(), ElementsAre("Crate B", "Crate C"));
    });
}

TEST(Catalogue, KeysTypedIntoTheSearchAreNoShortcuts) {
    Edit([](Editor& editor) {
        editor.Select(Place(editor.game, "barrel"));
        // Where the middle of the map appears on the screen gives away any movement of the view.
        const Vec2 origin = editor.OnScreen({});
        editor.Click("Search");
        editor.player.Type("dad");
        // Outside the field, holding a key such as D could move the view, and the backspace below
        // could affect the selected barrel.
        editor.player.Hold(EKey::D, 0.3f);
        editor.player.Press(EKey::Backspace);
        editor.Settle();
        EXPECT_THAT(Entities(), SizeIs(1));
        EXPECT_EQ(editor.OnScreen({}), origin);

        editor.player.Press(EKey::Enter);
        editor.Settle();
        editor.Select(Entities().at(0));
        // Shows that the shortcuts work again after Enter; without this, the checks above would
        // also pass if keys did nothing at all.
        editor.player.Press(EKey::Delete);
        EXPECT_THAT(Entities(), IsEmpty());
    });
}

TEST(Catalogue, GroupSlidesOpenOnItsPresets) {
    Edit([](Editor& editor) {
        const Ref<AssetPickerMultiEntry> group = Catalogue().MultiEntries().at(0);
        const std::vector<std::string>& presets = group->LinkedEntityData->LinkedPresets;
        // Measured before the group opens, because opening it widens the strip.
        const float closedWidth = Rect::Of(Catalogue().Object()).Size().x;
        editor.Click("Tiles/" + group->Object().Name() + "/Head");
        // Each preset in the group adds more than 100 units.
        EXPECT_GT(Rect::Of(Catalogue().Object()).Size().x, closedWidth + 100 * presets.size());

        editor.PlaceFromCatalogue(presets.back(), {0, 1});
        editor.game.Screenshot("editor-preset-group");
        EXPECT_THAT(Entities(), SizeIs(Gt(1)));
        // However many objects the preset held, one undo removes them.
        editor.Undo();
        EXPECT_THAT(Entities(), IsEmpty());
    });
}

TEST(Catalogue, PicturesKeepTheirLayersWhereTheyAreAndOnlyEverShrink) {
    Edit([](Editor& editor) {
        // A picture of a whole texture is as many reference units wide as the texture has pixels.
        const auto picture = [](Vec2i size) { return Sprite::From(Texture::From(Pixels(size, {255, 255, 255, 255}))); };
        // Builds an icon in a square of 80 by 80 and returns the box of each layer, in the order
        // in which they lie over one another. Offsets are in map units, 100 reference units each,
        // so 0.3 comes out as 30.
        const auto layers = [&](std::vector<Vec2> offsets, std::vector<Vec2i> sizes) {
            EntityData data;
            for (const Vec2i& size : sizes) data.Sprites.push_back(picture(size));
            data.SpriteOffsets = std::move(offsets);
            SceneObject* icon =
                editor.game.Make(R"({"name": "Icon", "Rect": {"size": [80, 80]}})", UIAssistant::CanvasObject());
            EXPECT_TRUE(CatalogueTile::BuildIcon(data, *icon));
            std::vector<Box> boxes;
            for (SceneObject* layer : icon->Children())
                boxes.push_back(Box::Around(Rect::Of(*layer).AnchoredPosition(), Rect::Of(*layer).Size()));
            return boxes;
        };
        const auto near = [](const Box& box) {
            return AllOf(Field(&Box::min, IsAt(box.min.x, box.min.y)), Field(&Box::max, IsAt(box.max.x, box.max.y)));
        };
        // A small layer off the middle stays where it is, and as large as it is.
        EXPECT_THAT(layers({{0.3f, -0.1f}}, {{40, 20}}), ElementsAre(near(Box::Around({30, -10}, {40, 20}))));
        // The whole spans 220 by 110 and shrinks to 80 wide; the back layer comes first, and neither is moved back to
        // the middle.
        const float s = 80.0f / 220;
        // The back layer reaches from -100 to 100 and the front one, centred at 100, up to 120,
        // which makes 220. In height they reach from -50 to 60, which makes 110. Both shrink by
        // the one factor 80 / 220, offsets included, or they would drift apart.
        EXPECT_THAT(layers({{0, 0}, {1, 0.5f}}, {{200, 100}, {40, 20}}),
                    ElementsAre(near(Box::Around(Vec2(100, 50) * s, Vec2(40, 20) * s)),
                                near(Box::Around({0, 0}, Vec2(200, 100) * s))));

        // An add-on's icon in the structure editor fits the square of its own picture.
        SceneObject* addon =
            editor.game.Make(R"({"include": "windows/structure-editor/addon"})", UIAssistant::CanvasObject());
        SceneObject& square = *addon->Find("Picture");
        // The square is 40 by 60 and the picture 200 by 100. The width allows a factor of 0.2 and
        // the height 0.6, and the smaller one gives 40 by 20.
        Rect::Of(square).SetSizeOffset({40, 60});
        const auto data = std::make_shared<EntityData>();
        data->Sprites.push_back(picture({200, 100}));
        ASSERT_TRUE(addon->GetComponent<StructureAddonOption>()->LinkEntityData(data, 0));
        ASSERT_EQ(square.ChildCount(), 1);
        EXPECT_THAT(Rect::Of(*square.Child(0)).Size(), IsAt(40, 20));

        EntityDataCollection& collection = *EntityDataCollection::Instance();
        const std::string text = collection.PresetEntityData.front()->PresetData;
        // Pairs of picture size and shown size. The first is small enough to stay as it is; for
        // the others the longer side becomes 80, so 60 by 200 shrinks by 0.4 to 24 by 80.
        const std::pair<Vec2i, Vec2> pictures[] = {
            {{40, 20}, {40, 20}}, {{256, 128}, {80, 40}}, {{100, 300}, {80.0f / 3, 80}}, {{60, 200}, {24, 80}}};
        for (const auto& [size, shown] : pictures) {
            const std::string name = fmt::format("Picture {}x{}", size.x, size.y);
            collection.AddPresetData(std::make_shared<PresetEntityData>(name, text, Texture::From(Pixels(size))), true);
            const auto& tiles = Catalogue().PlayerPresetEntries();
            const auto tile = std::ranges::find(tiles, name, [](const auto& one) { return one->Object().Name(); });
            // An ASSERT, because the next line reads through the iterator.
            ASSERT_NE(tile, tiles.end()) << name;
            EXPECT_THAT(Rect::Of(*(*tile)->Object().Find("Picture")).Size(), IsAt(shown.x, shown.y)) << name;
        }

        for (const Ref<AssetPickerMultiEntry>& group : Catalogue().MultiEntries()) {
            const float members = static_cast<float>(group->LinkedEntityData->LinkedPresets.size());
            // There is room for one more than the presets of the group, at 110 units each: three
            // presets give 440.
            EXPECT_FLOAT_EQ(Rect::Of(*group->Object().Find("Members")).Size().x, (members + 1) * 110)
                << group->Object().Name();
        }
    });
}

TEST(Catalogue, SearchOfTheMapPutsOtherObjectsOutOfReachUntilItIsOff) {
    Edit([](Editor& editor) {
        Place(editor.game, "barrel", {-3, 0});
        Place(editor.game, "bench", {3, 0});
        // Loads the map anew, so the objects are looked up by their places afterwards and not kept
        // from Place.
        editor.Reload();
        const Ref<Entity> barrel = EntityAt({-3, 0});
        const Ref<Entity> bench = EntityAt({3, 0});
        const Vec2 onBench = ScreenPointOn(bench);
        // Makes the search apply to the map as well as to the tiles.
        editor.Click("Filter Scene");
        Search(editor, "barr");
        // The area covers both objects, so it is the filter that keeps the bench out.
        editor.SelectArea({-6, -2}, {6, 3});
        EXPECT_THAT(editor.Selected(), ElementsAre(barrel));

        // The search text is still there. Switching the filter of the map off is enough to bring
        // the bench back within reach.
        editor.Click("Filter Scene");
        editor.player.Click(onBench);
        EXPECT_THAT(editor.Selected(), ElementsAre(bench));
    });
}

TEST(Catalogue, TutorialSinglesOutObjectsOfTheMapWithoutASearch) {
    Edit([](Editor& editor) {
        Place(editor.game, "barrel", {-3, 0});
        Place(editor.game, "bench", {3, 0});
        editor.Reload();
        const Ref<Entity> barrel = EntityAt({-3, 0});
        const Ref<Entity> bench = EntityAt({3, 0});
        const Vec2 onBench = ScreenPointOn(bench);
        TutorialWindowData step;
        step.MapName = TutorialActions::SameMapName;
        // The highlight belongs to a tutorial step, so one has to be set up first.
        TutorialActions::SetUp(step);

        TutorialActions::HighlightObjectInScene("barr");
        // Neither the search field nor the scene filter was touched, so the highlight alone limits
        // what the area picks.
        editor.SelectArea({-6, -2}, {6, 3});
        EXPECT_THAT(editor.Selected(), ElementsAre(barrel));

        // Once it is off, it stays off for the rest of the step.
        TutorialActions::DisableHighlightObjectInScene();
        TutorialActions::HighlightObjectInScene("barr");
        // The second request was ignored; if it had worked, the bench would be out of reach here.
        editor.player.Click(onBench);
        EXPECT_THAT(editor.Selected(), ElementsAre(bench));
    });
}

TEST(EditorScreen, KeepsItsControlsWithinReachAtEveryShape) {
    Edit([](Editor& editor) {
        Place(editor.game, "oak-tree", {-3, -1});
        editor.Select(Place(editor.game, "victorian/gas-lamp", {2, -1}));
        editor.Click("Show Grid");
        // From 4:3 over 16:9 to 7:3, so that both narrow and very wide windows are covered.
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(1680, 720)}) {
            Display::SetResolution(size, EWindowMode::Windowed);
            // The layout needs some frames to take on the new size.
            editor.Settle();
            editor.game.Screenshot(fmt::format("editor-{}", size.x));
            for (const char* control : {"File Bar/Menu", "File Bar/Clear", "Test Play", "Publish", "Snap", "To Front",
                                        "Filter Scene", "Next Page"}) {
                // Reach throws when a control cannot be clicked. EXPECT lets the loop go on, so
                // one run reports each control and width that fails.
                EXPECT_NO_THROW(editor.player.Reach(control)) << control << " at a width of " << size.x;
            }
        }
    });
}

Box BoundsOf(std::string_view path) {
    return Rect::Of(*Scene::Find(path)).ScreenBounds();
}

/// The page shown and the number of pages, as the label reads.
std::pair<int, int> PageOf() {
    std::pair<int, int> page;
    // For a label such as "2 / 14" the stream skips the spaces and takes a number, the slash and a
    // number. Text that does not fit leaves zeros, which ends a loop over the pages at once.
    std::istringstream label(TextOf("Pages/Page"));
    char slash = 0;
    label >> page.first >> slash >> page.second;
    return page;
}

// From here on the plain name Contains means this function and hides the matcher of that name from
// testing, so tests below have to write testing::Contains for the matcher. The slack of half a
// pixel absorbs rounding in the layout.
bool Contains(const Box& outer, const Box& inner) {
    constexpr float SLACK = 0.5f;
    return inner.min.x >= outer.min.x - SLACK && inner.max.x <= outer.max.x + SLACK &&
           inner.min.y >= outer.min.y - SLACK && inner.max.y <= outer.max.y + SLACK;
}

TEST(Catalogue, ShowsEveryCategoryAndOnlyWholeTilesAtEveryShape) {
    Edit([](Editor& editor) {
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(2560, 1080)}) {
            SCOPED_TRACE(size.x);
            Display::SetResolution(size, EWindowMode::Windowed);
            editor.Settle();
            editor.game.Screenshot(fmt::format("catalogue-{}x{}", size.x, size.y));
            const Box row = BoundsOf("Filters/Tags/Viewport");
            for (SceneObject* button : Scene::Find("Tag Row")->Children()) {
                // Each tag has to be visible without scrolling the row.
                EXPECT_TRUE(Contains(row, Rect::Of(*button).ScreenBounds())) << button->Name();
            }
            const Box strip = BoundsOf("Strip/Viewport");
            // Collects the tiles met on some page and all active tiles. The two must agree in the
            // end, or turning pages would skip a tile.
            std::set<std::string> seen;
            std::set<std::string> all;
            for (int page = 0; page < PageOf().second; ++page) {
                for (const AssetPickerEntry* tile : TutorialActions::Catalogue()->Entries()) {
                    SceneObject& object = tile->Object();
                    if (!object.IsActive()) continue;
                    // Noted before the checks for visibility, so a tile that is hidden on this
                    // page must show up whole on another one.
                    all.insert(object.Name());
                    const Box bounds = Rect::Of(object).ScreenBounds();
                    const auto* group = object.GetComponent<GraphicGroup>();
                    // A tile can be active and in its place yet completely faded out, and then it
                    // does not count as shown.
                    const bool shows = !group || group->Opacity() > 0;
                    // Tiles beside the strip belong to other pages. One that reaches into it has
                    // to lie inside completely, which the next check demands.
                    if (!shows || bounds.max.x <= strip.min.x || bounds.min.x >= strip.max.x) continue;
                    EXPECT_TRUE(Contains(strip, bounds)) << object.Name() << " on page " << page + 1;
                    seen.insert(object.Name());
                }
                // After the last page this click changes nothing, as there is no page to turn to.
                editor.Click("Next Page");
            }
            EXPECT_EQ(seen, all);
            while (PageOf().first > 1) editor.Click("Previous Page");
        }
    });
}

TEST(Catalogue, SetsItsEraWordsInOneSizeInEveryLanguageAndShape) {
    Edit([](Editor& editor) {
        for (const auto& [language, size] : ScreensInEveryLanguage()) {
            SCOPED_TRACE(fmt::format("language {} at {}", language, size.x));
            Localisation::SetLanguage(language);
            Display::SetResolution(size, EWindowMode::Windowed);
            // Both the new words and the new size must have reached the layout before the text is
            // measured.
            editor.Settle();
            editor.game.Screenshot(fmt::format("catalogue-eras-{}-{}", language, size.x));
            // Keyed by the word shown, so a failure names the words with their sizes.
            std::map<std::string, float> sizes;
            for (const char* era : {"Victorian", "Noir", "SciFi"}) {
                const auto* label = Scene::Find(fmt::format("Eras/{}/Label", era))->GetComponent<Text>();
                sizes[label->Value()] = label->Block().Size();
            }
            // It does not matter which size was chosen, just that the three words share it, so
            // each is compared with the first.
            EXPECT_THAT(sizes, Each(Pair(_, sizes.begin()->second)));
        }
    });
}

}  // namespace

}  // namespace velmora
