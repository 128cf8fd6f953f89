#pragma once

#include <string>
#include <vector>

#include "server/api/Call.h"

namespace velmora::server {

/// One page of the items that a search finds.
struct SearchPage {
    static SearchPage For(const Call& call);

    std::vector<std::string> itemIds;
    /// Empty on the last page. It names the page's last item rather than a count, so that a map published while a
    /// player scrolls does not push one that they have seen onto the next page.
    std::string continuationToken;
};

}  // namespace velmora::server
