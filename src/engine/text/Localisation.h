#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Service.h"
#include "engine/text/LanguageList.h"
#include "engine/text/Term.h"

namespace velmora::inline engine {

/// Turns terms into texts of the current language. A term's category is what stands before its first "/".
class Localisation : public Service<Localisation> {
public:
    /// Every JSON file below this key is a table of terms, not a template.
    static constexpr std::string_view TERMS_FOLDER = "text/terms/";

    static const std::vector<Language>& Languages() { return Loaded()._languages; }
    static int LanguageIndex() { return Get()._current; }
    static const Language& CurrentLanguage() { return Languages().at(LanguageIndex()); }
    /// An index that names no language changes nothing.
    static void SetLanguage(int index);
    static Event<>& OnLanguageChanged() { return Get()._onLanguageChanged; }

    /// Falls back to the first language that has a text, and then to the term itself.
    static std::string Translate(std::string_view term);
    static bool HasTerm(std::string_view term) { return Loaded()._terms.Contains(term); }
    /// Whether `Translate` finds a text in some language, and so does not give the bare term.
    static bool HasTranslation(std::string_view term);
    /// The term's texts in all languages that have one.
    static std::vector<std::string> AllTranslations(std::string_view term);
    /// The full names of a category's terms, in the order in which they were defined.
    static std::vector<std::string> TermsIn(std::string_view category);

    /// Sets the term's text in the current language until the program ends, adding the term if it is new.
    static void SetTranslation(std::string_view term, std::string text);

private:
    /// One text for each language, empty where there is none.
    using Translations = std::vector<std::string>;

    static Localisation& Loaded();
    void ReadTerms(const std::string& file);
    Translations ReadTranslations(const DataNode& node) const;
    const std::string* Find(std::string_view term) const;

    std::vector<Language> _languages;
    OrderedMap<std::string, Translations> _terms;
    int _current = 0;
    Event<> _onLanguageChanged;
};

}  // namespace velmora::inline engine
