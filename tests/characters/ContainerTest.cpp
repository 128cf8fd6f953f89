/*
 * Drives containers, and the things put into them, through a running editor or game, and checks
 * what is open, held, in sight and written to records. Most tests place a container, drop a thing
 * over it so that the two are linked, then change segment states and look at visibility, sorting
 * order or the link. The link is kept per shift mode and names the container by its index. Moves,
 * loads and shifts need frames to take effect, so steps or settles stand before their checks,
 * while a state forced on a segment is often checked at once.
 */
#include <functional>

#include "characters/CharactersTest.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/LookActions.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/light/Light.h"
#include "map/effects/LightSub.h"
#include "map/effects/VFXSub.h"
#include "map/entities/ObjectiveSub.h"
#include "map/movement/TargetingSlots.h"
#include "map/shifts/DistributeShifts.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "play/objectives/Objective.h"

namespace velmora {
namespace {

using enum EContainerState;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Corners as x|y from the entity's position: two wide and two high, standing on it. A box at (0,
// -1) thus covers y from -1 to 1. The last semicolon belongs here, since the record formats append
// the next sign directly.
constexpr auto SQUARE = "-1|0;1|0;1|2;-1|2;";
constexpr auto CHEST_SPRITES =
    "%1;1|1|1|1;%;0@art/containers/common@0|0|0@1@chest.closed.ink;"
    "1@art/containers/common@0|0|0@1@chest.back.ink";

/// A record of one segment, or of what else is given, that is clicked within `SQUARE`.
std::string ContainerRecord(Vec2 at, std::string_view tail, std::string_view more = "",
                            std::string_view sprites = CHEST_SPRITES) {
    // Doubled braces come out as single ones. `tail` lands behind the last % of block 2, where
    // either a saved index or, in old maps, the records of children stand: "7;2" reads back as
    // index 7. `more` goes behind the sprites as further blocks of the same entity.
    return fmt::format("[Box{{0>{0}|{1}}}{{2>{2}@2@@0;{2}>1;{2}>%{3}}}{{10>0;1{4}}}{5}]", at.x, at.y, SQUARE, tail,
                       sprites, more);
}

// A container has two orders, a lower and an upper one, and what it holds is drawn between them.
// Tests therefore compare a thing with both: lower < thing < upper.
int OrderOf(const Entity* entity, bool upper = false) {
    return Get<IRendererTouchpoint>(entity).GetSortingOrder(upper);
}

/// The payload of a lantern's light.
std::string LightRecord(bool isOn) {
    // The flag is written as 1 or 0, so the lit and the unlit payload differ in one digit and can
    // be compared as text.
    return fmt::format("3;1|0.9|0.7|1;0|0.5;1.2;{:d};0;0.5;0.2|1.5;30|60", isOn);
}

// Sets the state on the segments themselves, without a click, so the order in which `OnClick`
// opens them plays no part.
void SetAll(const Entity* container, EContainerState state) {
    for (ContainerSegment* segment : Get<ContainerSub>(container).Segments()) segment->ForceToState(state);
}

// Follows a key from the editor into play: it is put into an open chest, hidden when play closes
// the chest, shown by a click, and unlocks its objective only by a click of its own.
TEST(Chest, HidesAnObjectiveUntilItIsClickedOpen) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> chest = Place(game, "chest");
        // In the editor the middle button opens the chest. It has to be open when the key is put
        // in, for the key then belongs to the open state and is hidden while the chest is closed.
        editor.player.Click(Editor::OnScreen({0, 0.5f}), EMouseButton::Middle);
        ASSERT_THAT(StatesOf(chest), ElementsAre(Open));
        const Ref<Entity> key = Place(game, "key", {-3, 0});
        // The vector is a shift, not a target: from (-3, 0) it brings the key to (0, 0.55), over
        // the chest.
        editor.Drag(key, {3, 0.55f});
        MakeObjective(key, "Under the lid");

        SwitchTo(game, EGameState::ArchitectPlaymode);
        EXPECT_THAT(StatesOf(chest), ElementsAre(Closed));
        EXPECT_FALSE(IsInSight(key));

        ClickAt(game, {0, 0.7f});
        EXPECT_TRUE(IsInSight(key));
        // The key must sort above the lower part of the chest and below its upper part, or it
        // would not look as if it lay inside.
        EXPECT_LT(OrderOf(chest), OrderOf(key));
        EXPECT_LT(OrderOf(key), OrderOf(chest, true));
        const ObjectivePtr objective = Get<ObjectiveSub>(key).LinkedObjective();
        // Coming into sight is not enough to unlock the objective, which is why this is checked
        // before the key is clicked.
        EXPECT_FALSE(objective->Unlocked);
        game.player.Click(ScreenPointOn(key));
        EXPECT_TRUE(objective->Unlocked);
    });
}

