/*
 * Loads the languages and their terms on first use and then answers from memory. Lookups go
 * through Loaded, which fills the shared instance, and Find picks a text by the index of the
 * current language. A term's texts match the language list by position, so the two must stay in
 * step. Translate returns a copy, so a text fetched before a change of language has to be asked
 * for again.
 */
#include "engine/text/Localisation.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace velmora::inline engine {
namespace {

constexpr std::string_view LANGUAGES_KEY = "text/languages";

/// Parsing keeps only the last of two equal keys, so a term that a file repeats has to be caught on the way.
void RejectRepeatedTerms(const std::string& file, const std::string& text) {
    OrderedSet<std::string> terms;
    // The keys of the outer object, which are the terms, arrive at depth 1. Language codes lie
    // deeper and recur under many terms, so they must pass.
    std::ignore = Json::parse(text, [&](int depth, Json::parse_event_t event, const Json& key) {
        if (depth != 1 || event != Json::parse_event_t::key || terms.Add(key.get<std::string>())) return true;
        throw ContentError(fmt::format("{}: the term {} is defined twice", file, key.dump()));
    });
}

}  // namespace

Localisation& Localisation::Loaded() {
    Localisation& self = Get();
    if (!self._languages.empty()) return self;
    // The languages have to come before the terms, because ReadTranslations sizes and indexes the
    // texts by them.
    self._languages = Assets::Require<LanguageList>(LANGUAGES_KEY)->Languages();
    for (const std::string& key : Assets::Keys(TERMS_FOLDER)) self.ReadTerms(key + ".json");
    return self;
}

void Localisation::ReadTerms(const std::string& file) {
    const std::string text = ReadContentFile(Assets::Folder() / file);
    const auto document = DataDocument::Parse(file, text);
    RejectRepeatedTerms(file, text);
    for (const auto& [term, node] : document.Root().Members()) {
        if (_terms.Contains(term)) node.Fail("the term is defined twice, here and in an earlier file");
        _terms.Set(term, ReadTranslations(node));
    }
}

Localisation::Translations Localisation::ReadTranslations(const DataNode& node) const {
    Translations translations(_languages.size());
    for (const auto& [code, text] : node.Members()) {
        const auto language = std::ranges::find(_languages, code, &Language::code);
        if (language == _languages.end()) text.Fail("unknown language");
        // Languages that the node leaves out keep an empty text, so with three languages a term
        // that gives only the third becomes two empty texts and that one.
        translations[language - _languages.begin()] = text.AsText();
    }
    return translations;
}

void Localisation::SetLanguage(int index) {
    // Choosing the current language again returns here too, so listeners hear only of real
    // changes.
    if (index < 0 || index >= std::ssize(Languages()) || index == LanguageIndex()) return;
    Get()._current = index;
    OnLanguageChanged().Raise();
}

// The result points into the table, or is null if the term is unknown or has no text in any
// language. Callers copy it or only test it.
const std::string* Localisation::Find(std::string_view term) const {
    const Translations* translations = _terms.Find(term);
    if (!translations) return nullptr;
    if (const std::string& current = (*translations)[_current]; !current.empty()) return &current;
    const auto any = std::ranges::find_if(*translations, [](const std::string& text) { return !text.empty(); });
    return any == translations->end() ? nullptr : &*any;
}

std::string Localisation::Translate(std::string_view term) {
    const std::string* text = Loaded().Find(term);
    return text ? *text : std::string(term);
}

bool Localisation::HasTranslation(std::string_view term) {
    return Loaded().Find(term) != nullptr;
}

std::vector<std::string> Localisation::AllTranslations(std::string_view term) {
    Translations translations = Loaded()._terms.ValueOr(term);
    // This works on a copy, so the table keeps its empty places and its positions.
    std::erase(translations, "");
    return translations;
}

std::vector<std::string> Localisation::TermsIn(std::string_view category) {
    // The slash belongs to the prefix, or "UI" would also match "UIX/PLAY".
    const std::string prefix = fmt::format("{}/", category);
    std::vector<std::string> terms;
    for (const auto& [term, translations] : Loaded()._terms) {
        if (term.starts_with(prefix)) terms.push_back(term);
    }
    return terms;
}

void Localisation::SetTranslation(std::string_view term, std::string text) {
    Localisation& self = Loaded();
    Translations& translations = self._terms[term];
    // A new term has no places yet, and the write below needs one for the current language.
    translations.resize(self._languages.size());
    translations[self._current] = std::move(text);
}

}  // namespace velmora::inline engine
