#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace velmora {

/// The game's own server of translated maps, so that each map is translated only once into each language.
class TranslationDatabase {
public:
    static constexpr std::string_view RequestTranslation = "Secured_RequestTranslation.php";
    static constexpr std::string_view CacheTranslation = "Secured_CacheTranslation.php";
    static constexpr std::string_view CURRENT_DATABASE_VERSION = "0";

    struct Answer {
        bool success = false;
        /// The reply, with the character that tells its success, or else why there was none.
        std::string text;
    };

    static Task<Answer> FetchCachedTranslation(std::string mapId, std::string_view languageCode);
    static Task<Answer> UploadTranslation(std::string mapId, std::string_view languageCode,
                                          std::string serializedTranslation);
    /// A web server names itself in its warnings and error pages.
    static bool IsWarning(std::string_view reply);

private:
    static Task<Answer> SendWebRequest(std::string_view page, std::vector<std::string> items);
};

}  // namespace velmora