// Nests a key in a box in a wardrobe, then copies the whole. Links name containers by index, so
// the pasted box and key must point to the pasted containers and not to the originals, and must
// still do so after a reload and after an undone deletion.
TEST(Wardrobe, PastedWithAFilledBoxHidesOnlyItsOwnContentsAlsoAfterReloadAndUndo) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> original = Place(game, "wardrobe", {-3, -1});
        SetAll(original, Open);
        const Ref<Entity> box = Drop(game, "hatbox", {-3, -0.45f});
        SetAll(box, Open);
        Drop(game, "key", {-3, -0.15f});
        game.Step(2);
        // With the box and the key inside, the front offset comes to 4. The box's own front must
        // still sort below that of the wardrobe around it.
        EXPECT_EQ(Get<ContainerSub>(original).GetDeepFrontOffset(), 1 + 1 + 2);
        EXPECT_LT(OrderOf(box, true), OrderOf(original, true));

        SetAll(original, Closed);
        editor.Select(original);
        editor.Shortcut(EKey::C);
        editor.PasteAt({3, 0});
        editor.player.Click(Editor::OnScreen({3, 0}));
        editor.Settle();

        // Expects two wardrobes with a box and a key each, six entities in all. The counts hold
        // only if the other wardrobe is closed meanwhile, so each round closes its wardrobe again
        // at the end.
        const auto expectEachToHoldItsOwn = [&] {
            ASSERT_THAT(Entities(), SizeIs(6));
            for (const Ref<Entity>& wardrobe : Entities()) {
                if (wardrobe->Object().Name() != "Wardrobe") continue;
                const std::vector<SceneObject*> held = Get<ContainerSub>(wardrobe).GetChildren(true, true);
                ASSERT_THAT(held, SizeIs(2));
                // The wardrobes stand at x = -3 and x = 3, so a thing linked to the wrong one
                // would be 6 off.
                for (const SceneObject* object : held) EXPECT_NEAR(object->Position().x, wardrobe->Position().x, 0.01);
                const auto shownCount = [] { return std::ranges::count_if(Entities(), IsInSight); };
                // The box is the last of the held objects. Open in a closed wardrobe it adds
                // nothing, so only the two wardrobes are in sight. Once its wardrobe opens too,
                // box and key join them, which makes 4.
                SetAll(held.back()->GetComponent<Entity>(), Open);
                EXPECT_EQ(shownCount(), 2) << "an open box in a closed wardrobe shows nothing";
                SetAll(wardrobe, Open);
                EXPECT_EQ(shownCount(), 4);
                SetAll(wardrobe, Closed);
            }
        };
        expectEachToHoldItsOwn();
        editor.Reload();
        expectEachToHoldItsOwn();

        // Deleting the wardrobe takes its box and key along, so 6 entities become 3. Undo has to
        // bring back the links as well as the three things.
        editor.Select(EntityAt({-3, -1}));
        editor.player.Press(EKey::Delete);
        editor.Settle();
        EXPECT_THAT(Entities(), SizeIs(3));
        editor.Undo();
        expectEachToHoldItsOwn();
    });
}

TEST(Lockers, OpenOneByOneAndAClickOnADoorMovesOnlyThat) {
    Edit([](Editor& editor) {
        const Ref<Entity> lockers = Place(editor.game, "lockers");
        // Each `OnClick` opens one more segment, starting from the last. When all three are open,
        // the fourth call closes them together, which also leaves them closed for the play that
        // follows.
        const std::vector<EContainerState> steps[] = {
            {Closed, Closed, Open}, {Closed, Open, Open}, {Open, Open, Open}, {Closed, Closed, Closed}};
        for (const auto& expected : steps) {
            Get<ContainerSub>(lockers).OnClick();
            EXPECT_EQ(StatesOf(lockers), expected);
        }
        SwitchTo(editor.game, EGameState::ArchitectPlaymode);
        // A click in play goes to the door under the pointer, here the first segment, although
        // `OnClick` would have begun with the last.
        ClickAt(editor.game, {-0.8f, 1});
        EXPECT_THAT(StatesOf(lockers), ElementsAre(Open, Closed, Closed));
    });
}

TEST(Container, IsRecolouredAndMirroredAndLoadsClosed) {
    Edit([](Editor& editor) {
        const Ref<Entity> lockers = Place(editor.game, "lockers"), twin = Place(editor.game, "lockers", {4, 0});
        auto& sprites = Get<ContainerSpriteSub>(lockers);
        EXPECT_TRUE(sprites.IsEqualTo(Get<ContainerSpriteSub>(twin)));
        editor.Select(lockers);
        editor.Select(twin);
        // Checked while both are selected, so that a selection does not show up in the colour that
        // the sprites report.
        EXPECT_EQ(sprites.GetRendererColour(), Colour::WHITE);

        // The overload that takes a number leaves the sprites not presently recolourable. Setting
        // the Primary group as a whole makes them so again, so the order of these two calls
        // matters.
        sprites.SetColourFor(Named("red"), 1, EColourGroupType::Primary);
        EXPECT_FALSE(sprites.IsPresentlyRecolourable());
        sprites.SetColourFor(EColourGroupType::Primary, Named("red"));
        EXPECT_TRUE(sprites.IsPresentlyRecolourable());
        EXPECT_FALSE(sprites.IsEqualTo(Get<ContainerSpriteSub>(twin)));

        sprites.Flip();
        // The record is taken while closed and compared after a reload that began with all doors
        // open. Equal records, and the single open door at the end, show that open doors are not
        // carried over.
        const std::string closed = RecordOf(lockers);
        SetAll(lockers, Open);
        editor.Reload();
        EXPECT_EQ(RecordOf(EntityAt({0, 0})), closed);
        SwitchTo(editor.game, EGameState::ArchitectPlaymode);
        // The same point opens the first door of lockers that are not mirrored. After the flip the
        // last segment lies there, so colliders must have been mirrored along with the sprites.
        ClickAt(editor.game, {-0.8f, 1});
        EXPECT_THAT(StatesOf(EntityAt({0, 0})), ElementsAre(Closed, Closed, Open));
    });
}

