#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// Hands the entries of a list of saved maps to the list linker beside it.
class FolderMapsListLinker final : public Component {
public:
    static void Describe(Fields<FolderMapsListLinker>& fields);

    void OnMapsChanged(const std::vector<Ref<SceneObject>>& maps);
};

}  // namespace velmora
