#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/storage/SaveData.h"
#include "editor/EditorSupport.h"
#include "engine/platform/Files.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/files/PresetSerializer.h"
#include "map/files/SavedMaps.h"
#include "map/movement/MovableSub.h"
#include "online/maps/OnlineMapDataCollection.h"
#include "robustness/Chance.h"
#include "robustness/Furnishing.h"

namespace velmora {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

constexpr std::array SAVED_FILES{"SavedCreations/Harbour.arctct", "SavedPresets/Cargo.preset", "Saves/data",
                                 "Saves/maps"};

std::optional<PresetSerializer::Preset> SaveAllAsPreset() {
    std::vector<SceneObject*> objects;
    for (const Ref<Entity>& entity : Entities()) objects.push_back(&entity->Object());
    return PresetSerializer::SerializePreset(objects, "Cargo", true);
}

/// Writes each of the `SAVED_FILES`.
void SaveEverything(int version) {
    const std::string mark(1 + 2000 * version, 'x');
    Entities().front()->RequireComponent<MovableSub>()->SavedMove(Vec2(0.125f * version, 0));
    CurrentMapData::SetMapName("Harbour");
    MapSerializer::Instance()->SerializeMap(false, false);
    SaveAllAsPreset();
    SaveData::SetString("Mark", mark);
    SaveData::WriteSaveData();
    const auto list = std::make_shared<OnlineMapDataCollection>();
    list->AddMap({.Id = mark});
    list->WriteMapsFile();
}

/// Saves each of the `SAVED_FILES` again where none can be written, and expects the player to be told.
void SaveEverythingInVain(Journey& game) {
    game.ExpectError("Unable to write save data");
    game.ExpectError("Could not write maps");
    SaveEverything(1);
    EXPECT_FALSE(SaveAllAsPreset().has_value());
}

/// The open map, saved under a name of its own where it can be written.
void ExpectTheMapRescued(const Installation& machine) {
    CurrentMapData::SetMapName("Rescued");
    EXPECT_TRUE(MapSerializer::Instance()->SerializeMap(false, false));
    EXPECT_EQ(machine.Read("SavedCreations/Rescued.arctct"), MapSerializer::MapText());
}

std::vector<std::string> ReadEverything(const Installation& machine) {
    std::vector<std::string> contents;
    for (const char* file : SAVED_FILES) contents.push_back(machine.Read(file));
    return contents;
}

/// A copy of the running game does the saving, which spares a start-up for each kill.
void KillWhileSaving(std::chrono::microseconds lifetime) {
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) {
        close(STDERR_FILENO);
        for (int version = 0;; version = 1 - version) SaveEverything(version);
    }
    std::this_thread::sleep_for(lifetime);
    kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The saver ended by itself";
}

/// While it exists, the system cuts every write to a file short.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tiny{8, _limit.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_limit); }

private:
    rlimit _limit{};
};

TEST(KilledWhileSaving, TheGameLeavesEveryFileWholeAndStartsAgain) {
    ForEachSeed([](int seed) {
        constexpr int KILLS = 25;
        Installation machine;
        machine.Play([&](Journey& game) {
            OpenEditor(game);
            Furnish(game);
            SaveEverything(0);
            const std::vector<std::string> first = ReadEverything(machine);
            const auto start = std::chrono::steady_clock::now();
            SaveEverything(1);
            const auto round = std::chrono::steady_clock::now() - start;
            const std::vector<std::string> second = ReadEverything(machine);

            Chance chance(seed);
            for (int count = 0; count < KILLS; ++count) {
                KillWhileSaving(std::chrono::duration_cast<std::chrono::microseconds>(round * chance.Between(0, 5)));
                const std::vector<std::string> found = ReadEverything(machine);
                for (std::size_t file = 0; file < found.size(); ++file) {
                    ASSERT_THAT(found[file], AnyOf(first[file], second[file])) << SAVED_FILES[file];
                }
            }
        });
        machine.Play([](Journey& game) {
            EXPECT_THAT(SavedMaps::SavedMapData, ElementsAre(Field(&MapData::MapName, "Harbour")));
            OpenEditor(game);
            EXPECT_THAT(EntityDataCollection::Instance()->PresetEntityDataRuntime, SizeIs(1));
        });
    });
}

TEST(FullDisk, IsReportedAndCostsNeitherTheOldFilesNorTheOpenMap) {
    Installation machine;
    machine.Play([&](Journey& game) {
        Editor editor(game);
        Furnish(game);
        SaveEverything(0);
        const std::vector<std::string> before = ReadEverything(machine);
        std::optional<FullDisk> fullDisk(std::in_place);
        SaveEverythingInVain(game);
        fullDisk.reset();

        editor.Settle();
        EXPECT_NO_THROW(editor.Click("Pop-up Button"));
        EXPECT_EQ(ReadEverything(machine), before);
        EXPECT_EQ(std::ranges::count_if(machine.Files(), IsUnfinishedWrite), 0);
        ExpectTheMapRescued(machine);
    });
}

/// Root may write anywhere, so a folder is made unusable by a file that stands where it should be. The maps go into a
/// save folder of their own, which a file has taken the place of, while the folders of presets and settings are moved
/// aside for files of the same names.
TEST(UnwritableDisk, IsReportedAndCostsNeitherTheOldFilesNorTheOpenMap) {
    constexpr std::string_view IN_THE_WAY = "not a folder";
    Installation machine;
    machine.Play([&](Journey& game) {
        Editor editor(game);
        Furnish(game);
        SaveEverything(0);
        const std::vector<std::string> before = ReadEverything(machine);
        const std::vector<std::string> blocked{"SavedCreations/Docks", "SavedPresets", "Saves"};
        for (const std::string& folder : blocked) {
            if (std::filesystem::exists(machine.Path(folder)))
                std::filesystem::rename(machine.Path(folder), machine.Path(folder + ".aside"));
            machine.Write(folder, IN_THE_WAY);
        }
        MapSerializer::SetSaveSubFolder("Docks/");
        SaveEverythingInVain(game);

        editor.Settle();
        EXPECT_NO_THROW(editor.Click("Pop-up Button"));
        for (const std::string& folder : blocked) EXPECT_EQ(machine.Read(folder), IN_THE_WAY) << folder;
        EXPECT_EQ(std::ranges::count_if(machine.Files(), IsUnfinishedWrite), 0);

        // Another save folder, here the first, takes the map.
        MapSerializer::SetSaveSubFolder("");
        ExpectTheMapRescued(machine);

        for (const std::string& folder : blocked) {
            std::filesystem::remove(machine.Path(folder));
            if (std::filesystem::exists(machine.Path(folder + ".aside")))
                std::filesystem::rename(machine.Path(folder + ".aside"), machine.Path(folder));
        }
        EXPECT_EQ(ReadEverything(machine), before);
    });
}

}  // namespace
}  // namespace velmora
