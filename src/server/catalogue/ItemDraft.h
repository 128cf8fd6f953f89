#pragma once

#include "server/api/Call.h"

namespace velmora::server {

/// What the creator of a catalogue item decides, checked and ready to store.
struct ItemDraft {
    /// Reads the call's `Item`. The fields that the server sets are ignored, and so are file addresses: a file is
    /// named by its id, which must be one of the caller's finished uploads.
    static ItemDraft From(const Call& call);

    /// The JSON that replies are built on.
    std::string document;
    // Copies of what searches look at.
    std::string foldedTitle;
    std::string creatorName;
    std::string platform;
};

}  // namespace velmora::server
