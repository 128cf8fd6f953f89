/*
 * Gives campaign tests small maps of their own and the steps to open, play and leave them.
 * PlayCampaign starts a game, swaps the maps, hints and narration in the campaign database for
 * test ones, and then runs the script. Scripts start a level through the menu or directly, and
 * find objectives by their index in the current list. Map text and hint terms both come from the
 * same counts, so the two agree.
 */
#include "play/Campaign.h"

#include "core/flow/LoadAssistant.h"
#include "core/storage/SerializationHelper.h"
#include "engine/assets/Assets.h"
#include "engine/gui/graphics/Text.h"
#include "engine/text/Localisation.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/list/ObjectiveList.h"
#include "play/narration/Narrator.h"

namespace velmora {
namespace {

// What one test level holds: the number of ordinary hints, and whether it has a secret and a
// hidden one.
struct Hints {
    int ordinary;
    bool secret = false;
    bool hidden = false;
};

// The order is fixed: ordinary hints first, then the secret, then the hidden one. {6, false, true}
// gives TEST_0 to TEST_5 and the hidden one, seven in all.
std::vector<Term> TermsFor(const Hints& hints) {
    std::vector<Term> terms;
    for (int index = 0; index < hints.ordinary; ++index) terms.emplace_back(fmt::format("HINTS/TEST_{}", index));
    if (hints.secret) terms.emplace_back("SECRETS/TEST");
    if (hints.hidden) terms.emplace_back("SECRETS/SECRETS_HIDDEN_TEST");
    return terms;
}

// Throws with the path in the message, so callers can use the result without a null check.
SceneObject& Named(std::string_view path) {
    SceneObject* object = Scene::Find(path);
    if (!object) throw std::runtime_error(fmt::format("There is no \"{}\"", path));
    return *object;
}

}  // namespace

// Builds a map from a header, which carries the number of hints, and those records of the shared
// list that name one of them.
std::string TestMapText(int ordinary, bool secret, bool hidden) {
    const std::vector<Term> hints = TermsFor({ordinary, secret, hidden});
    const std::string things = Assets::Require<TextAsset>("tests/play/things.txt")->ReadText();
    std::string text = fmt::format("Test;1;1;;{};0;0\n", hints.size());
    for (const std::string_view record : SerializationHelper::Split(things, '\n')) {
        // Looks for the name anywhere in the record, so "HINTS/TEST_1" would also match a
        // "HINTS/TEST_10". Counts up to 10 avoid this; the largest used below is 8.
        const auto describes = [&](const Term& hint) { return record.find(hint.Name()) != std::string_view::npos; };
        if (std::ranges::any_of(hints, describes)) text += fmt::format("{}\n", record);
    }
    return text;
}

void UseTestMaps() {
    // A level's place in its row is its index in the era. A campaign level without an entry here
    // makes at() throw below.
    const OrderedMap<EEra, std::vector<Hints>> eras{{EEra::SciFi, {{6, false, true}, {6, true, true}, {8}, {6}}},
                                                    {EEra::Noir, {{6, false, true}, {8}, {7, true}}},
                                                    {EEra::Victorian, {{6, false, true}, {8}, {7, false, true}}}};
    // Eight ordinary hints and both secrets cover the largest level, so each hint used by the maps
    // has a text.
    for (const Term& hint : TermsFor({8, true, true}))
        Localisation::SetTranslation(hint.Name(), "Hint for " + hint.Name());

    // Static, because the levels keep pointing to these files after the function returns. A later
    // call writes the same names again.
    static const TemporaryFolder folder;
    for (const auto& [era, levels] : eras) {
        for (const auto& [index, level] : CampaignDatabase::Instance()->GetObjectByID(era)->Objects) {
            const Hints& hints = levels.at(index);
            const std::filesystem::path file = folder.Path() / fmt::format("{}-{}.txt", static_cast<int>(era), index);
            folder.Write(file, TestMapText(hints.ordinary, hints.secret, hints.hidden));
            level->MapFile->MapFile = std::make_shared<TextAsset>(file);
            level->MapFile->MapFileSwitch = nullptr;
            level->MapFile->ObjectiveHints = TermsFor(hints);
            // Only the first two SciFi levels are narrated, so tests can meet levels with and
            // without an introduction.
            level->MapNarrator =
                era == EEra::SciFi && index < 2 ? Assets::Require<NarratorData>("tests/play/narration") : nullptr;
        }
    }
}

void PlayCampaign(const Installation::Script& script) {
    Play([&](Journey& game) {
        // Must come before the script, which may load a level at once, and inside the game, whose
        // database it changes.
        UseTestMaps();
        script(game);
    });
}

void Press(Journey& game, std::string_view path) {
    game.player.Click(path);
    // Waits a fixed time for the interface to respond, without regard to loading; callers that
    // start a load wait for it themselves.
    game.StepSeconds(0.6f);
}

void OpenLevelSelect(Journey& game, std::string_view era) {
    Press(game, "Ways In/Campaign");
    Press(game, fmt::format("Eras/{}/Card", era));
}

// Goes past the menus. The era is set first, since the map index is stored in it and the level is
// then looked up by number alone.
void StartLevel(Journey& game, EEra era, int level) {
    EraData::SetCurrentEraData(ProgressData::Instance().GetOrMakeEraData(era));
    EraData::CurrentEraData()->SetActiveMapIndex(level);
    LoadAssistant::LoadCampaignLevel(*CampaignDatabase::Level(level));
    SkipIntroduction(game);
}

void SkipIntroduction(Journey& game) {
    game.WaitUntilLoaded();
    // Gives the narrator a moment to begin; asked too early, it would report no introduction and
    // the script would go on underneath it.
    game.StepSeconds(0.2f);
    if (Narrator::Instance()->IsIntroductionActive()) Press(game, "Introduction/Skip");
}

void ReturnToMenu(Journey& game) {
    LoadAssistant::LoadSceneByType(ESceneType::MainMenu, true);
    game.WaitUntilLoaded();
}

ObjectivePtr ObjectiveAt(int index) {
    return Objectives::ObjectiveList().at(index);
}

// Goes from the objective to the object that shows it, and leaves the screen point to the overload
// for entities.
Vec2 ScreenPointOn(const ObjectivePtr& objective) {
    return ScreenPointOn(objective->RendererTouchpoint->GetAttachedObject()->GetComponent<Entity>());
}

void Find(Journey& game, std::initializer_list<int> objectives) {
    for (const int index : objectives) {
        game.player.Click(ScreenPointOn(ObjectiveAt(index)));
        // Checked straight after the click, with no time stepped: an objective unlocks at once,
        // not when its effects end.
        EXPECT_TRUE(ObjectiveAt(index)->Unlocked) << ObjectiveAt(index)->Description;
    }
}

void FindAllListed(Journey& game) {
    for (int index = 0; index < std::ssize(Objectives::ObjectiveList()); ++index) {
        // Asked again for each objective when its turn comes, so one that an earlier find has
        // revealed is clicked too.
        if (!ObjectiveAt(index)->IsHidden()) Find(game, {index});
    }
}

// Reads the elements of the strip and not the objectives themselves, so it tells what the player
// is shown.
std::vector<std::string> Listed() {
    std::vector<std::string> descriptions;
    for (const auto* element : Named("Play UI/Strip/Content").GetComponent<ObjectiveList>()->GetObjectiveUIElements()) {
        descriptions.push_back(element->LinkedObjective()->Description);
    }
    return descriptions;
}

bool IsAchieved(std::string_view id) {
    return ProgressData::Instance().IsAchievementAchieved(id);
}

}  // namespace velmora
