/*
 * Builds a draft from the `Item` of a publishing call. A check that fails throws, so a draft is
 * returned only when all have passed. The document is put together afresh from chosen fields
 * rather than copied from the request, so a field that is not named here is dropped.
 */
#include "server/catalogue/ItemDraft.h"

#include <nlohmann/json.hpp>

#include "server/Unicode.h"
#include "server/catalogue/Files.h"

namespace velmora::server {
namespace {

constexpr std::size_t MAX_DISPLAY_PROPERTIES_BYTES = 10'000;

Json OwnFiles(const Call& call, const std::vector<Arguments>& entries) {
    Json files = Json::array();
    for (const Arguments& entry : entries) {
        Json file = {{"Id", entry.Text("Id")}};
        // One id that is not the caller's upload fails the whole call; the file is not just left
        // out.
        if (!HasUploaded(call.database, call.caller, file["Id"])) {
            throw ApiError(EErrorCode::NotAuthorized, "An item can name only files that its creator has uploaded.");
        }
        if (const std::string type = entry.OptionalText("Type"); !type.empty()) file["Type"] = type;
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace

ItemDraft ItemDraft::From(const Call& call) {
    if (!call.arguments.Flag("Publish")) throw ApiError::InField("Publish", "must be true");
    const Arguments item = call.arguments.Object("Item");
    item.Expect("Type", "ugc");
    item.Expect("ContentType", "map");
    const std::string title = item.Object("Title").Text("NEUTRAL");
    const Arguments properties = item.Object("DisplayProperties");
    // Measured on the JSON as it is written out again, without the client's spacing. Exactly
    // 10,000 bytes still pass.
    if (properties.Raw().dump().size() > MAX_DISPLAY_PROPERTIES_BYTES) {
        throw ApiError::InField("DisplayProperties", "is too large");
    }
    const std::vector<Arguments> contents = item.Objects("Contents");
    if (contents.empty()) throw ApiError::InField("Contents", "is required");

    Json document = {{"Type", "ugc"},
                     {"ContentType", "map"},
                     {"Title", {{"NEUTRAL", title}}},
                     {"Tags", item.Texts("Tags")},
                     {"Images", OwnFiles(call, item.Objects("Images"))},
                     {"Contents", OwnFiles(call, contents)},
                     {"DisplayProperties", properties.Raw()}};
    // Without a date the key is left out, not stored as an empty text.
    if (const std::string date = item.OptionalText("StartDate"); !date.empty()) document["StartDate"] = date;
    // `SearchPage.cpp` folds the searched text with the same `FoldCase`; were only one of them
    // changed, titles would stop matching.
    return {.document = document.dump(),
            .foldedTitle = FoldCase(title),
            .creatorName = properties.OptionalText("CreatorName"),
            .platform = properties.OptionalText("Platform")};
}

}  // namespace velmora::server
