#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"

namespace velmora {

/// The title and the hints of one map in one language.
class MapTranslationData {
public:
    static constexpr char DATABASE_CONTENT_DIVIDER = '\x01';

    /// The form that the translation server keeps. Nothing is escaped, so a hint with a ">" does not survive it.
    std::string Serialize() const;
    /// False for a text that is no record, or one of the older form that numbered its hints.
    bool Deserialize(std::string_view text);
    /// From the map's name and hints and their translations, in one order. False unless they pair up.
    bool Deserialize(std::span<const std::string> source, std::span<const std::string> translationResponse);
    /// Renames the open map and replaces its hints.
    void Apply() const;

    std::string Title;
    /// By the text that the author typed.
    OrderedMap<std::string, std::string> ObjectiveHints;

private:
    void AddHint(std::string_view source, std::string_view translated);
};

}  // namespace velmora
