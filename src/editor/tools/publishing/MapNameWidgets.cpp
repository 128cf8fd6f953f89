/*
 * Keeps a text or a field in step with the map name in CurrentMapData. The base class refreshes at
 * its start, on a change of name and after a map is loaded or saved; the field also writes the
 * player's input back.
 */
#include "editor/tools/publishing/MapNameWidgets.h"

#include "engine/gui/controls/TextField.h"
#include "engine/gui/graphics/Text.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"

namespace velmora {

void MapNameWidget::OnStart() {
    Refresh();
    CurrentMapData::OnMapNameChanged.Subscribe(this, &MapNameWidget::Refresh);
    if (const auto maps = MapSerializer::Instance()) {
        maps->OnMapLoaded.Subscribe(this, &MapNameWidget::Refresh);
        maps->OnMapSaved.Subscribe(this, &MapNameWidget::Refresh);
    }
}

void MapNameDisplay::Describe(Fields<MapNameDisplay>& fields) {
    fields.Add("_fallbackEmptyString", &MapNameDisplay::_fallbackEmptyString);
}

void MapNameDisplay::Refresh() {
    Text& text = *RequireComponent<Text>();
    if (!CurrentMapData::MapName().empty()) return text.SetText(CurrentMapData::MapName());
    // With neither a name nor a fallback, the text keeps what it has.
    if (!_fallbackEmptyString.IsEmpty()) text.SetTerm(_fallbackEmptyString);
}

void MapNameField::OnTextSubmitted(std::string text) {
    std::erase_if(text, [](char letter) { return ILLEGAL_MAP_NAME_MATCHER.find(letter) != std::string_view::npos; });
    RequireComponent<TextField>()->SetValue(text);
    CurrentMapData::SetMapName(std::move(text));
}

void MapNameField::OnStart() {
    MapNameWidget::OnStart();
    RequireComponent<TextField>()->OnEndEdit.Subscribe(this, &MapNameField::OnTextSubmitted);
}

void MapNameField::Refresh() {
    if (!CurrentMapData::MapName().empty()) RequireComponent<TextField>()->SetValue(CurrentMapData::MapName());
}

}  // namespace velmora
