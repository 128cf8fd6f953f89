/*
 * Serves the items of the catalogue from one table, where a draft and its published item are the
 * same row. Handlers first resolve the id, checking the creator where the call is reserved for
 * them, then read or write, and build their answer with one shared function. Ratings are kept on
 * the item as totals, recomputed whenever a review is stored.
 */
#include "server/catalogue/Catalogue.h"

#include <chrono>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "server/Secrets.h"
#include "server/accounts/Players.h"
#include "server/catalogue/Files.h"
#include "server/catalogue/ItemDraft.h"
#include "server/catalogue/SearchPage.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

// The two ratings that a review may hold. Reviews of 5, 5 and 1 give a count of 3, a five-star
// count of 2 and an average of about 3.67.
constexpr std::int64_t LIKED = 5;
constexpr std::int64_t PLAYED = 1;
constexpr std::size_t MAX_REASON_LENGTH = 1000;

std::int64_t NowInMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The milliseconds are split off and appended by hand: 1500 becomes `1970-01-01T00:00:01.500Z`.
std::string IsoDate(std::int64_t milliseconds) {
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(milliseconds / 1000), milliseconds % 1000);
}

// A request without an id fails as a missing field, and an id that matches no row fails as
// `ItemNotFound`.
std::string ExistingItemId(const Call& call, const Arguments& arguments) {
    const auto id = call.database.Find("SELECT id FROM items WHERE id = ?", {arguments.Text("Id")});
    if (!id) throw ApiError(EErrorCode::ItemNotFound, "There is no such item.");
    return *id;
}

std::string OwnItemId(const Call& call, const Arguments& arguments) {
    std::string id = ExistingItemId(call, arguments);
    // Creators are stored by `entityId`, not by the account's `id`. Existence was checked first,
    // so an unknown item is reported as not found rather than as someone else's.
    if (call.database.Find("SELECT creator FROM items WHERE id = ?", {id}) != call.caller.entityId) {
        throw ApiError(EErrorCode::NotAuthorized, "Only its creator can edit an item.");
    }
    return id;
}

// Starts from the stored document and then sets the fields that the server owns, so they win over
// keys of the same name in the document. The id must be that of a stored item.
Json Describe(const Call& call, const std::string& id) {
    Statement row = call.database.Query(
        "SELECT document, creator, created_ms, rating_average, rating_count, five_star_count FROM items WHERE id = ?",
        {id});
    row.Next();
    Json item = Json::parse(row.Text(0));
    item["Id"] = id;
    item["CreatorEntity"] = EntityKey(row.Text(1));
    item["CreationDate"] = IsoDate(row.Integer(2));
    item["Rating"] = {{"Average", row.Real(3)}, {"TotalCount", row.Integer(4)}, {"Count5Star", row.Integer(5)}};
    // Addresses are never stored, so that they follow the server to another port.
    for (const char* list : {"Images", "Contents"}) {
        for (Json& file : item[list]) file["Url"] = FileUrl(call.baseUrl, file["Id"]);
    }
    return item;
}

}  // namespace

// The date is the larger of the clock and the newest item's date plus one. If the newest item is
// dated 1000 and the clock says 1000 or 990, the new one gets 1001.
Json CreateDraftItem(const Call& call) {
    const ItemDraft draft = ItemDraft::From(call);
    const std::string id = NewUuid();
    // Each item is dated after the last, so that "newest first" holds even within a millisecond.
    call.database.Change(
        "INSERT INTO items (id, creator, document, folded_title, creator_name, platform, created_ms) "
        "VALUES (?, ?, ?, ?, ?, ?, max(?, (SELECT ifnull(max(created_ms), 0) + 1 FROM items)))",
        {id, call.caller.entityId, draft.document, draft.foldedTitle, draft.creatorName, draft.platform,
         NowInMilliseconds()});
    return {{"Item", Describe(call, id)}};
}

// Only the creator may read an item this way, while `GetItem` shows the same row to any caller who
// has logged in.
Json GetDraftItem(const Call& call) {
    return {{"Item", Describe(call, OwnItemId(call, call.arguments))}};
}

Json UpdateDraftItem(const Call& call) {
    // The id sits inside the "Item" object here, not at the top level. The update leaves the
    // creation date and ratings alone, so an edited item keeps its place among the newest and its
    // reviews.
    const std::string id = OwnItemId(call, call.arguments.Object("Item"));
    const ItemDraft draft = ItemDraft::From(call);
    call.database.Change("UPDATE items SET document = ?, folded_title = ?, creator_name = ?, platform = ? WHERE id = ?",
                         {draft.document, draft.foldedTitle, draft.creatorName, draft.platform, id});
    return {{"Item", Describe(call, id)}};
}

Json GetItem(const Call& call) {
    return {{"Item", Describe(call, ExistingItemId(call, call.arguments))}};
}

Json SearchItems(const Call& call) {
    const SearchPage page = SearchPage::For(call);
    Json reply = {{"Items", Json::array()}};
    // Each item is described by a query of its own, in the order that the page gives.
    for (const std::string& id : page.itemIds) reply["Items"].push_back(Describe(call, id));
    if (!page.continuationToken.empty()) reply["ContinuationToken"] = page.continuationToken;
    return reply;
}

Json ReviewItem(const Call& call) {
    const std::string id = ExistingItemId(call, call.arguments);
    // An absent rating becomes 0, which the next check refuses with the same message as a wrong
    // one.
    const std::int64_t rating = call.arguments.Object("Review").OptionalInteger("Rating").value_or(0);
    if (rating != LIKED && rating != PLAYED) throw ApiError::InField("Rating", "must be 5 or 1");

    call.database.Change("INSERT OR REPLACE INTO reviews (item, player, rating) VALUES (?, ?, ?)",
                         {id, call.caller.id, rating});
    // Must follow the insert, so that the new review is counted and there is at least one row to
    // average. Recounting instead of adding keeps the totals right when a review replaces an
    // earlier one. In SQLite `rating = 5` is 1 or 0, so its sum counts the fives.
    call.database.Change(
        "UPDATE items SET (rating_count, five_star_count, rating_average) = "
        "(SELECT count(*), sum(rating = 5), avg(rating) FROM reviews WHERE item = items.id) WHERE id = ?",
        {id});
    return Json::object();
}

// The category may be any text that is not empty, and the reason may be left out. The item is
// looked up first, so a report on an unknown item is refused before the other fields are read.
Json ReportItem(const Call& call) {
    call.database.Change("INSERT OR REPLACE INTO reports (item, player, category, reason) VALUES (?, ?, ?, ?)",
                         {ExistingItemId(call, call.arguments), call.caller.id, call.arguments.Text("ConcernCategory"),
                          call.arguments.OptionalText("Reason", MAX_REASON_LENGTH)});
    return Json::object();
}

}  // namespace velmora::server
