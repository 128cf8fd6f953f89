/*
 * Plays through the character editor with simulated clicks, keys and gamepad buttons, and compares
 * what the entity wears with what is being tried on in the window. The first test works on a
 * WorkingOutfit directly, while the others go through the window. Shown and the helpers built on
 * it search the topmost window, so one must be open before they are called. Clothing changes stay
 * in the window's own outfit until ApplyOutfit confirms them, which is why tests take a text
 * snapshot with LookOf first and compare it afterwards.
 */
#include "EditorSupport.h"
#include "characters/animation/AnimationSub.h"
#include "characters/skin/SkinSub.h"
#include "editor/panels/animation/AnimationOption.h"
#include "editor/panels/character/AttachmentOption.h"
#include "editor/panels/character/CharacterEditorInfo.h"
#include "editor/panels/colour/AttachmentColourLayerOption.h"
#include "editor/panels/colour/ColourOption.h"
#include "editor/panels/colour/ColourOptionContent.h"
#include "editor/tools/history/ActionTracker.h"
#include "engine/animation/FigureGraphic.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/platform/Display.h"
#include "play/objectives/Objectives.h"
#include "ui/widgets/SelectButton.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using namespace testing;
using enum EColourGroupType;

WorkingOutfit::Part Part(const std::string& name) {
    return Assets::Find<AttachmentReference>("characters/wardrobe#" + name);
}

// The lookup result is dereferenced at once, so the name must exist among the colours.
Colour Named(const std::string& colour) {
    return Assets::Find<PredefinedColour>("Colours#" + colour)->Value();
}

// Keeps the order of the outfit, so callers can check the places of parts as well as their names.
std::vector<std::string> NamesOf(const std::vector<ColouredAttachment>& outfit) {
    std::vector<std::string> names;
    for (const ColouredAttachment& worn : outfit) names.push_back(worn.LoadedAttachment->AssetName());
    return names;
}

// Joins the serialised attachments in their stored order, so the same parts in another order count
// as a different look.
std::string LookOf(const Entity* character) {
    std::string text;
    for (const auto& worn : character->GetComponent<SkinSub>()->GetAttachments()) text += worn.Serialize() + "|";
    return text;
}

/// The one that is shown and fits.
template <class T>
T& Shown(const std::function<bool(const T&)>& fits) {
    // The first match wins, and finding none throws with the type's name, so a caller never has to
    // test for null. The reference points into the window and must not be used once that component
    // is gone.
    for (T* one : UIWindow::Top()->GetComponentsBelow<T>()) {
        if (fits(*one)) return *one;
    }
    throw std::runtime_error(fmt::format("No such {} is shown", TypeName<T>()));
}

// Matches by colour value, so a palette holding that colour must already be open; otherwise Shown
// throws.
void PickColour(Editor& editor, const std::string& colour) {
    editor.Click(
        Shown<ColourOption>([&](const auto& swatch) { return swatch.Colour->IsColour(Named(colour)); }).Object());
}

std::string SelectedTile() {
    // The parent's name keeps out buttons that are selected elsewhere in the window.
    const auto isSelected = [](const SelectButton& one) {
        return one.Object().Parent()->Name() == "Content" && one.IsSelected();
    };
    return Shown<SelectButton>(isSelected).Object().Name();
}

void OpenFittingRoom(Editor& editor, const Entity* character) {
    // An existing selection is kept and the argument is then ignored, so a test that has something
    // selected must have selected this character.
    if (Editor::Selected().empty()) editor.Select(character);
    editor.Click("Dress");
}

// Answers only the first question. Where applying raises another, as in dressAlike, the caller
// answers that one.
void ApplyOutfit(Editor& editor) {
    editor.Click("Character Editor/Apply");
    editor.Answer("SETTINGS/APPLY");
}

