#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"

// What an entity's components offer to the rest of the game.

namespace velmora {

/// Why a payload is written or read.
enum class ESerializationType {
    /// A map file, or the undo history's copy of an object.
    Map,
    Preset,
    /// The clipboard.
    Copy,
    /// Only to be shown.
    Preview
};

/// A component that is saved in its entity's record.
class IEntitySub {
public:
    virtual ~IEntitySub() = default;

    /// The payload must not contain "}" or a line break.
    virtual std::string Serialize(ESerializationType serializationType) = 0;
    /// The same payload, written at the end of the entity's record. Components with long payloads write them there
    /// directly.
    virtual void AppendSerialized(std::string& text, ESerializationType serializationType) {
        text += Serialize(serializationType);
    }
    /// The payload may come from a stranger. A `ParseError` has the whole record dropped.
    virtual void Deserialize(std::string_view data, ESerializationType serializationType) = 0;
};

/// A component that needs its siblings, which the reader may add after it.
class IListenToRecordRead {
public:
    virtual ~IListenToRecordRead() = default;

    /// Every block of the entity's record has been read. A `ParseError` still has the record dropped.
    virtual void OnRecordRead(ESerializationType serializationType) = 0;
};

/// Marks a saved component of which an entity may have several.
class ICanBeAttachedMultipleTimes {
public:
    virtual ~ICanBeAttachedMultipleTimes() = default;
};

/// A component that reacts when the player clicks its entity in play.
class IListenToClick {
public:
    virtual ~IListenToClick() = default;

    virtual void OnClick() = 0;
    /// Whether a click would visibly do something; `withPriority` asks whether it should win over other hits.
    virtual bool IsVisiblyInteractable(bool withPriority) const = 0;
    /// Whether to ignore a click on a child object that has no listeners of its own.
    virtual bool IgnoreIfChildWasClicked() const { return false; }
};

/// A component that reacts to a click on its entity in the editor.
class IListenToArchitectClick {
public:
    virtual ~IListenToArchitectClick() = default;

    virtual void OnClick() = 0;
};

/// A component that hears when the editor starts and stops dragging its entity.
class IListenToArchitectMove {
public:
    virtual ~IListenToArchitectMove() = default;

    virtual void OnMoveStart() = 0;
    virtual void OnMoveEnd() = 0;
};

enum class EContextElement {
    Invalid,
    LayerForward,
    LayerReset,
    LayerBackward,
    ShiftReset,
    ShiftSetDefault,
    CharacterPath,
    CharacterAnim,
    CharacterEdit,
    SavePreset,
    PaintBackground,
    SpriteColour,
    DisableHere,
    EnableInOther,
    SetObjective,
    ShowGrid,
    HideGrid,
    EnableSnapping,
    DisableSnapping,
    Cut,
    Copy,
    Paste,
    Delete,
    Undo,
    Redo,
    StructureEditor,
    VFXToggle,
    SFXToggle
};

/// A component that offers commands in the editor's context menu. Unless it says otherwise, it offers none.
class IAppearInContextMenu {
public:
    using ActionByElement = OrderedMap<EContextElement, std::function<void()>>;

    virtual ~IAppearInContextMenu() = default;

    virtual std::vector<EContextElement> GetContextTypes() const { return {}; }
    virtual void LinkToActions(ActionByElement&) {}
    /// Whether its commands may be offered while several objects are selected.
    virtual bool AllowMultiEdit() const { return false; }
    /// Whether, then, every selected object must offer a command for it to be shown.
    virtual bool RequireAllSelectionsToShareElement() const { return true; }

protected:
    /// Adds a handler after those of other selected objects, if the menu offers that command.
    static void AddAction(ActionByElement& actionByElement, EContextElement element, std::function<void()> handler);
};

}  // namespace velmora
