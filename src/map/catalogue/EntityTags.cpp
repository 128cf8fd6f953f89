/*
 * Maps each translated word, in lower case, to the names of the tags it stands for, narrower tags
 * included. A search is split into words, each word becomes a set of tag names, and an entry
 * matches when it has a tag from every set. Init has to run before the first search, or no word is
 * known.
 */
#include "map/catalogue/EntityTags.h"

#include "engine/text/Localisation.h"
#include "engine/text/Utf8.h"

namespace velmora {
namespace {

bool HasAny(const EntityTags::HumanNames& names, const std::vector<std::string>& tags) {
    return std::ranges::any_of(tags, [&](const std::string& tag) { return names.Contains(tag); });
}

EntityTags::HumanNames NoTag() {
    return {std::string(EntityTags::INVALID_INPUT_STRING)};
}

}  // namespace

void EntityTag::Describe(Fields<EntityTag>& fields) {
    fields.Add("HumanName", &EntityTag::HumanName)
        .Add("Tags", &EntityTag::Tags)
        .Add("ChildDescriptors", &EntityTag::ChildDescriptors);
}

void EntityTags::Describe(Fields<EntityTags>& fields) {
    fields.Add("TagCollection", &EntityTags::TagCollection);
}

// Unsubscribing first keeps a repeated call from subscribing twice.
void EntityTags::Init() {
    LearnWords();
    Localisation::OnLanguageChanged().Unsubscribe(&FollowLanguage);
    Localisation::OnLanguageChanged().Subscribe(&FollowLanguage);
}

EntityTags::Filter EntityTags::FilterToHumanNames(std::string_view filter) const {
    const std::string lowered = Utf8::Lower(filter);
    std::string_view rest = lowered;
    Filter sets;
    // Words that a separator has closed must be known exactly. For "red, bo" the word "red" is
    // looked up whole, the empty piece between comma and space is skipped, and "bo" is left over
    // for the partial search.
    for (std::size_t end; (end = rest.find_first_of(ALLOWED_FILTER_WHITESPACE)) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
        if (end == 0) continue;
        const HumanNames* names = _tagsToHumanNames.Find(rest.substr(0, end));
        // One unknown word discards the sets gathered so far, and the placeholder alone then lets
        // every entry through.
        if (!names) return {NoTag()};
        sets.push_back(*names);
    }
    if (!rest.empty()) sets.push_back(NamesForPartOfWord(rest));
    return sets;
}

// All words must match, each by any one of its tags. No words at all match everything.
bool EntityTags::IsValidMatch(const Filter& filteredSets, const std::vector<std::string>& tags) {
    return std::ranges::all_of(filteredSets, [&](const HumanNames& names) {
        return names.Contains(INVALID_INPUT_STRING) || HasAny(names, tags);
    });
}

// One word is enough here, an empty filter matches nothing, and the placeholder gets no special
// treatment.
bool EntityTags::MatchesAny(const Filter& filteredSets, const std::vector<std::string>& tags) {
    return std::ranges::any_of(filteredSets, [&](const HumanNames& names) { return HasAny(names, tags); });
}

const EntityTag* EntityTags::FindTagByName(std::string_view name) const {
    const auto found = std::ranges::find(TagCollection, name, &EntityTag::HumanName);
    return found == TagCollection.end() ? nullptr : &*found;
}

void EntityTags::FollowLanguage() {
    if (Instance()) Instance()->LearnWords();
}

void EntityTags::LearnWords() {
    _tagsToHumanNames.Clear();
    for (const EntityTag& tag : TagCollection) {
        for (const Term& word : tag.Tags) {
            if (!Localisation::HasTranslation(word.Name())) continue;
            // Tags that share a word add to the same set.
            AddWithDescendants(tag, _tagsToHumanNames[Utf8::Lower(word.Translation())]);
        }
    }
}

void EntityTags::AddWithDescendants(const EntityTag& tag, HumanNames& names) const {
    // A name already in the set ends the descent, so tags that name each other as children cannot
    // recurse forever. Nothing is lost, since its children were followed when it was added.
    if (!names.Add(tag.HumanName)) return;
    for (const std::string& childName : tag.ChildDescriptors) {
        if (const EntityTag* child = FindTagByName(childName)) AddWithDescendants(*child, names);
    }
}

// Joins the tags of all words that contain the piece anywhere: "oa" finds both "boat" and "road".
EntityTags::HumanNames EntityTags::NamesForPartOfWord(std::string_view piece) const {
    HumanNames found;
    for (const auto& [word, names] : _tagsToHumanNames) {
        if (word.find(piece) == std::string::npos) continue;
        for (const std::string& name : names) found.Add(name);
    }
    return found.empty() ? NoTag() : found;
}

}  // namespace velmora
