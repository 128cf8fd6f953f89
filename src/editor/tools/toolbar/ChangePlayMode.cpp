/*
 * Asks the playmode changer for the one state set up in its field whenever it is pressed.
 */
#include "editor/tools/toolbar/ChangePlayMode.h"

#include "core/flow/PlaymodeChanger.h"

namespace velmora {

void ChangePlayMode::Describe(Fields<ChangePlayMode>& fields) {
    fields.Add("_newState", &ChangePlayMode::_newState);
}

void ChangePlayMode::OnPressed() {
    PlaymodeChanger::Instance()->SetPlaymode(_newState);
}

}  // namespace velmora