TEST(Container, PreviewIsAsLargeAsTheClosedLookOnlyOfSegmentsThatAreClosed) {
    Edit([](Editor& editor) {
        // A base outline far smaller than the closed sprite.
        const Ref<Entity> box =
            ReadRecord(editor.game, fmt::format("[Box{{0>0|0}}{{2>-0.1|0;0.1|0;0.1|0.1;-0.1|0.1;@2@@0;{0}>1;{0}>%1;0}}"
                                                "{{10>0;1{1}}}]",
                                                SQUARE, CHEST_SPRITES));
        const auto& sprites = Get<ContainerSpriteSub>(box);
        // The last entry of the sprite data stands for the frame, and its `Offset` holds a size
        // rather than a place.
        const auto frameSize = [&] { return Vec2(sprites.GetAsSpriteData().back().Offset); };
        ASSERT_THAT(StatesOf(box), ElementsAre(Closed));
        const Vec2 closed = frameSize();
        EXPECT_GT(closed.x, 0.5f);
        EXPECT_GT(closed.y, 0.5f);

        SetAll(box, Open);
        // The base outline runs from -0.1 to 0.1 across and from 0 to 0.1 upwards, hence 0.2 by
        // 0.1. The closed look no longer counts towards the frame.
        EXPECT_THAT(frameSize(), IsAt(0.2f, 0.1f)) << "only the base outline is left to frame it";
        const std::vector<LayeredSubSpriteData> layers = sprites.GetAsSpriteData();
        // Two entries are one drawn sprite and the frame behind it, so opening changes the size of
        // the preview but not whether something is drawn.
        ASSERT_THAT(layers, SizeIs(2)) << "the closed sprite is still drawn";
        EXPECT_NE(layers.front().Sprite, nullptr);

        SetAll(box, Closed);
        EXPECT_EQ(frameSize(), closed);
    });
}

// A picked colour must be shown as it was picked, whatever tint the renderer has, while sprites
// that cannot be coloured do take the tint. Steps that touch the renderers must not mix the two
// up.
TEST(Container, ShowsThePickedColourOfAGroupUntintedThroughAMirrorALayerAndAHide) {
    Edit([](Editor& editor) {
        auto& sprites = Get<ContainerSpriteSub>(Place(editor.game, "lockers"));
        const Colour tint{0.5f, 0.5f, 0.5f, 1}, picked = Named("red");
        const auto shownInGroup = [&](EColourGroupType group) {
            std::vector<Colour> shown;
            for (const ContainerSegmentSpriteData& segment : sprites.SegmentedSpriteData) {
                segment.ForEachSprite([&](const SpriteRenderer& renderer, EColourGroupType groupOfSprite) {
                    if (groupOfSprite == group) shown.push_back(renderer.Tint());
                });
            }
            return shown;
        };
        // `Each` also passes on an empty list, so without a Primary sprite the checks below would
        // prove nothing.
        ASSERT_THAT(shownInGroup(EColourGroupType::Primary), Not(IsEmpty()));
        const std::pair<std::string_view, std::function<void()>> steps[] = {
            {"mirrored", [&] { sprites.Flip(); }},
            {"hidden and shown", [&] { sprites.DisableRenderer(), sprites.EnableRenderer(); }},
            {"sent to a sorting layer", [&] { sprites.SendToRenderLayer("Default"); }},
            {"sent to an object layer", [&] { sprites.SendToObjectLayer(0); }}};
        // The steps add up on the same lockers: the later ones run on sprites that are already
        // mirrored.
        for (const auto& [name, step] : steps) {
            // Both colours are set anew in every round, since each round ends by making the tint
            // white. The grey tint comes first, so a picked red that was multiplied by it would
            // show as a darker red.
            sprites.SetRendererColour(tint);
            sprites.SetColourFor(EColourGroupType::Primary, picked);
            step();
            EXPECT_THAT(shownInGroup(EColourGroupType::Primary), Each(Eq(picked))) << name;
            EXPECT_THAT(shownInGroup(EColourGroupType::NotColourable), Each(Eq(tint))) << name;
            sprites.SetRendererColour(Colour::WHITE);
            EXPECT_THAT(shownInGroup(EColourGroupType::Primary), Each(Eq(picked))) << name;
        }
    });
}

// Takes a `Ref` and checks it after the wait, because the entity may be gone by the next frame.
// The wait puts the new container after the start of the sprites.
Routine AddContainerNextFrame(Ref<Entity> entity) {
    co_await NextFrame();
    if (entity) entity->Object().AddComponent<ContainerSub>();
}

