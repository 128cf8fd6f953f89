/*
 * Gives each bake test a project in a scratch folder, with two source folders, and helpers to
 * write sources, bake them and find the outputs.
 */
#pragma once

#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "bake/Steps.h"
#include "bake/support/Files.h"
#include "bake/support/ScratchFolder.h"

namespace velmora::bake {

/// Source, output and cache folders of a test's own.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        for (const auto& folder : _folders.sources) std::filesystem::create_directories(folder);
    }

    std::filesystem::path SourcePath(const std::string& key) const { return _folders.sources.front() / key; }
    std::filesystem::path OutputPath(const std::string& key) const { return _folders.output / key; }
    void Put(const std::string& key, std::string_view text) const { WriteFile(SourcePath(key), text); }
    void BakeCleanly() const { EXPECT_THAT(BakeEverything(_folders), testing::IsEmpty()); }

    // Members are initialised from top to bottom: the root needs the scratch folder and the bake
    // folders need the root, so this order must stay.
    ScratchFolder _scratch;
    std::filesystem::path _root = _scratch.File("project");
    BakeFolders _folders{{_root / "content", _root / "tests/content"}, _root / "output", _root / "cache"};
};

}  // namespace velmora::bake
