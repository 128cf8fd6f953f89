#pragma once

#include "core/assets/ObjectDatabase.h"
#include "engine/text/Term.h"

namespace velmora {

/// A tag, and the words by which a player finds it.
struct EntityTag {
    static void Describe(Fields<EntityTag>& fields);

    /// What entries and records store.
    std::string HumanName = "No human readable name defined!";
    /// The first is the one that is shown.
    std::vector<Term> Tags;
    /// The names of narrower tags, which this tag's words find as well.
    std::vector<std::string> ChildDescriptors;
};

/// The vocabulary that turns the words of a search into the names of tags.
class EntityTags final : public SingleAsset<EntityTags> {
public:
    using HumanNames = OrderedSet<std::string>;
    /// For each word of a search, the tags of which an entry needs one.
    using Filter = std::vector<HumanNames>;

    static constexpr std::string_view ALLOWED_FILTER_WHITESPACE = " ,";
    /// Stands for a word that names no tag. It matches everything, which leaves the search to go by names.
    static constexpr std::string_view INVALID_INPUT_STRING = "%INVALID%";

    static void Describe(Fields<EntityTags>& fields);

    /// Learns the words of the current language. The vocabulary in use does so again whenever the language changes.
    void Init();

    /// The last word is taken to be still being typed, and may be any piece of a known one.
    Filter FilterToHumanNames(std::string_view filter) const;
    static bool IsValidMatch(const Filter& filteredSets, const std::vector<std::string>& tags);
    static bool MatchesAny(const Filter& filteredSets, const std::vector<std::string>& tags);

    const EntityTag* FindTagByName(std::string_view name) const;
    bool ContainsTagWithName(std::string_view name) const { return FindTagByName(name); }

    std::vector<EntityTag> TagCollection;

private:
    static void FollowLanguage();

    void LearnWords();
    void AddWithDescendants(const EntityTag& tag, HumanNames& names) const;
    HumanNames NamesForPartOfWord(std::string_view piece) const;

    OrderedMap<std::string, HumanNames> _tagsToHumanNames;
};

}  // namespace velmora