TEST(Container, SpritesWarnOfNoContainerOnlyWhenItIsStillMissingAFrameAfterTheyStarted) {
    Edit([](Editor& editor) {
        // Static, so that the listener can fill it without capturing anything.
        static std::vector<std::string> warnings;
        Console::SetListener([](ESeverity severity, std::string_view message) {
            // This listener also has to fail the test on errors, since it is the one that hears
            // the log from here on.
            if (severity == ESeverity::Error) ADD_FAILURE() << "The game logged: " << message;
            if (message.find("had no container sub attached") != std::string_view::npos) warnings.emplace_back(message);
        });
        // For the first name the record is "[Lone{0>0|0}{10>0;1%%}]": sprites in block 10 but no
        // container block 2. `Late` differs only in being given its container a frame later, which
        // must be soon enough to avoid the warning.
        for (const auto* name : {"Lone", "Late"}) {
            Finish(editor.game,
                   Entity::DeserializeEntity(fmt::format("[{}{{0>0|0}}{{10>0;1%%}}]", name), MAP, [&](Entity* entity) {
                       ASSERT_NE(entity, nullptr);
                       if (entity->Object().Name() != "Late") return;
                       Routines::Start(AddContainerNextFrame(entity));
                   }));
        }
        editor.game.Step(3);
        ASSERT_THAT(warnings, SizeIs(1));
        EXPECT_THAT(warnings[0], StartsWith("Lone"));
    });
}

// The link is written as state, a further field, container index and where to search. A lone copy
// writes none, for its container does not come along.
TEST(Containable, KeepsItsOwnLinkInEachShiftAndLosesItWhenCopiedAlone) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> chest = Place(game, "chest");
        const Ref<Entity> key = Drop(game, "key", {0, 0.5f});
        auto& containable = Get<ContainableSub>(key);
        const int index = Get<ContainerSub>(chest).Index();
        EXPECT_EQ(containable.Serialize(MAP), fmt::format("2;0;{};1", index));
        EXPECT_EQ(containable.Serialize(ESerializationType::Copy), "");

        // From here on the two shifts can differ. The key is edited in the Secondary one only, so
        // its link in the Primary one must stay as it was.
        Shift::AddShiftMode(EShiftType::Night);
        Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
        game.Step(3);
        MoveTo(game, key, {3, 0});
        SetAll(chest, Open);
        // Moved out in this shift, the key no longer depends on the chest, so opening the chest
        // does not hide it.
        EXPECT_TRUE(IsInSight(key));
        MoveTo(game, key, {0, 0.6f});
        const std::string link = containable.Serialize(MAP);
        // In the Primary shift the key went in while the chest was closed, in the Secondary one
        // while it was open. As the states now differ, a pair of mode and state is written for
        // each shift instead of the single number before.
        EXPECT_EQ(link, fmt::format("{};0;{};1",
                                    SerializationHelper::Join('@', EShiftMode::Primary, Closed, EShiftMode::Secondary,
                                                              Open, ""),
                                    index));

        editor.Reload();
        // The reload closes the chest, and the key is found at its Primary place, where it belongs
        // to the closed state and is in sight. In the Secondary shift it belongs to the open
        // state, so there it is hidden.
        const Ref<Entity> again = EntityAt({0, 0.5f});
        EXPECT_EQ(Get<ContainableSub>(again).Serialize(MAP), link);
        EXPECT_TRUE(IsInSight(again));
        Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
        game.Step(3);
        EXPECT_FALSE(IsInSight(again));
        // A thing whose container is destroyed must come back into sight, or it could not be
        // reached any more.
        EntityAt({0, 0})->Object().Destroy();
        game.Step();
        EXPECT_TRUE(IsInSight(again));
    });
}

// While a selection is moved, the first of the two to arrive stands apart from the other. A search
// for a container at that moment would find none and break the link, so both orders of selection
// are tried.
TEST(Containable, DraggedWithItsContainerStaysInItWhicheverWasSelectedFirst) {
    for (const bool keyFirst : {true, false}) {
        Edit([&](Editor& editor) {
            Journey& game = editor.game;
            const Ref<Entity> chest = Place(game, "chest");
            const Ref<Entity> key = Drop(game, "key", {0, 0.5f});
            ASSERT_EQ(Get<ContainableSub>(key).ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(chest));

            editor.player.Click(ScreenPointOn(keyFirst ? key : chest));
            editor.player.Click(ScreenPointOn(keyFirst ? chest : key), EKey::LeftShift);
            editor.Settle();
            ASSERT_EQ(Editor::Selected().size(), 2u);
            // Far enough that neither would be over the other where it was.
            editor.Drag(key, {6, 0});
            ASSERT_NEAR(chest->Object().Position().x, 6, 0.1f);
            // The key keeps its 0.5 above the chest, which shows that both were moved by the same
            // amount.
            ASSERT_EQ(Vec2(key->Object().Position() - chest->Object().Position()), Vec2(0, 0.5f));
            EXPECT_EQ(Get<ContainableSub>(key).ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(chest))
                << (keyFirst ? "the key first" : "the chest first");
        });
    }
}

