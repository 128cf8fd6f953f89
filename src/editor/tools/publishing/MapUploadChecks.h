#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Term.h"

namespace velmora {

/// Keeps a map with too little to find from being published.
class MapUploadObjectiveLimitCheck final : public Component {
public:
    static void Describe(Fields<MapUploadObjectiveLimitCheck>& fields);

    /// When it gives false, it has told the player why.
    bool CheckObjectiveLimit() const;

private:
    int _objectivesNeededToValidate = 1;
    Term _validationPopUpTitle;
    /// "{0}" stands for the number that is needed.
    Term _validationPopUpMessage;
    Term _validationPopUpCancel;
};

/// Looks for flagged words in the map's name and hints.
class MapUploadProfanityCheck final : public Component {
public:
    bool HasProfanity() const;
    /// The first flagged text as markup, with its flagged words in bold red. Empty if there is none.
    std::string GetProfanity() const;
};

}  // namespace velmora
