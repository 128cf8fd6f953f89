#pragma once

#include <string>

#include "editor/tools/loading/SelectedMapButton.h"

namespace velmora {

class MapInfo;

/// Deletes the file of the selected map for good, once the player has confirmed it.
class DeleteMapButton final : public SelectedMapButton {
public:
    using DeleteMapEvent = Event<>;

    static void Describe(Fields<DeleteMapButton>& fields);

    /// A published map has no file, and leaves the button dimmed.
    void SetMap(const MapInfo& info, bool internalMap);

    void OnPressed() override { CreateDeletePopUp(); }
    void OnLeftButtonPressed() override { Delete(); }
    void CreateDeletePopUp() { CreatePopup(); }
    void Delete();

    DeleteMapEvent OnMapDeletion;

private:
    std::string _mapDirectory;
    std::string _mapName;
};

}  // namespace velmora
