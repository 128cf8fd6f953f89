/*
 * Tests recolouring in the map editor, from the palette widget alone up to the window with its
 * previews, picks, conflict questions and undo. The window cases place entities, open the window
 * through Recolouring, drive it with the pointer and compare the colour the entity reports with
 * the swatch the picker marks. The undo history is shared by setup and checked steps, so where
 * setup could fill it, it is cleared before the window opens.
 */
#include "EditorSupport.h"
#include "editor/panels/colour/AdvancedColourOptionContent.h"
#include "editor/panels/colour/ColourOptionContent.h"
#include "editor/panels/colour/ColourPreviewSprite.h"
#include "editor/tools/history/ActionTracker.h"
#include "engine/assets/Assets.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovableSub.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

using namespace testing;

AssetRef<PredefinedColour> Entry(const std::string& name) {
    return Assets::Find<PredefinedColour>("Colours#" + name);
}

std::vector<std::string> NamesIn(const ColourOptionContent& picker) {
    std::vector<std::string> names;
    for (const auto* swatch : picker.GetComponentsBelow<ColourOption>()) names.push_back(swatch->Colour->AssetName());
    return names;
}

/// A placed thing whose recolour window is open, seen through its first colour group.
class Recolouring {
public:
    Recolouring(Editor& editor, const Entity* entity)
        : _editor(editor), _thing(entity->GetComponent<IIndividuallyRecolourable>()) {
        editor.Select(entity);
        editor.Click("Recolour");
    }

    Colour Shown(std::size_t group = 0) const { return _thing->GetColourFor(_thing->GetColourGroups().at(group)); }

    // Gives CLEAR when no swatch is marked, so a comparison with a real colour fails with a plain
    // mismatch.
    Colour Selected() const {
        const auto& swatches = Picker().Swatches();
        const auto isSelected = [](const Ref<ColourOption>& one) {
            return one->GetComponent<SelectButton>()->IsSelected();
        };
        const auto found = std::ranges::find_if(swatches, isSelected);
        return found == swatches.end() ? Colour::CLEAR : (*found)->Colour->Value();
    }

    void Hover(const std::string& colour) const {
        _editor.player.MoveTo(PointOn(colour));
        _editor.game.StepSeconds(1);
    }

    void Pick(const std::string& colour) const {
        _editor.player.Click(PointOn(colour));
        _editor.Settle();
    }

private:
    // Looked up afresh on each call, and the first picker found is used, so Hover, Pick and
    // Selected work on one group. The window must be open.
    static const ColourOptionContent& Picker() {
        return *Scene::FindComponents<AdvancedColourOptionContent>().at(0)->GetComponentBelow<ColourOptionContent>();
    }

    // The colour must have a swatch in this picker; the pointer is aimed at the middle of its
    // screen rectangle.
    static Vec2 PointOn(const std::string& colour) {
        const auto isWanted = [&](const Ref<ColourOption>& swatch) { return swatch->Colour == Entry(colour); };
        return Rect::Of((*std::ranges::find_if(Picker().Swatches(), isWanted))->Object()).ScreenBounds().Centre();
    }

    Editor& _editor;
    Ref<IIndividuallyRecolourable> _thing;
};

void Paint(const Entity* entity, const std::string& colour) {
    auto* const thing = entity->GetComponent<IIndividuallyRecolourable>();
    thing->SetColourFor(thing->GetColourGroups().front(), Entry(colour)->Value());
}

TEST(ColourPicker, IsCulledByKindBeforeOrAfterItsSwatchesExistAndKeepsItsFirstEntry) {
    Play([](Journey& game) {
        const auto make = [&] {
            return game.Make(R"({"include": "widgets/colour-picker"})")->GetComponent<ColourOptionContent>();
        };
        const Ref<ColourOptionContent> early = make();
        const Ref<ColourOptionContent> late = make();
        std::vector<SceneObject*> announced;
        early->OnColourOptionsReady.Subscribe(early.Get(), [&](SceneObject* swatch) { announced.push_back(swatch); });
        // Culling and selecting happen before any step has run, so the picker must keep both
        // requests until its swatches exist. Red is itself culled, hence the single null
        // announced.
        early->CullColours({.regular = true, .hair = true, .ui = true, .line = true});
        early->SetSelectedColour(Entry("red"));
        game.Step(2);
        EXPECT_THAT(announced, ElementsAre(nullptr));
        EXPECT_EQ(NamesIn(*late).size(), PredefinedColourDatabase::Instance()->Objects.size());

        // This picker has already shown the whole database. Culling it now must leave the same
        // names, in the same order, as the early cull did.
        late->CullColours({.regular = true, .hair = true, .ui = true, .line = true});
        EXPECT_EQ(NamesIn(*late), NamesIn(*early));
        EXPECT_THAT(NamesIn(*early), AllOf(SizeIs(7), Each(AnyOf(Entry("cream")->AssetName(), StartsWith("SKIN")))));
    });
}

