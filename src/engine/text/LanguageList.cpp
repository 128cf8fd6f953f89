/*
 * Names the data fields from which a language and the list of languages are filled.
 */
#include "engine/text/LanguageList.h"

namespace velmora::inline engine {

void Language::Describe(Fields<Language>& fields) {
    fields.Add("name", &Language::name).Add("code", &Language::code);
}

void LanguageList::Describe(Fields<LanguageList>& fields) {
    fields.Add("languages", &LanguageList::_languages);
}

}  // namespace velmora::inline engine
