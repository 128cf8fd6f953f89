#pragma once

#include "support/Stage.h"
#include "support/TemporaryFolder.h"

namespace velmora {

/// The fixture for tests that need a running engine but not the game.
class EngineTest : public testing::Test, protected TemporaryFolder, public Stage {
protected:
    explicit EngineTest(std::function<void(TypeRegistry&)> registerTypes = {}, std::uint32_t apartLayers = 0)
        : Stage({.title = "Test",
                 .dataFolder = Path(),
                 .apartLayers = apartLayers,
                 .registerTypes = std::move(registerTypes)}) {}

    const TemporaryFolder& DataFolder() const { return *this; }
};

}  // namespace velmora
