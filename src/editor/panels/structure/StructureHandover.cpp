/*
 * Works out which objectives pass from a building to its edited copy, which pieces of the copy
 * would clash with others on the map, and carries out the move. Both FindConflicts and
 * MoveObjectives start from the pairs of InheritedObjectives. Conflicts have to be looked for
 * before the move, since the move clears the links by which the pairs are found.
 */
#include "editor/panels/structure/StructureHandover.h"

#include "characters/structures/AddonSub.h"
#include "characters/structures/StructureSub.h"
#include "map/entities/ObjectiveSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"

namespace velmora {

namespace {

// In a listed pair neither side is null, and the former side has an objective.
struct Inheritance {
    ObjectiveSub* from;
    ObjectiveSub* to;
};

std::vector<Inheritance> InheritedObjectives(const StructureSub& source, const StructureSub& copy) {
    std::vector<Inheritance> found;
    const auto consider = [&](const Component* former, const Component* successor) {
        if (!former || !successor) return;
        const Inheritance pair{former->GetComponent<ObjectiveSub>(), successor->GetComponent<ObjectiveSub>()};
        if (pair.from && pair.to && pair.from->LinkedObjective()) found.push_back(pair);
    };
    consider(&source, &copy);
    for (const auto& [category, settings] : source.AddonSettings()) {
        const auto successors = copy.AddonSettings().ValueOr(category).LinkedAddons;
        // Slots are paired by position up to the shorter list. With three add-ons before and two
        // after, slots 0 and 1 are paired and the third has no successor.
        for (std::size_t slot = 0; slot < std::min(settings.LinkedAddons.size(), successors.size()); ++slot) {
            consider(settings.LinkedAddons[slot], successors[slot]);
        }
    }
    return found;
}

}  // namespace

StructureHandover::Pieces StructureHandover::PiecesOf(const StructureSub& building) {
    Pieces pieces{building.RequireComponent<IRendererTouchpoint>()};
    for (const AddonSub* addon : building.AllLinkedAddons())
        pieces.push_back(addon->RequireComponent<IRendererTouchpoint>());
    return pieces;
}

StructureHandover::Pieces StructureHandover::FindConflicts(const StructureSub& source, const StructureSub& copy) {
    const Pieces leaving = PiecesOf(source);
    Pieces heirs;
    // These pieces have no objective yet, but will have one after the move.
    for (const Inheritance& pair : InheritedObjectives(source, copy)) heirs.push_back(pair.to->LinkedTouchpoint());

    Pieces conflicts = PiecesOf(copy);
    // Drops the pieces for which no lookalike is found, so those that stay are the conflicts.
    std::erase_if(conflicts, [&](const IRendererTouchpoint* piece) {
        const bool isHeir = std::ranges::count(heirs, piece) > 0;
        return std::ranges::none_of(ObjectiveSub::AllObjectiveSubs, [&](const Ref<ObjectiveSub>& sub) {
            // An heir clashes with a lookalike even if that one has no objective. A piece that
            // inherits nothing only clashes with one that has an objective.
            if (!sub || sub->IsDestroyed() || !(isHeir || sub->LinkedObjective())) return false;
            const IRendererTouchpoint* other = sub->LinkedTouchpoint();
            return other && other != piece && std::ranges::count(leaving, other) == 0 && piece->IsEqualTo(*other);
        });
    });
    return conflicts;
}

void StructureHandover::MoveObjectives(const StructureSub& source, const StructureSub& copy) {
    for (const auto& [from, to] : InheritedObjectives(source, copy)) {
        // Kept in a local, because the next line clears the link it is read from.
        const ObjectivePtr objective = from->LinkedObjective();
        from->SetLinkedObjective(nullptr);
        to->SetLinkedObjective(objective);
        // The objective may point at some other piece, and then that reference is left alone.
        if (objective->RendererTouchpoint == from->LinkedTouchpoint())
            objective->RendererTouchpoint = to->LinkedTouchpoint();
        // Raised last, so that listeners find the objective on its new piece.
        Objectives::Instance().OnObjectiveUpdated.Raise(objective);
    }
}

}  // namespace velmora
