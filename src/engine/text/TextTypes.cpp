/*
 * Makes the text assets known to the registry, with font faces bound to the .ttf file ending.
 */
#include "engine/text/TextTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/text/LanguageList.h"
#include "engine/text/TextStyle.h"

namespace velmora::inline engine {

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<LanguageList, Font, TextStyle>();
    types.AddFileType<FontFace>(".ttf");
}

}  // namespace velmora::inline engine