// With the second key the selection reaches from x = 0 to x = 6 and is mirrored about x = 3, so
// chest and key go from 0 to 6. Were just these two mirrored, they would turn about their own
// place and stay over each other throughout.
TEST(Containable, MirroredWithItsContainerStaysInItWhicheverWasSelectedFirst) {
    for (const bool keyFirst : {true, false}) {
        Edit([&](Editor& editor) {
            Journey& game = editor.game;
            const Ref<Entity> chest = Place(game, "chest");
            const Ref<Entity> key = Drop(game, "key", {0, 0.5f});
            // Widens the selection, so that the two swap sides with a gap between where they were and are.
            const Ref<Entity> other = Place(game, "key", {6, 0});
            ASSERT_EQ(Get<ContainableSub>(key).ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(chest));

            editor.player.Click(ScreenPointOn(keyFirst ? key : chest));
            editor.player.Click(ScreenPointOn(keyFirst ? chest : key), EKey::LeftShift);
            editor.player.Click(ScreenPointOn(other), EKey::LeftShift);
            editor.Settle();
            ASSERT_EQ(Editor::Selected().size(), 3u);
            editor.Click("Mirror");
            editor.Settle();
            ASSERT_NEAR(chest->Object().Position().x, 6, 0.1f);
            ASSERT_NEAR(key->Object().Position().x, 6, 0.1f);
            EXPECT_EQ(Get<ContainableSub>(key).ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(chest))
                << (keyFirst ? "the key first" : "the chest first");
        });
    }
}

TEST(Containable, SentBackWithItsContainerStaysInItWhicheverComesFirst) {
    // The inspector's step backward, and a move of the selection through the history as the select menu makes it.
    const std::function<void(Editor&)> gestures[] = {
        [](Editor& editor) {
            editor.Click("Inspect");
            editor.Click("Layer Down");
        },
        [](Editor&) {
            ActionList actions;
            // The actions for the whole selection are collected first and performed as one list,
            // so that chest and key step back together.
            for (const TargetingSlots* slots : ArchitectSelector::SelectedComponents<TargetingSlots>()) {
                actions.push_back(std::make_unique<LayerMoveAction>(slots, TargetingSlots::PIVOT_OVERRIDE_STEP));
            }
            ActionTracker::Perform(std::move(actions));
        }};
    // Two ways of stepping back, each with both orders of selection, give four runs, each in an
    // editor session of its own.
    for (const auto& sendBack : gestures) {
        for (const bool keyFirst : {true, false}) {
            Edit([&](Editor& editor) {
                Journey& game = editor.game;
                const Ref<Entity> chest = Place(game, "chest");
                const Ref<Entity> key = Drop(game, "key", {0, 0.62f});
                // Compares pivots rather than positions, since the pivot is what a step backward
                // shifts.
                const auto height = [](const Entity* entity) {
                    return Get<TargetingSlots>(entity).GetPivotWorldLocation().y;
                };
                ASSERT_EQ(Get<ContainableSub>(key).ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(chest));
                // Sent back alone, the key would pass the chest's pivot.
                ASSERT_LT(height(chest) - height(key), TargetingSlots::PIVOT_OVERRIDE_STEP);

                editor.player.Click(ScreenPointOn(keyFirst ? key : chest));
                editor.player.Click(ScreenPointOn(keyFirst ? chest : key), EKey::LeftShift);
                editor.Settle();
                ASSERT_EQ(Editor::Selected().size(), 2u);
                sendBack(editor);
                editor.Settle();
                // The key's pivot is still the lower one, so the chest has been stepped back too.
                // Had the key moved alone, it would now be behind the chest.
                ASSERT_LT(height(key), height(chest));
                EXPECT_EQ(Get<ContainableSub>(key).ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(chest))
                    << (keyFirst ? "the key first" : "the chest first");
            });
        }
    }
}

// The search for a container needs a collider. A thing without one finds nothing even when it is
// moved right over a chest, and one added later makes the search work again at the next move.
TEST(Containable, ThatLosesItsColliderLooksForNoContainerUntilItHasOneAgain) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> chest = Place(game, "chest");
        const Ref<Entity> key = Drop(game, "key", {3, 0});
        auto& containable = Get<ContainableSub>(key);
        ASSERT_EQ(containable.ContainerIn(EShiftMode::Primary), nullptr);

        Get<Collider>(key).DestroyComponent();
        // Destroying a component only marks it at first, so a frame has to pass before the key
        // really has no collider.
        game.Step();
        MoveTo(game, key, {0, 0.5f});
        EXPECT_EQ(containable.ContainerIn(EShiftMode::Primary), nullptr);

        key->Object().AddComponent<PolygonCollider>()->SetPath(0, {{-1, 0}, {1, 0}, {1, 2}, {-1, 2}});
        game.Step();
        MoveTo(game, key, {0, 0.6f});
        EXPECT_EQ(containable.ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(chest));
    });
}

// The last field of the link tells where a thing searches: 0 for its middle, as things that are
// containers themselves do, and 1 for its pivot. The hatbox is both, and changes from one to the
// other when it loses its container part.
TEST(Containable, ThatStopsHoldingAContainerSearchesAtItsPivotAtOnce) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> wardrobe = Place(game, "wardrobe", {-3, -1});
        SetAll(wardrobe, Open);
        const Ref<Entity> box = Drop(game, "hatbox", {-3, -0.45f});
        auto& containable = Get<ContainableSub>(box);
        ASSERT_EQ(containable.ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(wardrobe));
        ASSERT_THAT(containable.Serialize(MAP), testing::EndsWith(";0")) << "a container searches by its middle";

        // In the same frame, while the container that it held is only marked.
        Get<ContainerSub>(box).DestroyComponent();
        // A step before this check would let the removal finish and so no longer test the moment
        // in which the container is merely marked.
        EXPECT_THAT(containable.Serialize(MAP), testing::EndsWith(";1"));
    });
}

