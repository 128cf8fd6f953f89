#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Term.h"

namespace velmora {

/// Keeps a control of its object in step with the open map's name.
class MapNameWidget : public Component {
protected:
    void OnStart() override;
    virtual void Refresh() = 0;
};

/// Shows the map's name in a text.
class MapNameDisplay final : public MapNameWidget {
public:
    static void Describe(Fields<MapNameDisplay>& fields);

private:
    void Refresh() override;

    Term _fallbackEmptyString;
};

/// Lets the player name the map in a text field.
class MapNameField final : public MapNameWidget {
public:
    /// Each of these would break the map's header or its file's path.
    static constexpr std::string_view ILLEGAL_MAP_NAME_MATCHER = "<>*?:|;\n%[\r]{}/\\";

    void OnTextSubmitted(std::string text);

private:
    void OnStart() override;
    void Refresh() override;
};

}  // namespace velmora
