#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Term.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

/// What an entity is called, in every language.
class NameSub final : public Component, public IEntitySub {
public:
    static void Describe(Fields<NameSub>& fields);

    std::string Serialize(ESerializationType) override { return EntityName.Name(); }
    void Deserialize(std::string_view data, ESerializationType) override;

    Term EntityName;
};

}  // namespace velmora
