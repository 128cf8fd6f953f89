#pragma once

#include <string>
#include <string_view>

#include "engine/text/Localisation.h"
#include "engine/text/Utf8.h"

/// Lets a hint that a player wrote take the same road as the game's own.
namespace velmora::LocalizationUtility {

inline constexpr std::string_view HINTS_HEADER = "HINTS";
inline constexpr std::string_view HINTS_HEADER_CUSTOM = "HINTSCUSTOM";
inline constexpr std::string_view PREFIX_LOCALIZATION = "HINTSCUSTOM/";

/// Gives the term whose text, in the current language, is now the hint.
inline Term AddTermToLocalization(const std::string& hint) {
    Term term(std::string(PREFIX_LOCALIZATION) + Utf8::Upper(hint));
    Localisation::SetTranslation(term.Name(), hint);
    return term;
}

}  // namespace velmora::LocalizationUtility
