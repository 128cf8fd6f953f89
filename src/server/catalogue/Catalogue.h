#pragma once

#include "server/api/Call.h"

// The calls about shared maps. An item is published as it is created, so its draft is the item itself.
namespace velmora::server {

Json CreateDraftItem(const Call& call);
Json GetDraftItem(const Call& call);
Json UpdateDraftItem(const Call& call);

Json GetItem(const Call& call);
Json SearchItems(const Call& call);

Json ReviewItem(const Call& call);
/// Keeps the report in the database for whoever runs the server; the item stays listed.
Json ReportItem(const Call& call);

}  // namespace velmora::server
