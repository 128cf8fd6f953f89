#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "bake/Cache.h"
#include "bake/Output.h"
#include "bake/Source.h"

namespace velmora::bake {

struct BakeFolders {
    std::vector<std::filesystem::path> sources;
    std::filesystem::path output;
    std::filesystem::path cache;
};

/// One run of the bake, as its steps see it: the sources, the cache, the output and the errors so far.
/// A step is a function that claims its sources and emits its files. Its jobs fail by throwing.
class Bake {
public:
    explicit Bake(const BakeFolders& folders);

    const std::vector<Source>& Sources() const { return _sources; }

    /// The source with this key, claimed or not, or null.
    const Source* Find(std::string_view key) const;

    /// Takes the unclaimed sources whose keys end in `suffix`, so that they are not copied to the output.
    std::vector<Source> Claim(std::string_view suffix);

    /// The same for those anywhere below a folder, whose name ends in a slash.
    std::vector<Source> ClaimBelow(std::string_view folder);

    /// Runs a job for each source on all cores. What a job throws is reported under its source's name.
    void ForEach(const std::vector<Source>& sources, const std::function<void(const Source&)>& job);

    /// Runs a job and reports what it throws under the name of `culprit`. Returns whether it went well.
    bool Attempt(const std::filesystem::path& culprit, const std::function<void()>& job);

    /// Emits a file that is slow to make. `inputs` must cover the step's version and all else that `make` depends on.
    void Emit(const std::string& key, const Digest& inputs, const Producer& make);

    /// Emits a file whose bytes are at hand.
    void Emit(const std::string& key, std::string_view bytes);

    /// For results that are not files of the output.
    const Cache& Results() const { return _cache; }

    /// Removes the files that no step emitted, unless something failed, and returns the errors.
    [[nodiscard]] std::vector<std::string> Finish();

private:
    std::vector<Source> ClaimIf(const std::function<bool(const Source&)>& matches);

    std::vector<Source> _sources;
    std::vector<Source> _unclaimed;
    Cache _cache;
    Output _output;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
};

}  // namespace velmora::bake