TEST(WorkingOutfit, RemembersColoursFindsClashesBothWaysAndReusesFreedPlaces) {
    Play([](Journey&) {
        using enum EAttachmentLimitationType;
        WorkingOutfit outfit({{Part("Body_Child"), {}}, {Part("Hair_Curls"), {}}, {Part("Top_Apron"), {}}});
        const WorkingOutfit::Slot hair = Part("Hair_Curls")->Slot;
        // Against the same three worn parts the beard clashes hard, the helmet normally and the
        // beret not at all.
        EXPECT_EQ(outfit.IsLimitedOption(Part("Beard_FullBeard")), Hard);
        EXPECT_EQ(outfit.IsLimitedOption(Part("Hat_PilotHelmet")), Normal);
        EXPECT_EQ(outfit.IsLimitedOption(Part("Hat_Beret")), None);

        outfit.SetColour(hair, Primary, Named("teal"));
        // No hat is worn yet, hence nullptr for the part being replaced. Putting the helmet on
        // also takes off the clashing curls.
        outfit.Wear(nullptr, Part("Hat_PilotHelmet"));
        EXPECT_FALSE(outfit.HasAttachmentInSlot(hair));
        // The same kind of clash seen from the other side: now the helmet is worn and the hair is
        // the candidate.
        EXPECT_EQ(outfit.IsLimitedOption(Part("Hair_Waves")), Normal);

        outfit.Wear(nullptr, Part("Hair_Bob"));
        outfit.Wear(Part("Body_Child"), Part("Body_Lady"));
        // Hair_Bob fills place 1, which the curls left, and Body_Lady takes over place 0. The
        // helmet was put on before either and stays at place 3.
        EXPECT_THAT(NamesOf(outfit.Attachments()),
                    ElementsAre("Body_Lady", "Hair_Bob", "Top_Apron", "Hat_PilotHelmet"));
        // Teal was set while the curls were worn. It is still there with the bob on because
        // colours are remembered by slot, not by part.
        EXPECT_THAT(outfit.GetColoursForSlot(hair), ElementsAre(Pair(Primary, Named("teal"))));
    });
}

TEST(CharacterEditor, FitsTheNarrowestScreen) {
    Edit([](Editor& editor) {
        // The resolution changes and settles first, so the window opens on a screen that is
        // already small.
        Display::SetResolution({1024, 768}, EWindowMode::Windowed);
        editor.Settle();
        OpenFittingRoom(editor, Place(editor.game, "detective"));
        for (const char* control : {"Character Editor/Close", "Character Editor/Cancel", "Stage/Mirror", "Pose"})
            EXPECT_NO_THROW(editor.player.Reach(control)) << control;
    });
}

TEST(CharacterEditor, KeepsAnAppliedOutfitThroughSavingAndACancelledOneChangesNothing) {
    Edit([](Editor& editor) {
        Ref<Entity> character = Place(editor.game, "detective");
        const std::string original = LookOf(character);
        OpenFittingRoom(editor, character);
        editor.game.Screenshot("window-character-body");
        editor.Click("Body_Lady");
        editor.Click("Main Tabs/Head");
        editor.Click("Hair_Curls");
        editor.game.Screenshot("window-character-hair");

        editor.Click("Tabs/hat");
        // Reads the current hat instead of naming it, so the check after cancelling does not
        // depend on what the detective starts with.
        const std::string hat = SelectedTile();
        editor.Click("Hat_PilotHelmet");
        editor.game.Screenshot("window-character-clash");
        editor.Answer("UI/CANCEL");
        EXPECT_EQ(SelectedTile(), hat);
        editor.Click("Hat_PilotHelmet");
        // Swapping accepts the helmet and gives up the clashing hair, so the hair tab then has No
        // Part selected.
        editor.Answer("CHARACTER_EDITOR/SWAP");
        editor.Click("Tabs/hair");
        EXPECT_EQ(SelectedTile(), "No Part");

        editor.Click("Clothing");
        editor.Click("Top_StripedJersey");
        // Row 0 colours Primary and row 1 Secondary, as the check after reloading confirms. The
        // rows are fetched anew for the second click instead of being kept across a colour change.
        editor.Click(UIWindow::Top()->GetComponentsBelow<AttachmentColourLayerOption>().at(0)->Object());
        PickColour(editor, "red");
        editor.Click(UIWindow::Top()->GetComponentsBelow<AttachmentColourLayerOption>().at(1)->Object());
        PickColour(editor, "yellow");
        editor.game.Screenshot("window-character-clothes");
        editor.Click("Tabs/shoes");
        editor.Click("No Part");
        // Everything up to here was only tried on, so the entity must still match its first
        // snapshot.
        EXPECT_EQ(LookOf(character), original);
        ApplyOutfit(editor);
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        // Applying leaves no step behind that could be undone.
        EXPECT_FALSE(ActionTracker::UndoAllowed());

        editor.Reload();
        // The character is looked up again after the reload instead of through the earlier
        // reference. It is the only entity, hence index 0.
        character = Entities().at(0);
        const auto& worn = character->GetComponent<SkinSub>()->GetAttachments();
        EXPECT_EQ(NamesOf(worn).at(0), "Body_Lady");
        EXPECT_THAT(NamesOf(worn),
                    AllOf(Contains("Hat_PilotHelmet"), Each(Not(AnyOf(StartsWith("Hair"), StartsWith("Shoes"))))));
        // Top_Apron only supplies the slot. The colours found there were given to
        // Top_StripedJersey, which shares it.
        EXPECT_THAT(WorkingOutfit(worn).GetColoursForSlot(Part("Top_Apron")->Slot),
                    ElementsAre(Pair(Primary, Named("red")), Pair(Secondary, Named("yellow"))));

        // A new baseline: discarding must lead back to the applied outfit, not to the original
        // one.
        const std::string applied = LookOf(character);
        OpenFittingRoom(editor, character);
        editor.Click("Body_Robot");
        editor.Click("Accessories");
        editor.Click("Tabs/prop");
        editor.Click("Prop_Balloon");
        editor.Click("Stage/Turn");
        editor.Click("Stage/Mirror");
        editor.game.Screenshot("window-character-props");
        editor.Click("Main Tabs/Head");
        editor.Click("Sub-tabs/beard");
        // The robot body is still being tried on, and with it the beard tab offers no parts.
        EXPECT_THAT(UIWindow::Top()->GetComponentsBelow<AttachmentOption>(), IsEmpty());
        editor.player.Press(EKey::Escape);
        // The key goes straight to the player, so settling lets the discard question appear before
        // it is answered.
        editor.Settle();
        editor.Answer("SETTINGS/DISCARD");
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        EXPECT_EQ(LookOf(character), applied);
    });
}