// One move here counts for both shifts, but the chest at its end exists only in the Primary one.
// In the Secondary shift the key must end up in no container, rather than stay linked to the chest
// that it left.
TEST(Containable, MovedForEveryShiftIntoAContainerThatOneShiftLacksLeavesItsOldContainerInBoth) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> near = Place(game, "chest");
        const Ref<Entity> far = Place(game, "chest", {6, 0});
        const Ref<Entity> key = Drop(game, "key", {0, 0.5f});
        // Added after the drop, so that the key starts out linked to the near chest in both
        // shifts.
        Shift::AddShiftMode(EShiftType::Night);
        ASSERT_TRUE(Shift::IsMultiEdit());
        far->GetComponent<DistributeShifts>()->DistributeDisabledIn(EShiftMode::Secondary);
        game.Step(2);
        ASSERT_TRUE(far->RequireComponent<EnabledByShiftSub>()->IsDisabledInOtherMode(EShiftMode::Primary));

        MoveTo(game, key, {6, 0.5f});
        auto& containable = Get<ContainableSub>(key);
        EXPECT_EQ(containable.ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(far));
        EXPECT_EQ(containable.ContainerIn(EShiftMode::Secondary), nullptr);
        // `Invalid` stands for no state at all, so no opening or closing hides the key in this
        // shift.
        EXPECT_EQ(containable.VisibleStates()[EShiftMode::Secondary], Invalid);

        // Standing far from it, it does not go when the chest that it has left opens.
        Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
        game.Step(3);
        SetAll(near, Open);
        EXPECT_TRUE(IsInSight(key));
    });
}

// Unlike an edit, a move during play links the key for drawing only. It gets a container, and is
// sorted between its two orders, but no state in which it would be visible, so closing the chest
// leaves it in sight.
TEST(Containable, WalkingIntoAnOpenContainerInPlayIsDrawnInsideItAndStaysInSightWhenItCloses) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> chest = Place(game, "chest");
        const Ref<Entity> key = Drop(game, "key", {3, 0});
        SwitchTo(game, EGameState::ArchitectPlaymode);
        SetAll(chest, Open);
        game.Step();

        // The plain move of play, not the saved one that `MoveTo` makes.
        Get<MovableSub>(key).Move({0, 0.55f});
        game.Step(2);
        EXPECT_EQ(Get<ContainableSub>(key).ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(chest));
        EXPECT_EQ(Get<ContainableSub>(key).VisibleStates().Current(), Invalid);
        EXPECT_LT(OrderOf(chest), OrderOf(key));
        EXPECT_LT(OrderOf(key), OrderOf(chest, true));

        SetAll(chest, Closed);
        game.Step();
        EXPECT_TRUE(IsInSight(key));
    });
}

// Older records may end before the field that tells where to search. Reading one must fill in what
// a key otherwise uses, and writing it again must give the full form.
TEST(Containable, ReadFromARecordThatDoesNotSayWhereToSearchSearchesAsOthersOfItsKind) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> chest = Place(game, "chest");
        const Ref<Entity> key = Drop(game, "key", {0, 0.5f});
        const std::string written = Get<ContainableSub>(key).Serialize(MAP);
        ASSERT_THAT(written, testing::EndsWith(";1"));
        std::string record = RecordOf(key);
        // Cuts the last two signs off the link, so that "2;0;5;1" would become "2;0;5". The key is
        // then destroyed, so that the chest is left with just the one that is read.
        record.replace(record.find(written), written.size(), written.substr(0, written.size() - 2));
        key->Object().Destroy();
        game.Step();

        const Ref<Entity> read = ReadRecord(game, record);
        ASSERT_TRUE(read);
        EXPECT_EQ(Get<ContainableSub>(read).ContainerIn(EShiftMode::Primary), &Get<ContainerSub>(chest));
        EXPECT_EQ(Get<ContainableSub>(read).Serialize(MAP), written);
    });
}

TEST(Container, OfAnOldMapBringsTheRecordsInsideItsOwnAndHasItsColoursGrouped) {
    Edit([](Editor& editor) {
        const std::string child = "[Child{0>0|1}{4>0;-1;1%4}{3>1;0}]";
        const std::string inner = ContainerRecord({0, 0.5f}, child, "{3>1;0}");
        // Here the tail holds records of children instead of an index: a child, a box with a child
        // of its own, and another child. With the outer box that makes 5 entities, 4 of them
        // inside it.
        const Ref<Entity> outer = ReadRecord(editor.game, ContainerRecord({0, 0}, child + inner + child));
        editor.Settle();
        ASSERT_THAT(Entities(), SizeIs(5));
        EXPECT_THAT(Get<ContainerSub>(outer).GetChildren(false, true), SizeIs(4));
        SetAll(outer, Open);
        // The inner box is still closed and hides its child. In sight are the outer box, its two
        // children and the inner box.
        EXPECT_EQ(std::ranges::count_if(Entities(), IsInSight), 4);

        // In this older form every sprite carries its own colour, and the % parts the sprites of
        // the two segments.
        const Ref<Entity> old =
            ReadRecord(editor.game,
                       "[Old{2>0|0;1|0;1|1;@2;2@@@0;0|0;2|0;2|2;>%}"
                       "{10>1%;0@a@0|0|0@1|1|1|1;0@a@0|0|0@1|0|0|1;0@a@0|0|0@1|0|0|1%;0@a@0|0|0@1|1|1|1}]");
        // The colours are gathered into a numbered list, white as 1 and red as 2, and sprites name
        // the number. The second and third sprite were both red and so share group 2.
        EXPECT_THAT(Get<ContainerSpriteSub>(old).Serialize(MAP),
                    StartsWith("1;1%1;1|1|1|1;2;1|0|0|1;%;0@a@0|0|0@1@;0@a@0|0|0@2@;0@a@0|0|0@2@%"));
        // The outlines come out as they were read. Only the start is compared, as an index follows
        // the last %.
        EXPECT_THAT(Get<ContainerSub>(old).Serialize(MAP), StartsWith("0|0;1|0;1|1;@2;2@@@0;0|0;2|0;2|2;>%"));
    });
}

