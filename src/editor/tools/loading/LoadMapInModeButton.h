#pragma once

#include "core/flow/PlaymodeChanger.h"
#include "editor/tools/loading/SelectedMapButton.h"

namespace velmora {

class MapInfo;

/// Opens the selected map in the editor or in test play, once the player has confirmed it.
class LoadMapInModeButton final : public SelectedMapButton {
public:
    static void Describe(Fields<LoadMapInModeButton>& fields);

    void SetMap(MapInfo* info);

    void OnPressed() override { CreateEditPopUp(); }
    void OnLeftButtonPressed() override { LoadLevelInEditMode(); }
    void CreateEditPopUp();
    void LoadLevelInEditMode() const;

private:
    EGameState _gameState = EGameState::Architect;
    Ref<MapInfo> _mapInfo;
};

}  // namespace velmora
