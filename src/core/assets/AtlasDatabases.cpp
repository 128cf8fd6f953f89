/*
 * Binds the id tables to their names in content; `_ids` is left out because `OnLoaded` derives it.
 */
#include "core/assets/AtlasDatabases.h"

namespace velmora {

void AtlasDatabase::Describe(Fields<AtlasDatabase>& fields) {
    fields.Add("AtlasGUIDS", &AtlasDatabase::AtlasGUIDS);
}

void SpriteDatabase::Describe(Fields<SpriteDatabase>& fields) {
    fields.Add("Strings", &SpriteDatabase::Strings);
}

}  // namespace velmora
