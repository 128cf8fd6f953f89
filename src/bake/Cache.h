#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "bake/support/Digest.h"

namespace velmora::bake {

/// Makes the bytes of a result.
using Producer = std::function<std::string()>;

/// Keeps results under the digest of their inputs, for all threads, presets and checkouts of one user.
class Cache {
public:
    static std::filesystem::path DefaultFolder();

    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Returns the stored result, making it first if need be. Whoever else wants it meanwhile waits.
    std::string Get(const Digest& inputs, const Producer& make) const;

    /// Removes the results that nobody has asked for in a month. Looks for them at most once a day.
    void Prune() const;

private:
    std::filesystem::path EntryFor(const std::string& hex) const;

    std::filesystem::path _folder;
};

}  // namespace velmora::bake
