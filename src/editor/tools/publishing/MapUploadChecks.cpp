/*
 * Answers two questions about the open map: whether it has enough objectives, and whether its name
 * or an objective's description contains flagged words. The objective check tells the player about
 * a failure itself, while the profanity check only returns results and leaves the showing to its
 * caller.
 */
#include "editor/tools/publishing/MapUploadChecks.h"

#include <optional>

#include "map/files/CurrentMapData.h"
#include "online/ProfanityFilter.h"
#include "play/objectives/Objectives.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {
namespace {

// The name comes first, then the descriptions in list order. The search ends at the first hit, so
// a second flagged text only comes up once the first has been changed.
std::optional<std::string> FirstFlaggedText() {
    if (ProfanityFilter::Contains(CurrentMapData::MapName())) return CurrentMapData::MapName();
    for (const ObjectivePtr& objective : Objectives::ObjectiveList()) {
        if (ProfanityFilter::Contains(objective->Description)) return objective->Description;
    }
    return std::nullopt;
}

}  // namespace

void MapUploadObjectiveLimitCheck::Describe(Fields<MapUploadObjectiveLimitCheck>& fields) {
    using Self = MapUploadObjectiveLimitCheck;
    fields.Add("_objectivesNeededToValidate", &Self::_objectivesNeededToValidate)
        .Add("_validationPopUpTitle", &Self::_validationPopUpTitle)
        .Add("_validationPopUpMessage", &Self::_validationPopUpMessage)
        .Add("_validationPopUpCancel", &Self::_validationPopUpCancel);
}

bool MapUploadObjectiveLimitCheck::CheckObjectiveLimit() const {
    // The needed number itself is enough: with the default of 1, one objective passes and an empty
    // list doesn't.
    if (std::ssize(Objectives::ObjectiveList()) >= _objectivesNeededToValidate) return true;
    UIPopUp::Show(
        {.title = _validationPopUpTitle,
         .rawMessage = fmt::format(fmt::runtime(_validationPopUpMessage.Translation()), _objectivesNeededToValidate),
         .buttons = {{_validationPopUpCancel}},
         .asWindow = true});
    return false;
}

bool MapUploadProfanityCheck::HasProfanity() const {
    return FirstFlaggedText().has_value();
}

std::string MapUploadProfanityCheck::GetProfanity() const {
    return ProfanityFilter::Mark(FirstFlaggedText().value_or(""), "<b><color=red>", "</color></b>");
}

}  // namespace velmora
