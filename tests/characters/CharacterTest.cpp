/*
 * Places, dresses, moves and saves characters in a running editor and checks their parts, poses
 * and written records. Each test runs its body inside Edit, places entities or reads them from
 * record text, and looks at their subs, the drawn figure or the playing clip. Records are read and
 * written back to show what is kept, and where time matters the game is stepped until a condition
 * holds.
 */
#include "characters/CharactersTest.h"
#include "characters/animation/AnimationSub.h"
#include "characters/animation/AnimationVFXSub.h"
#include "characters/skin/SkinDatabases.h"
#include "characters/skin/SkinSub.h"
#include "characters/skin/SkinTabs.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FigureRenderer.h"
#include "map/movement/PathSub.h"
#include "map/rendering/PredefinedColours.h"

namespace velmora {
namespace {

using enum EColourGroupType;

// Wardrobe parts share one asset path, with the part's name after the `#`.
AssetRef<AttachmentReference> Part(std::string_view name) {
    return Assets::Require<AttachmentReference>(fmt::format("characters/wardrobe#{}", name));
}

int IdOf(std::string_view part) {
    return AttachmentDatabase::Instance()->GetIdByObject(Part(part));
}

const Skeleton& FigureOf(const Entity* character) {
    return Get<FigureRenderer>(character).Figure();
}

std::string ClipOf(const Entity* character) {
    return Get<Animator>(character).CurrentClip()->AssetName();
}

TEST(Character, FromTheCatalogueIsDressedTurnedAndMirroredAndComesBackTheSame) {
    Edit([](Editor& editor) {
        editor.PlaceFromCatalogue("PET_DOG", {-3, 0});
        EXPECT_EQ(CurrentMapData::CharacterCount(), 1);
        editor.Undo();
        EXPECT_EQ(CurrentMapData::CharacterCount(), 0);

        // Placed without a position, the mobster stands at 0, 0, where the lookups below find it.
        const Ref<Entity> mobster = Place(editor.game, "mobster");
        Get<SkinSub>(mobster).AddAttachment(Part("Hat_Fedora"), {{Primary, Named("lime")}}, true);
        editor.Select(mobster);
        editor.Click("Flip");
        editor.Click("Mirror");
        const std::string record = RecordOf(mobster);

        editor.Reload();
        // Looked up anew by its position, since a reload builds the map's entities again.
        const Ref<Entity> again = EntityAt({0, 0});
        EXPECT_EQ(RecordOf(again), record);
        EXPECT_TRUE(Get<SkinSub>(again).GetIsFlipped());
        // After the turn the hat sits in the BV slot and has left the FV one.
        EXPECT_TRUE(FigureOf(again).SpriteIn("BV-Hat-1"));
        EXPECT_FALSE(FigureOf(again).SpriteIn("FV-Hat-1"));
        EXPECT_EQ(FigureOf(again).SlotColour("BV-Hat-1"), Named("lime"));
        EXPECT_EQ(FigureOf(again).SlotColour("BV-Sleeve-L1"), Named("slate-dark"));
        EXPECT_EQ(CurrentMapData::CharacterCount(), 1);
        // Taken after one reload and compared after a second, so the map's text must stay the same
        // through loading and saving.
        const std::string saved = MapSerializer::MapText();
        editor.Reload();
        EXPECT_EQ(MapSerializer::MapText(), saved);

        editor.Select(EntityAt({0, 0}));
        editor.player.Press(EKey::Delete);
        editor.Settle();
        EXPECT_EQ(CurrentMapData::CharacterCount(), 0);
    });
}

TEST(Character, WalksFromBeforeAHouseFacesItsWayAnswersAClickAndIsStillThereAfterwards) {
    Edit([](Editor& editor) {
        Journey& game = editor.game;
        Place(game, "town-house", {-3, -2});
        const Ref<Entity> walker = Drop(game, "lady", {-1, -1.9f});
        ASSERT_EQ(Get<ContainableSub>(walker).VisibleStates().Current(), EContainerState::Closed);
        // The first leg leads right and down, the second left and up, the last back towards the
        // house. The conditions below each pick out a leg: x passes 1 on the first, and y stays
        // below -1 until the second.
        for (const Vec2& point : {Vec2(-1, -1.9f), Vec2(3, -3), Vec2(2, 2), Vec2(-2, -1)})
            Get<PathSub>(walker).AddPoint(point);
        const std::string link = Get<ContainableSub>(walker).Serialize(MAP);
        const SkinSub& skin = Get<SkinSub>(walker);

        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.StepUntil([&] { return walker->Position().x > 1; });
        EXPECT_TRUE(skin.GetIsFlipped());
        EXPECT_EQ(skin.Facing(), -1);
        EXPECT_EQ(ClipOf(walker), "walk");

        game.StepUntil([&] { return walker->Position().y > -1; });
        EXPECT_FALSE(skin.GetIsFlipped());
        EXPECT_EQ(skin.Facing(), 1);
        game.player.Click(ScreenPointOn(walker));
        const Vec3 clickedAt = walker->Position();
        // The click halts the walk, so a second later the position is unchanged while the clip has
        // switched.
        game.StepSeconds(1);
        EXPECT_EQ(ClipOf(walker), "active-02");
        EXPECT_EQ(walker->Position(), clickedAt);

        // Back at the house the walker has a container again, yet its visible state in play is
        // Invalid, and the link it would save is still the one from where it started.
        game.StepUntil([&] { return Get<ContainableSub>(walker).ContainerIn(EShiftMode::Primary); });
        EXPECT_EQ(Get<ContainableSub>(walker).VisibleStates().Current(), EContainerState::Invalid);
        EXPECT_EQ(Get<ContainableSub>(walker).Serialize(MAP), link);
        SwitchTo(game, EGameState::Architect);
        EXPECT_EQ(Get<ContainableSub>(walker).Serialize(MAP), link);
        editor.Reload();
        EXPECT_TRUE(IsInSight(EntityAt({-1, -1.9f})));
    });
}

TEST(Character, PayloadsOfEveryAgeAreReadAndWhatIsUnknownIsLeftOut) {
    Edit([](Editor& editor) {
        const std::string candleFirst = fmt::format("0;-1;1%0%{}%{}", IdOf("Prop_Candle"), IdOf("Shoes_Spats"));
        const std::string candleLast = fmt::format("0;-1;1%0%{}%{}", IdOf("Shoes_Spats"), IdOf("Prop_Candle"));
        // Each pair holds what is read and what is written. Short texts are filled up, as `0`
        // becomes `0;-1;1`, the unknown id 9999 is dropped, and a candle that is read before the
        // shoes is written after them.
        const std::pair<std::string, std::string> skins[] = {{"0;1;-1%0", "0;1;-1%0"},
                                                             {"0", "0;-1;1"},
                                                             {"0;0;2%0", "0;-1;1%0"},
                                                             {"0;-1;1%0;2;-1", "0;-1;1%0;2;0"},
                                                             {"0;-1;1%0;2;9999;2;5;3%9999%", "0;-1;1%0;2;0"},
                                                             {candleFirst, candleLast}};
        for (const auto& [read, written] : skins) {
            EXPECT_EQ(Get<SkinSub>(ReadRecord(editor.game, "[A{4>" + read + "}]")).Serialize(MAP), written);
        }
        EXPECT_TRUE(Get<SkinSub>(ReadRecord(editor.game, "[A{4>}]")).IsDoneLoading());
        // No entity comes of this record, so the count below is the six pairs plus the empty
        // payload above.
        EXPECT_FALSE(ReadRecord(editor.game, "[A{4>77;1;1%0}]"));
        EXPECT_EQ(CurrentMapData::CharacterCount(), std::ssize(skins) + 1);

        // These texts close their own brace, because one of them goes on with a further section.
        // Ids that name no clip, such as 30 and 55, are written back as 0.
        const std::pair<std::string, std::string> animations[] = {{"0;0%1}", "0;0;0;0;2;0%1"},
                                                                  {"0;0%1}{11>}", "0;0;0;0;1;0;2;0%1"},
                                                                  {"1;0;0;3;7;9;1;1%1}", "1;0;0;3;1;1;2;0%1"},
                                                                  {"0;0;2;1;1}", "0;0;0;2;1;1;2;0%1"},
                                                                  {"0;12;1;30}", "0;0;0;0;1;0;2;0%1"},
                                                                  {"1;0;0;55;1%1}", "1;0;0;0;2;0%1"}};
        for (const auto& [read, written] : animations) {
            const Ref<Entity> character = ReadRecord(editor.game, "[A{4>0;-1;1%0}{9>" + read + "]");
            EXPECT_EQ(Get<AnimationSub>(character).Serialize(MAP), written) << read;
        }

        // A shared clip that is one of the skeleton's walks stays the walk, even when it is one of its idles too.
        const AssetRef<Rig> human = SkeletonDataAssetDatabase::Instance()->GetObjectByID(0);
        const auto& byType = *SkeletonDataAssetToClipDatabase::Instance()->Objects.ValueOr(human);
        AnimationClipDatabase& idles = *byType.GetObjectByID(EAnimationType::Idle);
        AnimationClipDatabase& shared = *AnimationClipDatabase::Instance();
        const AssetRef<MotionClip> march = byType.GetObjectByID(EAnimationType::Walk)->GetObjectByID(1);
        // The same clip now sits among the walks, the idles and the shared clips, so the 12 in the
        // record below could be taken for either kind.
        idles.Objects.Set(9, march);
        shared.Objects.Set(12, march);
        const Ref<Entity> marcher = ReadRecord(editor.game, "[A{4>0;-1;1%0}{9>0;12;1;12}]");
        // The databases are shared instances, so the borrowed entries are taken out again as soon
        // as the record has been read.
        idles.Objects.Remove(9);
        shared.Objects.Remove(12);
        EXPECT_EQ(Get<AnimationSub>(marcher).WalkAnimation->AssetName(), "march");
        EXPECT_EQ(Get<AnimationSub>(marcher).IdleAnimation->AssetName(), "march");
    });
}

TEST(Character, LooksLikeAnotherOnlyInTheSamePartsAndColours) {
    Edit([](Editor& editor) {
        SkinSub& one = Get<SkinSub>(Place(editor.game, "android"));
        SkinSub& other = Get<SkinSub>(Place(editor.game, "android"));
        EXPECT_TRUE(one.IsEqualTo(other));
        EXPECT_FALSE(one.IsEqualTo(Get<SkinSub>(Place(editor.game, "pet-cat"))));

        // This is a copy, so the change takes effect through ChangeAttachments. One hundredth more
        // red in a single part is enough to tell the two apart.
        std::vector<ColouredAttachment> outfit = other.GetAttachments();
        outfit.back().LoadedColour[Secondary].r += 0.01f;
        other.ChangeAttachments(outfit);
        EXPECT_FALSE(one.IsEqualTo(other));
    });
}

TEST(Character, IsPosedEverySecondFrameAndPlaysActiveIdlesNowAndThen) {
    Edit([](Editor& editor) {
        const Ref<Entity> first = Place(editor.game, "schoolgirl"), second = Place(editor.game, "schoolgirl");
        const auto pose = [](const Entity* character) { return FigureOf(character).Bounds(); };
        for (int frame = 0; frame < 4; ++frame) {
            const Box firstBefore = pose(first), secondBefore = pose(second);
            editor.game.Step();
            // Each comparison tells whether a figure stood still. The two must differ, so in each
            // of the four frames exactly one of the characters is posed.
            EXPECT_NE(pose(first) == firstBefore, pose(second) == secondBefore);
        }

        // Waits for the calm clip first, because an active one may still be playing from the
        // previous call. That wait counts: the 8 seconds below run from the start of one active
        // idle to the start of the next.
        const auto secondsUntilActive = [&] {
            const double start = Time::Now();
            editor.game.StepUntil([&] { return ClipOf(second) == "idle-03"; });
            editor.game.StepUntil([&] { return ClipOf(second).starts_with("active"); });
            return Time::Now() - start;
        };
        EXPECT_NEAR(secondsUntilActive(), 10, 0.3);
        EXPECT_NEAR(secondsUntilActive(), 8, 0.3);
    });
}

TEST(Wardrobe, EveryPartHasATabAndPaletteColoursAndEveryCharacterSurvivesItsRecord) {
    Edit([](Editor& editor) {
        const SkinTab& tabs = *SkinTabBySkeletonDatabase::Instance()->Objects.begin()->second;
        for (const auto& [id, part] : AttachmentDatabase::Instance()->Objects) {
            SCOPED_TRACE(part->AssetName());
            EXPECT_TRUE(part->DataAsset->FindSkin(part->Skin) && part->DataAsset->FindSkin(part->BackSkin));
            for (const EColourGroupType group : part->UniqueColourGroups()) {
                const Colour colour = part->Slot->BaseColours.ValueOr(group, Colour::CLEAR);
                // A group without a base colour reads as clear and has to pass the same check;
                // NotColourable is exempt from it.
                EXPECT_TRUE(group == NotColourable ||
                            PredefinedColourDatabase::Instance()->GetPredefinedColourForColour(colour));
            }
            int offers = 0;
            for (const auto& list : {tabs.BodyType, tabs.Head, tabs.Clothing, tabs.Accessories}) {
                // Each tab that accepts the part adds 1, so a human part offered twice fails just
                // as one offered nowhere does.
                for (const auto& tab : list) offers += tab->ValidateAttachment(*part);
            }
            EXPECT_EQ(offers, part->DataAsset->AssetName() == "human" ? 1 : 0);
        }

        int count = 0;
        for (const std::string& key : Assets::Keys("templates/characters/")) {
            // Eight to a row: with a count of 9 the character stands in column 1 of row 1, at
            // -5.2, -0.3.
            const Vec2 place(-7 + 1.8f * static_cast<float>(count % 8), 2.2f - 2.5f * static_cast<float>(count / 8));
            // Cutting after the first slash drops `templates/` and leaves a name such as
            // `characters/mobster`.
            const Ref<Entity> original = Place(editor.game, key.substr(key.find('/') + 1), place);
            const Ref<Entity> copy = ReadRecord(editor.game, RecordOf(original));
            EXPECT_TRUE(Get<SkinSub>(copy).IsEqualTo(Get<SkinSub>(original))) << key;
            // The copy stays behind, so the picture at the end shows characters that came through
            // their records.
            original->Object().Destroy();
            ++count;
        }
        editor.game.Screenshot("characters-crowd");
    });
}

TEST(AnimationEffect, LoopsItsClipAndTogglesOnlyWhenInteractable) {
    Edit([](Editor& editor) {
        for (const bool isInteractable : {false, true}) {
            // `{:d}` writes the flag as 0 or 1, the one place where the two payloads differ.
            const std::string payload = fmt::format("20;0|0;1;0;0;{:d};357", isInteractable);
            auto& effect = Get<AnimationVFXSub>(ReadRecord(editor.game, "[A{4>0;-1;1%0}{22>" + payload + "}]"));
            EXPECT_EQ(effect.Serialize(MAP), payload);
            ASSERT_TRUE(effect.ParticleObject() && effect.ParticleObject()->IsActive());
            EXPECT_EQ(effect.ParticleObject()->GetComponent<Animator>()->CurrentClip()->AssetName(), "twinkle");
            effect.ToggleVfx();
            // The toggle turns the running effect off in the interactable case and leaves it
            // running in the other.
            EXPECT_EQ(effect.ParticleObject()->IsActive(), !isInteractable);
        }
    });
}

}  // namespace
}  // namespace velmora
