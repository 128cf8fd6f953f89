/*
 * Fills a picker with one swatch for each allowed colour and reports the one that is chosen. An
 * empty palette stands for the whole database and is loaded when it is needed. The selected colour
 * is stored apart from the swatches, so it can be set before OnStart makes them, and OnStart then
 * selects the matching one. Selections arrive through the swatch's ColourChange, which leads to
 * OnClose and, if so configured, to the end of the picker.
 */
#include "editor/panels/colour/ColourOptionContent.h"

#include <algorithm>

#include "core/util/Log.h"

namespace velmora {

// The kind is read from the start of the asset's name, so renaming an asset can move it to another
// kind. A name with none of the prefixes counts as regular.
bool ColourKinds::Contains(const PredefinedColour& colour) const {
    const std::string& name = colour.AssetName();
    if (name.starts_with(ColourOptionContent::HAIR_IDENTIFIER)) return hair;
    if (name.starts_with(ColourOptionContent::SKIN_IDENTIFIER)) return skin;
    if (name.starts_with(ColourOptionContent::UI_IDENTIFIER)) return ui;
    return name.starts_with(ColourOptionContent::LINE_IDENTIFIER) ? line : regular;
}

void ColourOptionContent::Describe(Fields<ColourOptionContent>& fields) {
    fields.Add("_colourOption", &ColourOptionContent::_colourOption)
        .Add("_colourOptionContentParent", &ColourOptionContent::_colourOptionContentParent)
        .Add("_allowedColours", &ColourOptionContent::_allowedColours)
        .Add("_destroyOnSelection", &ColourOptionContent::_destroyOnSelection);
}

void ColourOptionContent::SetSelectedColour(AssetRef<PredefinedColour> colour) {
    // The exchange stores the new colour and yields the old one, whose swatch is needed below.
    // Before OnStart there are no swatches, so the colour is only stored.
    const ColourOption* const previous = SwatchOf(std::exchange(_selectedColour, std::move(colour)));
    if (const ColourOption* swatch = SwatchOf(_selectedColour)) {
        swatch->Select();
    } else if (previous) {
        // With no swatch to take over the selection, the old one would otherwise still look
        // selected.
        previous->RequireComponent<SelectButton>()->Deselect();
    }
}

void ColourOptionContent::SetSelectedColour(const Colour& colour, bool allowFullFillFallback) {
    // Without the fallback, an empty palette matches nothing, and the call ends in the warning
    // with no colour selected.
    if (allowFullFillFallback) FillEmptyPalette();
    const auto found =
        std::ranges::find_if(_allowedColours, [&](const auto& entry) { return entry->IsColour(colour); });
    if (found != _allowedColours.end()) return SetSelectedColour(*found);

    Log::PostLog(ESeverity::Warning,
                 "Attempted to set selected colour for colour option content, but it was not present in the allowed "
                 "colours! {0}",
                 fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", colour.r, colour.g, colour.b, colour.a));
    SetSelectedColour(nullptr);
}

void ColourOptionContent::CullColours(ColourKinds kinds) {
    FillEmptyPalette();
    // The first entry is spared whatever its kind. Otherwise the palette could end up empty, and
    // FillEmptyPalette would load every colour again.
    const AssetRef<PredefinedColour> first = GetFirstOption();
    const auto isCulled = [&](const AssetRef<PredefinedColour>& entry) {
        return entry != first && kinds.Contains(*entry);
    };
    std::erase_if(_allowedColours, isCulled);
    for (const Ref<ColourOption>& swatch : _options) {
        if (isCulled(swatch->Colour)) swatch->Object().Destroy();
    }
    // The swatches are destroyed first and dropped from the list afterwards, so that no entry is
    // removed while the loop runs over it.
    std::erase_if(_options, [](const Ref<ColourOption>& swatch) { return swatch->IsDestroyed(); });
}

AssetRef<PredefinedColour> ColourOptionContent::GetFirstOption() const {
    return _allowedColours.empty() ? nullptr : _allowedColours.front();
}

void ColourOptionContent::OnStart() {
    FillEmptyPalette();
    for (const AssetRef<PredefinedColour>& colour : _allowedColours) AddSwatch(colour);
    const ColourOption* const selected = SwatchOf(_selectedColour);
    if (selected) selected->Select();
    // Raised even when nothing is selected, with null in place of the swatch's object.
    OnColourOptionsReady.Raise(selected ? &selected->Object() : nullptr);
}

void ColourOptionContent::OnSelectedColourChange(ColourOption*, ColourOption* next) {
    // Stored before OnClose is raised, so that subscribers find the picker up to date. Destruction
    // comes last, as the event belongs to this object.
    _selectedColour = next->Colour;
    OnClose.Raise(next->Colour);
    if (_destroyOnSelection) Object().Destroy();
}

void ColourOptionContent::FillEmptyPalette() {
    if (!_allowedColours.empty()) return;
    const PredefinedColourDatabase& database = *PredefinedColourDatabase::Instance();
    // The loop ends at the first id without an entry, so ids must run from 0 without gaps: with 0,
    // 1 and 3, only the first two would be loaded.
    for (int id = 0; const AssetRef<PredefinedColour> entry = database.GetObjectByID(id); ++id) {
        _allowedColours.push_back(entry);
    }
}

void ColourOptionContent::AddSwatch(const AssetRef<PredefinedColour>& colour) {
    auto* const swatch = _colourOption->Instantiate(_colourOptionContentParent)->GetComponent<ColourOption>();
    swatch->LinkColour(colour);
    swatch->ColourChange.Subscribe(this, &ColourOptionContent::OnSelectedColourChange);
    swatch->ColourHovered.Subscribe(this, &ColourOptionContent::OnColourOptionHovered);
    swatch->ColourUnhovered.Subscribe(this, &ColourOptionContent::OnColourOptionUnhovered);
    _selectButtonIdentifier.Add(*swatch);
    _options.emplace_back(swatch);
}

ColourOption* ColourOptionContent::SwatchOf(const AssetRef<PredefinedColour>& colour) const {
    const auto found = std::ranges::find(_options, colour, [](const auto& swatch) { return swatch->Colour; });
    return found == _options.end() ? nullptr : found->Get();
}

}  // namespace velmora