TEST(Recolour, PreviewsUnderThePointerAndOnlyAPickStaysAndCanBeUndone) {
    Edit([](Editor& editor) {
        const Recolouring barrel(editor, Place(editor.game, "barrel", {-2, 0}));
        const Colour original = barrel.Shown();
        const Colour second = barrel.Shown(1);
        EXPECT_EQ(barrel.Selected(), original);
        barrel.Hover("red");
        barrel.Hover("teal");
        EXPECT_EQ(barrel.Shown(), Entry("teal")->Value());
        editor.game.Screenshot("window-recolour");
        editor.player.MoveTo("Recolour Window/Close");
        EXPECT_EQ(barrel.Shown(), original);
        EXPECT_FALSE(ActionTracker::UndoAllowed());

        barrel.Pick("red");
        // Picking red again changes nothing, so the history must hold one action, not two.
        barrel.Pick("red");
        EXPECT_EQ(barrel.Shown(), Entry("red")->Value());
        EXPECT_EQ(barrel.Shown(1), second);
        EXPECT_THAT(ActionTracker::TrackedActions(), SizeIs(1));

        barrel.Hover("green");
        // Raised while green is merely previewed. The preview must be dropped here, or the save
        // would take in a colour that was never picked.
        MapSerializer::Instance()->OnMapSaveStarted.Raise({});
        EXPECT_EQ(barrel.Shown(), Entry("red")->Value());

        barrel.Hover("blue");
        // Undo comes while blue is previewed. It takes back the picked red, and destroying the
        // window content must then leave the original, not blue or red.
        editor.Undo();
        EXPECT_EQ(barrel.Selected(), original);
        Scene::FindComponents<AdvancedColourOptionContent>().at(0)->Object().Destroy();
        editor.Settle();
        EXPECT_EQ(barrel.Shown(), original);
    });
}

TEST(Recolour, HasAPickerForEachGroupThatChangesOnlyThat) {
    Edit([](Editor& editor) {
        const Recolouring cart(editor, Place(editor.game, "flower-cart", {4, 0}));
        const Colour first = cart.Shown();
        const auto pickers = Scene::FindComponents<ColourPreviewSprite>();
        ASSERT_THAT(pickers, SizeIs(3));
        // The third picker's last swatch gets a name of its own so that Click can find it. Its
        // colour must land in group 2 and leave group 0 alone.
        pickers.back()->GetComponent<ColourOptionContent>()->Swatches().back()->Object().SetName("Last Swatch");
        editor.Click("Last Swatch");
        editor.game.Screenshot("window-recolour-groups");
        EXPECT_EQ(cart.Shown(2), Entry("steel-dark")->Value());
        EXPECT_EQ(cart.Shown(), first);
    });
}

TEST(Recolour, IntoTheLookOfAnObjectiveAsksWhatIsToGiveWay) {
    Edit([](Editor& editor) {
        const Ref<Entity> objective = Place(editor.game, "barrel", {-4, 0});
        Paint(objective, "red");
        MakeObjective(objective, "A red barrel");
        // Painting and making the objective are setup; with them cleared, the UndoAllowed check
        // below speaks for the cancelled pick alone.
        ActionTracker::ClearTrackedActions();
        const Recolouring barrel(editor, Place(editor.game, "barrel", {-2, 0}));
        const Colour original = barrel.Shown();

        barrel.Pick("red");
        editor.game.Screenshot("window-recolour-conflict");
        editor.Answer("UI/CANCEL");
        EXPECT_EQ(barrel.Shown(), original);
        EXPECT_EQ(barrel.Selected(), original);
        EXPECT_FALSE(ActionTracker::UndoAllowed());

        barrel.Pick("red");
        editor.Answer("EDITOR/DROP_OBJECTIVE");
        EXPECT_THAT(Objectives::ObjectiveList(), IsEmpty());
        editor.Click("Recolour Window/Close");
        EXPECT_EQ(barrel.Shown(), Entry("red")->Value());
        // One undo must bring back both the dropped objective and the old colour.
        editor.Undo();
        EXPECT_THAT(Objectives::ObjectiveList(), SizeIs(1));
        EXPECT_EQ(barrel.Shown(), original);
    });
}

TEST(Recolour, ThatDeletesTheObjectiveItCopiesPutsItBackIntoItsContainerOnUndo) {
    Edit([](Editor& editor) {
        Place(editor.game, "chest", {1, -1});
        const Ref<Entity> objective = Place(editor.game, "duck", {1, -0.8f});
        Paint(objective, "red");
        MakeObjective(objective, "A red duck");
        const Ref<Entity> other = Place(editor.game, "duck", {-3, 0});
        // Only a thing that has started looks for a container when it moves.
        for (const Ref<Entity>& entity : Entities()) entity->GetComponent<MovableSub>()->SavedMove(entity->Position());
        // The moves change no position, yet they let the red duck at {1, -0.8} join the chest at
        // {1, -1}. The snapshot comes after that, so that it records the duck as contained.
        editor.Settle();
        const std::vector<std::string> before = SortedRecords();
        ActionTracker::ClearTrackedActions();

        const Recolouring duck(editor, other);
        duck.Pick("red");
        editor.Answer("EDITOR/DELETE_OTHERS");
        editor.Click("Recolour Window/Close");
        EXPECT_THAT(Objectives::ObjectiveList(), IsEmpty());
        editor.Undo();
        EXPECT_EQ(SortedRecords(), before);
    });
}

}  // namespace
}  // namespace velmora
