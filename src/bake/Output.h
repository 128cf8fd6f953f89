#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "bake/Cache.h"
#include "bake/support/FileLock.h"

namespace velmora::bake {

/// The folder that the game loads. A manifest says what each file was made from, so current files are left alone.
class Output {
public:
    explicit Output(std::filesystem::path folder);

    /// Writes the file unless it was made from the same inputs. Throws if this run has emitted it already.
    void Update(const std::string& key, const Digest& inputs, const Producer& make);

    /// Removes what earlier runs emitted and this one did not. Files that no bake wrote are never touched.
    void RemoveStaleFiles();

    void SaveManifest() const;

private:
    /// Notes that this run emits the file, and returns whether it must be written.
    bool Reserve(const std::string& key, const Digest& inputs);

    std::filesystem::path _folder;
    FileLock _onlyBake;
    std::mutex _mutex;
    std::map<std::string, std::string> _manifest;
    std::set<std::string> _emitted;
};

}  // namespace velmora::bake