// A palette belongs to the layer whose row was pressed, and takes room from the parts only while it is wanted.
TEST(CharacterEditor, ShowsAPaletteOnlyOnceALayerIsPressedAndUntilThePartChanges) {
    Edit([](Editor& editor) {
        const Ref<Entity> character = Place(editor.game, "detective");
        const auto palettes = [] { return UIWindow::Top()->GetComponentsBelow<ColourOptionContent>().size(); };
        const auto row = [](std::size_t index) -> SceneObject& {
            return UIWindow::Top()->GetComponentsBelow<AttachmentColourLayerOption>().at(index)->Object();
        };
        OpenFittingRoom(editor, character);
        EXPECT_EQ(palettes(), 0);
        editor.Click("Clothing");
        EXPECT_EQ(palettes(), 0);
        editor.Click(row(1));
        EXPECT_EQ(palettes(), 1);
        // Choosing another part closes the palette, so the row has to be pressed again before a
        // colour can be picked.
        editor.Click("Top_StripedJersey");
        EXPECT_EQ(palettes(), 0);

        // A reference to the outfit held by the window, so later reads see each change. It is
        // valid only while the window is open.
        const WorkingOutfit& outfit = UIWindow::Top()->GetComponent<CharacterEditorInfo>()->Outfit();
        const WorkingOutfit::Slot top = Part("Top_StripedJersey")->Slot;
        const Colour primary = outfit.GetColoursForSlot(top).ValueOr(Primary);
        editor.Click(row(1));
        PickColour(editor, "red");
        // Row 1 must reach Secondary alone, so Primary is compared with the value copied before
        // the click.
        EXPECT_EQ(outfit.GetColoursForSlot(top).ValueOr(Primary), primary);
        EXPECT_EQ(outfit.GetColoursForSlot(top).ValueOr(Secondary), Named("red"));
        editor.Click("Main Tabs/Head");
        EXPECT_EQ(palettes(), 0);
    });
}

TEST(CharacterEditor, AsksWhenAnObjectiveComesToLookLikeSomeoneElse) {
    Edit([](Editor& editor) {
        const Ref<Entity> objective = Place(editor.game, "detective");
        const Ref<Entity> other = Place(editor.game, "detective", {3, 0});
        std::vector<ColouredAttachment> outfit = other->GetComponent<SkinSub>()->GetAttachments();
        const std::string body = NamesOf(outfit).front();
        // Relies on the body being first in the outfit. With only that part exchanged, the
        // objective differs from the other detective by its body, and clicking the saved body name
        // makes them alike again.
        outfit.front().LoadedAttachment = Part("Body_Elder");
        objective->GetComponent<SkinSub>()->ChangeAttachments(outfit);
        MakeObjective(objective, "The old detective");
        const std::string original = LookOf(objective);

        const auto dressAlike = [&](std::string_view answer) {
            OpenFittingRoom(editor, objective);
            editor.Click(body);
            ApplyOutfit(editor);
            // This answers the second question, raised because the objective now looks like the
            // other detective.
            editor.Answer(answer);
            EXPECT_FALSE(UIWindow::IsAnyOpen());
        };
        // Cancelling here drops the whole change, although applying was already confirmed, and
        // still closes the window.
        dressAlike("UI/CANCEL");
        EXPECT_EQ(LookOf(objective), original);
        dressAlike("EDITOR/DELETE_OTHERS");
        EXPECT_THAT(Entities(), ElementsAre(objective));
        EXPECT_THAT(Objectives::ObjectiveList(), SizeIs(1));
    });
}

