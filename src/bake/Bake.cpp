/*
 * Holds what the steps of a bake share and carries their work from source to output. A step claims
 * sources, runs a job for each in parallel and emits the results, which are made only if the
 * output is out of date and the cache has none. A failing job becomes a line in the error list
 * while the others go on, and Finish must come after all steps.
 */
#include "bake/Bake.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/support/Parallel.h"

namespace velmora::bake {

// The unclaimed list copies the sources, so it must stay declared after them in the class.
Bake::Bake(const BakeFolders& folders)
    : _sources(FindSources(folders.sources)), _unclaimed(_sources), _cache(folders.cache), _output(folders.output) {}

const Source* Bake::Find(std::string_view key) const {
    const auto found = std::ranges::find(_sources, key, &Source::key);
    return found == _sources.end() ? nullptr : &*found;
}

std::vector<Source> Bake::Claim(std::string_view suffix) {
    return ClaimIf([&](const Source& source) { return source.key.ends_with(suffix); });
}

std::vector<Source> Bake::ClaimBelow(std::string_view folder) {
    return ClaimIf([&](const Source& source) { return source.key.starts_with(folder); });
}

// Both passes keep the order, so the claimed sources stay sorted by key. Claiming the same ones
// again gives an empty list. Nothing is locked here, so claims belong outside parallel jobs.
std::vector<Source> Bake::ClaimIf(const std::function<bool(const Source&)>& matches) {
    std::vector<Source> claimed;
    std::ranges::copy_if(_unclaimed, std::back_inserter(claimed), matches);
    std::erase_if(_unclaimed, matches);
    return claimed;
}

void Bake::ForEach(const std::vector<Source>& sources, const std::function<void(const Source&)>& job) {
    ParallelFor(sources.size(), [&](size_t i) { Attempt(sources[i].path, [&] { job(sources[i]); }); });
}

bool Bake::Attempt(const std::filesystem::path& culprit, const std::function<void()>& job) {
    try {
        job();
        return true;
    } catch (const std::exception& error) {
        // Only the list of errors is locked, so the jobs themselves run side by side.
        const std::scoped_lock lock(_errorsMutex);
        _errors.push_back(fmt::format("{}: error: {}", culprit.string(), error.what()));
        return false;
    }
}

void Bake::Emit(const std::string& key, const Digest& inputs, const Producer& make) {
    _output.Update(key, inputs, [&] { return _cache.Get(inputs, make); });
}

void Bake::Emit(const std::string& key, std::string_view bytes) {
    // The bytes are their own input, and the cache is bypassed because there is nothing to save.
    _output.Update(key, Digest{bytes}, [&] { return std::string(bytes); });
}

std::vector<std::string> Bake::Finish() {
    // After a failure, a file that its job did not get to emit would look stale and be deleted.
    if (_errors.empty()) _output.RemoveStaleFiles();
    _output.SaveManifest();
    _cache.Prune();
    // Threads fail in any order, and sorting makes the report the same each time.
    std::ranges::sort(_errors);
    return _errors;
}

}  // namespace velmora::bake
