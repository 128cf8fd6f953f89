/*
 * Keeps a map's translated title and hints, and converts them to and from a single text record.
 * One Deserialize reads such a record, the other pairs the source texts with a translator's
 * answer. Both fill Title and ObjectiveHints, which Apply then writes into the open map.
 */
#include "online/translation/MapTranslationData.h"

#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "map/files/CurrentMapData.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

constexpr char HINT_DIVIDER = '>';

/// White space around it and one sign in front are allowed, as for every whole number that the game reads.
bool IsWholeNumber(std::string_view text) {
    return TryParseInt(text).has_value();
}

}  // namespace

std::string MapTranslationData::Serialize() const {
    std::string text = Title;
    for (const auto& [source, translated] : ObjectiveHints) {
        // The title "Fort" with the hint "Dig" translated as "Grabe" becomes "Fort", the divider
        // and "Dig>Grabe".
        text += DATABASE_CONTENT_DIVIDER + source + HINT_DIVIDER + translated;
    }
    // Cuts dividers off the end. If the text has nothing else, the search gives npos, which wraps
    // to 0 when 1 is added, and the whole text is erased.
    text.erase(text.find_last_not_of(DATABASE_CONTENT_DIVIDER) + 1);
    return text;
}

bool MapTranslationData::Deserialize(std::string_view text) {
    TextParts parts = Split(text, DATABASE_CONTENT_DIVIDER);
    std::erase(parts, "");
    if (parts.empty()) return false;

    Title = parts.front();
    ObjectiveHints.Clear();
    for (const std::string_view hint : std::span(parts).subspan(1)) {
        const TextParts pair = Split(hint, HINT_DIVIDER);
        // A part without exactly one ">" is skipped and the others still count: "a>b>c" splits
        // into three.
        if (pair.size() != 2) continue;
        // A number in place of the original, as in "3>Grabe", marks the older form. Title and some
        // hints may have been replaced by then, so the object should not be used after a false.
        if (IsWholeNumber(pair[0])) return false;
        AddHint(pair[0], pair[1]);
    }
    return true;
}

bool MapTranslationData::Deserialize(std::span<const std::string> source,
                                     std::span<const std::string> translationResponse) {
    if (source.empty() || source.size() != translationResponse.size()) return false;

    Title = translationResponse.front();
    ObjectiveHints.Clear();
    // Index 0 is the title in both lists, so the hints start at 1.
    for (std::size_t index = 1; index < source.size(); ++index) AddHint(source[index], translationResponse[index]);
    return true;
}

void MapTranslationData::AddHint(std::string_view source, std::string_view translated) {
    Log::PostLog(ESeverity::Info, "{0} for {1}", translated, source);
    // For a hint that occurs twice, the first translation stays.
    if (!ObjectiveHints.Contains(source)) ObjectiveHints.Set(source, std::string(translated));
}

void MapTranslationData::Apply() const {
    CurrentMapData::SetMapName(Title);
    // By objective, not by hint: two may share a hint, and one's translation may be another's original.
    for (const ObjectivePtr& objective : Objectives::ObjectiveList()) {
        const std::string* translated = ObjectiveHints.Find(objective->Description);
        if (!translated) continue;
        objective->Description = *translated;
        // Raised after the text is replaced, so listeners that read the objective find the
        // translation.
        Objectives::Instance().OnObjectiveUpdated.Raise(objective);
    }
}

}  // namespace velmora