// Reading for a preview must not hand out a new index: the 7 of "7;2" is kept and can be looked up
// as one from a map, but not as a pasted one.
TEST(Container, ReadOnlyToBeShownKeepsItsSavedIndexAsFromAMap) {
    Edit([](Editor& editor) {
        Ref<Entity> shown;
        Finish(editor.game, Entity::DeserializeEntity(ContainerRecord({0, 0}, "7;2"), ESerializationType::Preview,
                                                      [&](Entity* entity) { shown = entity; }));
        ASSERT_TRUE(shown);
        EXPECT_EQ(Get<ContainerSub>(shown).Index(), 7);
        EXPECT_EQ(ContainerSub::GetComponentByIndex(7, false), &Get<ContainerSub>(shown));
        EXPECT_EQ(ContainerSub::GetComponentByIndex(7, true), nullptr) << "it replaces no pasted one";
    });
}

TEST(Container, WithLightsIsLitOnlyWhileClosedAndTheyAnswerNoClickOfTheirOwn) {
    Edit([](Editor& editor) {
        const Ref<Entity> lantern =
            ReadRecord(editor.game, ContainerRecord({0, 0}, "1;0", "{19>0%" + LightRecord(false) + "}"));
        Shift::AddShiftMode(EShiftType::Night);
        // Where edits would count for both shifts, a single one is chosen, so that the states
        // below are set in that one only.
        if (Shift::IsMultiEdit()) Shift::ShiftTo(EShiftMode::Primary, 0, 0);
        editor.game.Step(2);
        LightSub& lights = Get<LightSub>(lantern);
        const auto isLit = [&] { return lantern->GetComponentBelow<Light>()->IsEnabled(); };

        // Opened first, so that the closing after it is a real change and lights the lantern.
        SetAll(lantern, Open);
        EXPECT_FALSE(lights.IsALightEnabled());
        SetAll(lantern, Closed);
        EXPECT_TRUE(isLit());
        // The light that the container switched on is also what gets saved: the payload now has 1
        // where the record read had 0.
        EXPECT_EQ(lights.Serialize(MAP), "0%" + LightRecord(true));
        // Closing what is closed must not toggle the light, which follows the state and not the
        // number of calls.
        SetAll(lantern, Closed);
        EXPECT_TRUE(isLit());
        SetAll(lantern, Open);
        EXPECT_FALSE(isLit());

        // Lights on a container leave clicks to it. Calling `OnClick` on them directly, while the
        // container is open, must not light them either.
        EXPECT_FALSE(lights.CanBeStateSwitched());
        EXPECT_FALSE(lights.IsVisiblyInteractable(false));
        lights.OnClick();
        EXPECT_FALSE(lights.IsALightEnabled());
    });
}

// Starting a test play tells every segment that it is closed, even one that already was. That
// matters to what follows the state, such as a light that was saved unlit on a closed lantern.
TEST(Container, StartsATestPlayByClosingEverySegmentAgainAlsoThoseThatAreClosed) {
    Edit([](Editor& editor) {
        const Ref<Entity> lockers = Place(editor.game, "lockers");
        SetAll(lockers, Closed);
        Get<ContainerSub>(lockers).SetSegmentAtIndexTo(0, Open);
        std::vector<EContainerState> heard[3];
        // Subscribed after the doors are set up, so that each list holds nothing but what the
        // start of play tells. Exactly one `Closed` is expected per door, for the open one and the
        // two closed ones alike.
        for (ContainerSegment* segment : Get<ContainerSub>(lockers).Segments()) {
            segment->OnContainerStateChanged.Subscribe(
                segment, [&heard, segment](EContainerState state) { heard[segment->SegmentIndex].push_back(state); });
        }
        // Saved while open, its light was off; it loads closed, and unlit, as saved.
        const Ref<Entity> lantern =
            ReadRecord(editor.game, ContainerRecord({4, 0}, "1;0", "{19>0%" + LightRecord(false) + "}"));
        editor.game.Step(2);
        ASSERT_THAT(StatesOf(lantern), ElementsAre(Closed));
        ASSERT_FALSE(Get<LightSub>(lantern).IsALightEnabled());

        SwitchTo(editor.game, EGameState::ArchitectPlaymode);
        EXPECT_THAT(StatesOf(lockers), ElementsAre(Closed, Closed, Closed));
        for (const auto& states : heard) EXPECT_THAT(states, ElementsAre(Closed));
        EXPECT_TRUE(Get<LightSub>(lantern).IsALightEnabled()) << "a closed lantern is lit";
        SwitchTo(editor.game, EGameState::Architect);
        // What play did to the light is not kept: back in the editor it is off again, as in the
        // record.
        EXPECT_FALSE(Get<LightSub>(lantern).IsALightEnabled()) << "as its author left it";
    });
}

