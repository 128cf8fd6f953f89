#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/text/Term.h"

namespace velmora {

class InternalObjective;
class IRendererTouchpoint;
class Objective;

/// The registry, an entity, the interface and the undo history all hold on to the same objective.
using ObjectivePtr = std::shared_ptr<Objective>;

/// One thing that the player has to find.
class Objective : public std::enable_shared_from_this<Objective> {
public:
    using ObjectiveEvent = Event<const ObjectivePtr&>;

    static inline int NextIndex = 0;
    static void ResetIndex() { NextIndex = 0; }

    Objective(std::string description, Ref<IRendererTouchpoint> rendererTouchpoint, bool unlocked);
    virtual ~Objective() = default;

    /// Does nothing when it has been found already.
    void ObjectiveFound();
    void Reset();

    /// Nothing unless it belongs to a campaign level.
    virtual const InternalObjective* AsInternal() const { return nullptr; }
    bool IsSecret() const;
    bool IsHidden() const;

    ObjectiveEvent OnUnlocked;
    ObjectiveEvent OnResetObjective;
    /// A campaign objective has none until its entity has loaded.
    Ref<IRendererTouchpoint> RendererTouchpoint;
    int Index;
    /// The hint: a plain text, or a term.
    std::string Description;
    bool Unlocked;
};

/// An objective of a campaign level, made from one of its hints.
class InternalObjective final : public Objective {
public:
    // The sparkle that marks a hidden objective.
    static constexpr int VFX_INDEX = 20;
    static constexpr int ANIMATION_INDEX = 357;

    static bool IsSecretHint(const Term& hint) { return hint.Name().starts_with("SECRETS"); }
    static bool IsHiddenHint(const Term& hint) { return hint.Name().starts_with("SECRETS/SECRETS_HIDDEN"); }

    InternalObjective(Term hint, Ref<IRendererTouchpoint> rendererTouchpoint, bool unlocked, bool hidden, bool secret);

    const InternalObjective* AsInternal() const override { return this; }

    Term LocalizedDescription;
    /// It is not listed, and the map can be completed without it.
    bool Hidden;
    bool Secret;
};

}  // namespace velmora
