/*
 * Keeps an entity's name as a term, which an empty record leaves as it was.
 */
#include "map/entities/NameSub.h"

namespace velmora {

void NameSub::Describe(Fields<NameSub>& fields) {
    fields.Add("EntityName", &NameSub::EntityName);
}

void NameSub::Deserialize(std::string_view data, ESerializationType) {
    if (!data.empty()) EntityName = Term(std::string(data));
}

}  // namespace velmora
