/*
 * Checks lookups in both directions between ids and assets, and between keys and plain strings,
 * with an eye on duplicates, gaps and misses. The databases compare assets by identity, so the
 * helper Track builds a new track and clip on each call.
 */
#include <gmock/gmock.h>

#include "core/assets/Dictionaries.h"
#include "core/audio/MusicDatabase.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {
namespace {

AssetRef<MusicScriptableObject> Track(int id) {
    auto track = std::make_shared<MusicScriptableObject>();
    track->DatabaseIndex = id;
    track->MusicClip = std::make_shared<AudioClip>();
    return track;
}

class ClipsByShiftType final : public ObjectDatabase<AudioClip, ClipsByShiftType, EShiftType> {};

TEST(AssetDatabase, NamesEachAssetByItsFirstIdAndGivesOutTheLowestFreeOne) {
    MusicDatabase music;
    EXPECT_EQ(music.GetFreeId(), 0);
    const auto first = Track(0);
    const auto second = Track(1);
    const auto fourth = Track(3);
    // The second track stands under both 1 and 7, and its first id is the one reported. The lowest
    // gap is 2.
    music.Objects = {{0, first}, {1, second}, {3, fourth}, {7, second}};
    EXPECT_EQ(music.GetFreeId(), 2);

    EXPECT_EQ(music.GetIdByObject(second), 1);
    EXPECT_EQ(music.GetIdByObject(fourth->MusicClip), 3);
    // This track carries the id 3 as well, but it is another object and so is not found.
    EXPECT_EQ(music.GetIdByObject(Track(3)), -1);
    EXPECT_EQ(music.GetIdByObject(AssetRef<AudioClip>(std::make_shared<AudioClip>())), -1);
    EXPECT_EQ(music.GetIdByObject(AssetRef<AudioClip>()), -1);

    for (const int absent : {-1, 2, 8}) EXPECT_FALSE(music.GetObjectByID(absent)) << absent;
    EXPECT_EQ(music.GetObjectByID(3), fourth);

    const auto added = Track(2);
    // The key comes from the track's own DatabaseIndex. With 2 filled, 0 to 3 are taken and 4 is
    // the next free id.
    music.AddObject(added);
    EXPECT_EQ(music.GetObjectByID(2), added);
    EXPECT_EQ(music.GetFreeId(), 4);
}

TEST(AssetDatabase, KeyedByAnEnumerationNamesWhatItLacksByTheFirstEnumerator) {
    ClipsByShiftType clips;
    const AssetRef<AudioClip> night(std::make_shared<AudioClip>());
    clips.Objects = {{EShiftType::Night, night}};
    EXPECT_EQ(clips.GetIdByObject(night), EShiftType::Night);
    // An enumeration has no -1 to report a miss with, so the result equals that of an asset stored
    // under the zero enumerator.
    EXPECT_EQ(clips.GetIdByObject(AssetRef<AudioClip>(std::make_shared<AudioClip>())), EShiftType{});
    EXPECT_FALSE(clips.GetObjectByID(EShiftType::Day));
}

TEST(AssetDictionary, FindsTheOneKeyOfAValueAndRefusesToChooseBetweenSeveral) {
    IndexToStringDictionary atlases;
    atlases.Set(4, "atlases/town");
    atlases.Set(2, "atlases/harbour");
    atlases.Set(9, "atlases/town");
    // Of the keys 4 and 9 with the same text, 4 is given. The comparison minds capitals.
    EXPECT_EQ(atlases.GetIdByObject("atlases/town"), 4);
    EXPECT_EQ(atlases.GetIdByObject("atlases/Town"), -1);

    EXPECT_EQ(DictionaryExtension::KeyByValue(atlases, std::string("atlases/harbour")), 2);
    // Unlike GetIdByObject, a miss here gives the default key 0, and a value under two keys
    // throws.
    EXPECT_EQ(DictionaryExtension::KeyByValue(atlases, std::string("atlases/moon")), 0);
    EXPECT_THROW(DictionaryExtension::KeyByValue(atlases, std::string("atlases/town")), std::logic_error);

    EXPECT_EQ(DictionaryExtension::RandomValue(IndexToStringDictionary()), "");
    // With both town entries gone a single value is left, which makes the random choice
    // predictable.
    atlases.Remove(4);
    atlases.Remove(9);
    EXPECT_EQ(DictionaryExtension::RandomValue(atlases), "atlases/harbour");
}

}  // namespace
}  // namespace velmora
