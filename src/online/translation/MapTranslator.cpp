/*
 * Translates the open map, from a stored record if possible and through the cloud translator
 * otherwise. FetchRecord and RequestCloudTranslations both answer null for any failure they
 * detect, on which the main routine tries the next source or ends. Only a fresh record is
 * uploaded, and only after it has been applied, so the player neither waits for the upload nor
 * loses anything if it fails.
 */
#include "online/translation/MapTranslator.h"

#include "core/util/Log.h"
#include "engine/text/Localisation.h"
#include "map/files/CurrentMapData.h"
#include "online/translation/CloudTranslator.h"
#include "online/translation/MapTranslationData.h"
#include "online/translation/TranslationDatabase.h"

namespace velmora {
namespace {

using Record = std::shared_ptr<MapTranslationData>;

Task<Record> FetchRecord(std::string mapId, std::string languageCode) {
    const auto [success, text] = co_await TranslationDatabase::FetchCachedTranslation(mapId, languageCode);
    const auto record = std::make_shared<MapTranslationData>();
    // The first character of a reply is its success sign, which substr drops below. A reply of "0"
    // alone therefore holds no record.
    if (!success || text.size() < 2) {
        Log::PostLog(ESeverity::Info, "Translation database fetch failed, starting gc translation");
    } else if (TranslationDatabase::IsWarning(text)) {
        // Tested before parsing, because a page without dividers would pass Deserialize as a
        // record with just a title.
        Log::PostLog(ESeverity::Info,
                     "Translation database fetch failed, because of a warning, starting gc translation instead");
    } else if (!record->Deserialize(std::string_view(text).substr(1))) {
        Log::PostLog(ESeverity::Info, "Found old data on the translation database, requesting new translations");
    } else {
        Log::PostLog(ESeverity::Info, "Translation database fetch successful");
        co_return record;
    }
    co_return nullptr;
}

Task<Record> RequestCloudTranslations(std::vector<std::string> source, std::string languageCode) {
    const auto translations = co_await CloudTranslator::Translate(source, std::move(languageCode));
    const auto record = std::make_shared<MapTranslationData>();
    // A missing answer is ruled out before it is dereferenced, and Deserialize refuses one whose
    // length differs from the source.
    co_return translations && record->Deserialize(source, *translations) ? record : nullptr;
}

void ApplyToOpenMap(const Record& record) {
    // Stored first, so the record is already in place when Apply raises the objective updates.
    CurrentMapData::Instance().Translations = record;
    record->Apply();
}

}  // namespace

Routine MapTranslator::ApplyTranslationsAsync(std::string mapId) {
    // Language and source texts are fixed before the first wait, so a change of language meanwhile
    // cannot file the record under another code.
    const std::string language = Localisation::CurrentLanguage().code;
    const std::vector<std::string> source = CurrentMapData::Instance().CreateTranslationSource();
    Log::PostLog(ESeverity::Info, "Requesting translation for {0}", mapId);
    if (const Record cached = co_await FetchRecord(mapId, language)) co_return ApplyToOpenMap(cached);

    const Record record = co_await RequestCloudTranslations(source, language);
    if (!record) co_return;
    ApplyToOpenMap(record);

    const auto [success, text] = co_await TranslationDatabase::UploadTranslation(mapId, language, record->Serialize());
    if (success) co_return Log::PostLog(ESeverity::Info, "Upload successful");
    Log::PostLog(ESeverity::Warning, "Upload failed: {0}", text);
}

}  // namespace velmora
