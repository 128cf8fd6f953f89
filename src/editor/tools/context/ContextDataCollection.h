#pragma once

#include <functional>

#include "core/assets/Dictionaries.h"
#include "engine/base/Colour.h"
#include "engine/render/Sprite.h"
#include "engine/text/Term.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

/// How a command appears in the context menu.
struct ButtonContextData {
    static void Describe(Fields<ButtonContextData>& fields);

    Term TooltipText;
    Term DescriptiveText;
    AssetRef<Sprite> IconAssetReference;
    /// Whether the menu stays open after a press.
    bool Repeatable = false;
    std::function<void(Vec2)> Callback;
};

/// How a choice of colours appears in it.
struct ColourSelectContextData {
    static void Describe(Fields<ColourSelectContextData>& fields);

    Term TooltipText;
    std::vector<Colour> ColourOptions;
    std::function<void(Colour)> Callback;
};

/// Commands that share a row.
struct ContextTypeGroup {
    static void Describe(Fields<ContextTypeGroup>& fields);

    std::vector<EContextElement> ElementsInGroup;
};

/// Describes the commands that a context menu can offer. A look-up gives null for what it lacks.
class ContextDataCollection final : public Asset {
public:
    static void Describe(Fields<ContextDataCollection>& fields);

    const ButtonContextData* GetButtonDataFor(EContextElement element) const;
    const ColourSelectContextData* GetColourDataFor(EContextElement element) const;
    const ContextTypeGroup* GetTypeGroupFor(EContextElement element) const;

private:
    SerializableDictionary<EContextElement, ButtonContextData> _buttonContextData;
    SerializableDictionary<EContextElement, ColourSelectContextData> _colourContextData;
    std::vector<ContextTypeGroup> _contextGroups;
};

}  // namespace velmora