// Hiding a thing has to silence it too. Effect and sound are checked apart from the entity, as
// each could go on by itself, and both have to return when the tent opens.
TEST(Container, HidesTheLightEffectAndSoundOfWhatItHoldsAndGivesThemBackInStep) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> tent = Place(game, "tent");
        SetAll(tent, Open);
        const Ref<Entity> fire = Drop(game, "campfire", {0, 0.3f});
        const auto* effect = &Get<VFXSub>(fire);
        const auto* sound = &Get<AudioSource>(fire);
        ASSERT_TRUE(sound->IsPlaying());

        SwitchTo(game, EGameState::ArchitectPlaymode);
        EXPECT_FALSE(IsInSight(fire));
        EXPECT_FALSE(effect->ParticleObject()->IsActive());
        EXPECT_FALSE(sound->IsPlaying());

        ClickAt(game, {0, 0.7f});
        EXPECT_TRUE(IsInSight(fire));
        EXPECT_TRUE(effect->ParticleObject()->IsActive());
        EXPECT_TRUE(sound->IsPlaying());
        // The fire answers clicks again once it is shown, and putting out its light stops the
        // sound with it.
        game.player.Click(ScreenPointOn(fire));
        game.Step(2);
        EXPECT_FALSE(Get<LightSub>(fire).IsALightEnabled());
        EXPECT_FALSE(sound->IsPlaying());
    });
}

// The first two boxes name each other as container, the third names itself, and the fifth names
// index 77, which no record has. Following such links without a stop would never end. The broken
// sprite parts must not keep their boxes from loading.
TEST(Container, InAHostileMapNeitherHangsNorKeepsOthersFromBeingClicked) {
    Play([](Journey& game) {
        const std::string records[] = {
            ContainerRecord({-4, 0}, "1;1", "{3>2;0;2;0}"),
            ContainerRecord({-4, 1}, "2;1", "{3>2;0;1;0}"),
            ContainerRecord({-4, 2}, "3;1", "{3>2;0;3;0}"),
            ContainerRecord({4, 0}, "4;0", "{3>2;9;1;0}", "%%"),
            ContainerRecord({4, 1}, "5;0", "{3>2;0;77;0}", "%2;1|1|1|1;2;0|0|0|1%;9@x;0@../x@0|0|0@5%"),
            ContainerRecord({0, -1}, "2000000000;0"),
            "[Stranger{0>2|2}{4>0;-1;1%0%9999}]"};
        LoadMapText(game, fmt::format("{}{}\n", PLAIN_HEADER, fmt::join(records, "\n")), EGameState::OnlinePlayMode);
        // Gives the links time to be resolved, then expects an entity for each record, so none was
        // dropped for its odd contents.
        game.StepSeconds(5);
        ASSERT_THAT(Entities(), SizeIs(std::size(records)));
        std::size_t heldCount = 0;
        // Includes inactive objects, since a box that is itself held may be hidden. Of all the
        // links in these records just one thing ends up held.
        for (const ContainerSub* container : Scene::FindComponents<ContainerSub>(ESearch::IncludeInactive)) {
            heldCount += container->GetChildren(true, true).size();
        }
        EXPECT_EQ(heldCount, 1u);

        // The box at (0, -1) reaches up to y = 1, so this point hits it. Its index of 2000000000
        // must not keep it from opening.
        ClickAt(game, {0, 0});
        EXPECT_THAT(StatesOf(EntityAt({0, -1})), ElementsAre(Open));
    });
}

TEST(Container, EveryOneInTheCatalogueOpensAndSurvivesItsRecord) {
    Edit([](Editor& editor) {
        int count = 0;
        for (const std::string& key : Assets::Keys("templates/containers/")) {
            SCOPED_TRACE(key);
            // Lays the containers out in rows of six, 2.7 apart, with 2.8 between rows. The eighth
            // has count 7, so column 1 and row 1, and stands at x = -4.3, y = -1.3.
            const Vec2 place(-7 + 2.7f * static_cast<float>(count % 6), 1.5f - 2.8f * static_cast<float>(count / 6));
            const Ref<Entity> original = Place(editor.game, key.substr(key.find('/') + 1), place);
            const Ref<Entity> copy = ReadRecord(editor.game, RecordOf(original));
            EXPECT_EQ(RecordOf(copy), RecordOf(original));
            EXPECT_TRUE(Get<ContainerSub>(copy).IsVisiblyInteractable(false));
            // Only the copy stays, so the pictures show containers that were read from their
            // records. The step after the loop lets the last removal finish.
            original->Object().Destroy();
            ++count;
        }
        editor.game.Step();
        editor.game.Screenshot("containers-closed");
        for (const Ref<Entity>& container : Entities()) SetAll(container, Open);
        editor.game.Screenshot("containers-open");
    });
}

}  // namespace
}  // namespace velmora
