/*
 * Pairs each kind of outside text the game reads with a function that makes sound examples and one
 * that feeds it any text. Feeding goes beyond parsing: what was read is also shown, clicked,
 * undone or saved again, since damage may only surface there. Preparing also leaves the game in
 * the state that feeding relies on, such as an open map, an open panel or tolerated errors, so it
 * has to come first in the same journey.
 */
#include "robustness/HostileInput.h"

#include "core/storage/FileAccessAssistant.h"
#include "core/storage/SaveData.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/history/ActionTracker.h"
#include "engine/assets/TextAsset.h"
#include "harness/Maps.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/entities/EntityInterfaces.h"
#include "map/files/MapSerializer.h"
#include "map/files/PresetSerializer.h"
#include "map/shifts/Shift.h"
#include "online/Interceptor.h"
#include "online/OnlineTest.h"
#include "online/accounts/AccountManager.h"
#include "online/backend/PlayFabClient.h"
#include "online/maps/PlayFabUGC.h"
#include "online/translation/MapTranslationData.h"
#include "play/campaign/ProgressData.h"
#include "play/narration/SRTParser.h"
#include "robustness/Furnishing.h"
#include "ui/popups/UIPopUp.h"
#include "ui/settings/Options.h"

namespace velmora {
namespace {

using Examples = std::vector<std::string>;

// The frame is recorded while the notices still exist, so that they are drawn with whatever the
// text put into them. Then they go, lest they pile up over later texts.
void DrawAndDismissNotices(Journey& game) {
    game.Step(2);
    Engine::Get().RecordFrame();
    for (UIPopUp* notice : Scene::FindComponents<UIPopUp>()) notice->DestroyPopUp();
}

void OpenFurnishedMap(Journey& game) {
    OpenEditor(game);
    Furnish(game);
    // These are how the game reports what it leaves out.
    TolerateErrors({"Oh no! render broke", "light of unrecognized type"});
}

// Gives two examples: the furnished map as it is, and the same map with a secondary shift in which
// the detective is flipped.
Examples PrepareMaps(Journey& game) {
    OpenFurnishedMap(game);
    Examples maps{MapSerializer::MapText()};
    game.player.Click("Add Shift");
    game.StepSeconds(1);
    ShowShift(game, EShiftMode::Secondary);
    game.player.Click(ScreenPointOn(EntityAt({2, -1.5f})));
    game.StepSeconds(0.5f);
    game.player.Click("Flip");
    maps.push_back(MapSerializer::MapText());
    return maps;
}

void FeedMap(Journey& game, std::string_view text) {
    // The length picks the mode, so a given text is always loaded the same way: 101 bytes open in
    // the editor, 100 in online play.
    LoadMapText(game, std::string(text), text.size() % 2 ? EGameState::Architect : EGameState::OnlinePlayMode);
    DrawAndDismissNotices(game);
    if (Shift::HasAnyShifts()) Shift::ShiftTo(EShiftMode::Secondary, 0, 0);
    // The clicks below should meet the map after its shift, not halfway through.
    game.StepUntil([] { return !Shift::IsShifting(); });
    for (const Ref<Entity>& entity : Entities()) {
        if (!entity) continue;
        for (IListenToClick* listener : entity->GetComponents<IListenToClick>()) listener->OnClick();
    }
    DrawAndDismissNotices(game);
    // The result is dropped, as the point is that whatever was loaded can be written out again.
    MapSerializer::MapText();
}

Examples PreparePresets(Journey& game) {
    OpenFurnishedMap(game);
    std::vector<SceneObject*> objects;
    for (const Ref<Entity>& entity : Entities()) objects.push_back(&entity->Object());
    // `value()` throws if nothing was serialized, so a broken preparation does not pass for an
    // example.
    Examples presets{PresetSerializer::SerializePreset(objects, "Cargo", false).value().text};
    for (const auto& preset : EntityDataCollection::Instance()->PresetEntityData) presets.push_back(preset->PresetData);
    // Leaves the presets showing, where `FeedPreset` clicks the tile.
    game.player.Click("Preset");
    game.StepSeconds(0.5f);
    return presets;
}

void FeedPreset(Journey& game, std::string_view text) {
    // Starts from an empty map, so that what an earlier preset placed does not add up.
    LoadMapText(game, "Empty;1;1;;0;0;0\n");
    EntityDataCollection::Instance()->ReplaceRuntimePresetData(
        std::make_shared<PresetEntityData>("Cargo", std::string(text), AssetRef<Texture>()));
    game.Step(5);
    game.player.Click("Tiles/Cargo");
    game.Step(10);
    game.player.Click(Vec2(640, 400));
    DrawAndDismissNotices(game);
    // Undo and redo run over whatever the click recorded, even if the preset was damaged.
    ActionTracker::Undo();
    game.Step(5);
    ActionTracker::Redo();
    DrawAndDismissNotices(game);
}

std::string SettingsFolder() {
    return DataFolder().append(SaveData::SAVE_DIRECTORY);
}

Examples PrepareSettings(Journey&) {
    for (const EEra era : {EEra::SciFi, EEra::Noir, EEra::Victorian}) {
        ProgressData::Instance().SetEraData(ProgressData::Instance().GetOrMakeEraData(era));
    }
    ProgressData::Instance().SaveToFile();
    for (int key = 0; key < 24; ++key) {
        SaveData::SetInt(std::to_string(key), 1);
        SaveData::SetFloat(std::to_string(key), 0.5f);
    }
    SaveData::WriteSaveData();
    // Read back from the file, so the example has the very form that `FeedSettings` writes there.
    return {FileAccessAssistant::ReadText(SettingsFolder(), SaveData::SAVE_FILE_NAME)};
}

void FeedSettings(Journey& game, std::string_view text) {
    // What is in memory is cleared first, or values from the previous text could hide what this
    // one fails to set.
    SaveData::ClearData();
    ProgressData::Instance().ClearProgress();
    FileAccessAssistant::Write(SettingsFolder(), SaveData::SAVE_FILE_NAME, text);
    SaveData::LoadSaveData();
    ProgressData::Instance().LoadFromFile();
    Options::LoadAndApplyOptions();
    DrawAndDismissNotices(game);
    // Saves what was made of the text, which must work for odd values too.
    ProgressData::Instance().SaveToFile();
}

Examples PrepareSubtitles(Journey&) {
    TolerateErrors({"time Parse has failed"});
    return {"1\n00:00:01,000 --> 00:00:04,500\nINTRO/ONE\n\n2\n-1.02:03 --> 1.02:03:04.5\nINTRO/TWO\n"};
}

void FeedSubtitles(Journey&, std::string_view text) {
    // The difference checks both ends at once: the first example cue gives 4.5 - 1 = 3.5, while an
    // infinite end or a NaN makes it fail.
    for (const Subtitle& cue : SRTParser::Parse(text)) ASSERT_TRUE(std::isfinite(cue.To - cue.From));
}

Examples PrepareTranslations(Journey& game) {
    OpenFurnishedMap(game);
    // The map stays open in this mode, because `FeedTranslation` loads none before it applies a
    // record.
    SwitchTo(game, EGameState::ArchitectPlaymode);
    MapTranslationData record;
    record.Title = "El puerto";
    record.ObjectiveHints.Set("Quack", "Cuac");
    record.ObjectiveHints.Set("Who?", "¿Quién?");
    return {record.Serialize()};
}

void FeedTranslation(Journey& game, std::string_view text) {
    MapTranslationData record;
    // Turning a text down is a valid outcome, so only accepted records are applied.
    if (!record.Deserialize(text)) return;
    record.Apply();
    DrawAndDismissNotices(game);
}

/// One answer that suits every call which `FeedReply` makes.
Examples PrepareReplies(Journey&) {
    setenv("VELMORA_BACKEND_URL", "http://127.0.0.1:1", true);
    setenv("VELMORA_TITLE_ID", LocalServer::TITLE_ID, true);
    TolerateErrors({BACKEND_ERROR});
    constexpr auto ITEM = R"({"Id":"a1","Title":{"NEUTRAL":"Harbour"},"CreatorEntity":{"Id":"e1","Type":"t"},)"
                          R"("Tags":["profanity"],"Images":[{"Id":"1","Url":"x"}],"Contents":[{"Id":"2","Url":"y"}],)"
                          R"("DisplayProperties":{"Objectives":3,"StartPositionX":1},"Rating":{"Average":4.5}})";
    // The item goes in as an argument, so its braces need no doubling, unlike those of the format
    // string. Its id is the one that the search in `FeedReply` excludes, and the continuation
    // token promises a further page each time.
    return {
        fmt::format(R"({{"data":{{"Item":{0},"Items":[{0}],"ContinuationToken":"2","SessionTicket":"s",)"
                    R"("PlayFabId":"p1","EntityToken":{{"EntityToken":"t","Entity":{{"Id":"e1"}}}},)"
                    R"("Friends":[{{"FriendPlayFabId":"p2","Tags":["Follower"]}}],"Data":{{"a":{{"Value":"1"}}}}}}}})",
                    ITEM),
        R"({"code":400,"error":"Refused","errorCode":1047,"errorMessage":"No.","errorDetails":{"Email":["Bad"]}})"};
}

void FeedReply(Journey& game, std::string_view text) {
    Interceptor backend;
    // Every call gets the same text, so each reader also meets fields meant for the others.
    for (const char* call : {"/Client/LoginWithCustomID", "/Client/GetFriendsList", "/Client/GetAccountInfo",
                             "/Catalog/GetItem", "/Catalog/SearchItems"}) {
        backend.Script(call, std::string(text));
    }
    Finish(game, PlayFabClient::LoginWithCustomID("device", true));
    Finish(game, PlayFabClient::GetFriendsList());
    Finish(game, PlayFabClient::GetAccountInfo("p1"));
    Finish(game, PlayFabUGC::Instance()->GetMapItemFromId("a1"));
    // A backend may offer another page for ever, and have only unwanted maps on each.
    Finish(game, PlayFabUGC::SearchMapExclude({"a1"}, {.Count = 1}));
    DrawAndDismissNotices(game);
}

constexpr HostileInput INPUTS[] = {
    {"map", PrepareMaps, FeedMap},
    {"preset", PreparePresets, FeedPreset},
    {"settings", PrepareSettings, FeedSettings},
    {"subtitles", PrepareSubtitles, FeedSubtitles},
    {"translation", PrepareTranslations, FeedTranslation},
    {"reply", PrepareReplies, FeedReply},
};

}  // namespace

std::span<const HostileInput> HostileInputs() {
    // The table has static storage, so the span stays valid after the return.
    return INPUTS;
}

}  // namespace velmora