TEST(CharacterEditor, CanBeWorkedWithAGamepadAndClosesWithoutACharacter) {
    Edit([](Editor& editor) {
        using enum EGamepadButton;
        // Nothing is selected yet, so the window has no character to dress and is gone once things
        // settle.
        UIWindow::Open(Assets::Find<Template>("windows/character-editor"));
        editor.Settle();
        EXPECT_FALSE(UIWindow::IsAnyOpen());

        OpenFittingRoom(editor, Place(editor.game, "detective"));
        const auto press = [&](std::initializer_list<EGamepadButton> buttons) {
            for (const EGamepadButton button : buttons) {
                editor.player.Press(button);
                // Focus has to settle after each button, since the next press starts from wherever
                // the last one led.
                editor.Settle();
            }
            return GuiSelection::Current() ? GuiSelection::Current()->Name() : "";
        };
        press({North});
        GuiSelection::Set(UIWindow::Top()->Object().Find("Body Type"));
        EXPECT_EQ(press({Right, Right, South, Down}), "Turn");
        EXPECT_EQ(press({Down}), "Colour Layer");
        EXPECT_EQ(press({South}), "Swatch");
        const WorkingOutfit& outfit = UIWindow::Top()->GetComponent<CharacterEditorInfo>()->Outfit();
        // A copy, unlike the outfit reference above, so it keeps the colours from before the
        // neighbouring swatch is pressed.
        const ColoursByGroupType before = outfit.GetColoursForSlot(Part("Top_Apron")->Slot);
        press({Left, South});
        EXPECT_NE(outfit.GetColoursForSlot(Part("Top_Apron")->Slot), before);

        GuiSelection::Set(UIWindow::Top()->Object().Find("Tabs/top"));
        EXPECT_EQ(press({Down, Right, South}), "Top_FrockCoat");
        EXPECT_TRUE(outfit.HasAttachmentSelected(Part("Top_FrockCoat")));
        // Up leads to bottom, not back to the top tab where this walk began.
        EXPECT_EQ(press({Up}), "bottom");
        editor.game.Screenshot("window-character-gamepad");
    });
}

TEST(AnimationPicker, ChangesTheIdleAtOnceFromItsWindowAndFromTheCharacterEditor) {
    Edit([](Editor& editor) {
        const Ref<Entity> character = Place(editor.game, "detective");
        const Ref<AnimationSub> animation = character->GetComponent<AnimationSub>();
        const AssetRef<MotionClip> first = animation->IdleAnimation;
        const bool fidgets = animation->GetIsActiveIdle();
        editor.Select(character);
        editor.Click("Character Group/Idle");
        // Opening the picker must not change the idle by itself.
        EXPECT_EQ(animation->IdleAnimation, first);
        const auto& other = Shown<AnimationOption>([&](const auto& entry) { return entry.Animation() != first; });
        editor.Click(other.Object());
        editor.Click("Active Idle");
        editor.game.Screenshot("window-idle-animation");
        EXPECT_EQ(animation->IdleAnimation, other.Animation());
        EXPECT_NE(animation->GetIsActiveIdle(), fidgets);
        // The first click on this entry chose it and left the window open; clicking it again
        // closes the window.
        editor.Click(other.Object());
        EXPECT_FALSE(UIWindow::IsAnyOpen());

        OpenFittingRoom(editor, character);
        editor.Click("Pose");
        editor.Click(Shown<AnimationOption>([&](const auto& entry) { return entry.Animation() == first; }).Object());
        editor.game.Screenshot("window-character-pose");
        EXPECT_EQ(UIWindow::Top()->Object().Find("Preview")->GetComponent<FigureGraphic>()->CurrentClip(), first);
        editor.Click("Character Editor/Cancel");
        editor.Answer("SETTINGS/DISCARD");
        // The idle was the other clip when the editor opened, so finding the first one after
        // discarding shows that a pose is written at once and is not part of the discarded outfit.
        EXPECT_EQ(animation->IdleAnimation, first);
    });
}

}  // namespace
}  // namespace velmora
