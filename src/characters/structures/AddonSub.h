#pragma once

#include <optional>

#include "characters/structures/StructureEnums.h"
#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

class StructureSub;

/// Ties a window, door or chimney to its building for as long as the two move together.
class AddonSub final : public Component, public IEntitySub {
public:
    /// How far rounding may take it from its place on the building. A building dragged with its add-ons moves each by
    /// the same steps, which leaves their offset up to about 1e-4 off a few hundred units from the origin (ties of
    /// several frames' drags, counted in floats); a tolerance at the last digits of a float would untie one in eight.
    static constexpr float TIE_TOLERANCE = 0.001f;

    StructureSub* LinkedStructure() const;

    void Link(StructureSub& building, EStructureAddonCategory category);
    /// Links it to the building that its record names, if that exists. It does so by itself once all records are read.
    void LinkFromRecord();
    /// Forgets the building without telling it.
    void Detach();
    /// Has the building let go of all its add-ons of this category.
    void Unlink();
    /// Moves it and keeps the tie.
    void DryMoveTo(Vec2 position);

    std::string Serialize(ESerializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine LinkOnceAllIsRead();
    StructureSub* FindStructure() const;
    Vec2 OffsetFromStructure() const;
    void Moved();
    Routine TestTieAtEndOfFrame();

    Ref<StructureSub> _linkedStructure;
    EStructureAddonCategory _category = EStructureAddonCategory::Invalid;
    /// The building that its record names, until that has been found.
    int _structureIndex = -1;
    bool _lookForReplacedIndices = false;
    Vec2 _originalOffset;
    RoutineHandle _tieTest;
};

}  // namespace velmora
