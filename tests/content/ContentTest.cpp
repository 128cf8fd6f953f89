/*
 * Checks the game's content instead of its logic: templates must build, every language must fill
 * every term with matching placeholders, and the Spanish wording must stay consistent. The tests
 * go through the asset keys and read the raw JSON wherever they need its structure or all
 * languages at once.
 */
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/text/Localisation.h"
#include "harness/Journey.h"

namespace velmora {
namespace {

// Gives nothing for an asset without a JSON file, but a file that is not valid JSON throws.
std::optional<Json> ReadJson(const std::string& key) {
    const std::filesystem::path file = Assets::Folder() / (key + ".json");
    return exists(file) ? std::optional(Json::parse(ReadContentFile(file))) : std::nullopt;
}

// Descends through objects and arrays alike and stops at plain values. An "include" must be a
// string, or get throws.
void CollectIncludes(const Json& node, std::set<std::string>& keys) {
    if (!node.is_structured()) return;
    if (node.contains("include")) keys.insert(node["include"].get<std::string>());
    for (const Json& child : node) CollectIncludes(child, keys);
}

// "{0} of {total}, {0}" yields "{0}" and "{total}". Being a set, it lets a translation reorder or
// repeat its placeholders.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

// Building a template resolves every component, field, object, asset and term that it names.
TEST(Content, EveryAssetLoadsAndEveryTemplateBuilds) {
    Play([](Journey&) {
        std::vector<std::string> keys = Assets::Keys();
        std::erase_if(keys, [](const std::string& key) { return key.starts_with(Localisation::TERMS_FOLDER); });
        // These may name objects of whatever includes them, and are built with it.
        std::set<std::string> fragments;
        // All includes are gathered before anything is built, because a fragment may come earlier
        // in the list than the template that includes it.
        for (const std::string& key : keys) CollectIncludes(ReadJson(key).value_or(Json()), fragments);

        for (const std::string& key : keys) {
            try {
                const AssetRef<Template> source = Assets::Find<Template>(key);
                if (source && !fragments.contains(key)) source->Build();
            } catch (const ContentError& error) {
                // Reported for each key, so one broken asset does not keep the rest from being
                // checked.
                ADD_FAILURE() << error.what();
            }
        }
    });
}

TEST(Content, EveryTermHasEveryLanguageWithTheSamePlaceholders) {
    Play([](Journey&) {
        for (const std::string& file : Assets::Keys(Localisation::TERMS_FOLDER)) {
            const Json terms = ReadJson(file).value();
            for (const auto& [term, texts] : terms.items()) {
                EXPECT_EQ(texts.size(), Localisation::Languages().size()) << term;
                for (const std::string text : texts) {
                    EXPECT_FALSE(text.empty()) << term;
                    EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(texts.front())) << term;
                }
            }
        }
    });
}

// A player learns a word for each thing of the game. The keyboard's Shift key is another thing.
TEST(Content, NamesTheShiftAndEachEraWithOneWordInSpanish) {
    Play([](Journey&) {
        static const std::regex shift(R"(\bshifts?\b)", std::regex::icase);
        static const std::regex key(R"(\bShift (adds|removes|click))");
        std::map<std::string, std::string> spanish;
        for (const std::string& file : Assets::Keys(Localisation::TERMS_FOLDER)) {
            const Json terms = ReadJson(file).value();
            for (const auto& [term, texts] : terms.items()) {
                const std::string english = texts.at("en");
                spanish[term] = texts.at("es");
                // The Spanish text is stored before this skip, because the era check below looks
                // up terms that never mention a shift.
                if (!std::regex_search(english, shift) || std::regex_search(english, key)) continue;
                EXPECT_THAT(spanish[term], testing::ContainsRegex("[Aa]mbientes?")) << term << ": " << english;
            }
        }
        for (const char* era : {"SCIFI", "NOIR", "VICTORIAN"}) {
            EXPECT_EQ(spanish.at(fmt::format("EDITOR/ERA_{}", era)), spanish.at(fmt::format("TAGS/{}", era))) << era;
        }
    });
}

}  // namespace
}  // namespace velmora
