#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace velmora::inline engine {

/// A language, by its own name for itself and the code under which terms list it.
struct Language {
    static void Describe(Fields<Language>& fields);

    std::string name;
    std::string code;
};

/// The languages of the game. Settings store an index into this list, so it is only ever appended to.
class LanguageList final : public Asset {
public:
    static void Describe(Fields<LanguageList>& fields);

    const std::vector<Language>& Languages() const { return _languages; }

private:
    std::vector<Language> _languages;
};

}  // namespace velmora::inline engine
