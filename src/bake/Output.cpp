#include "bake/Output.h"

#include <fstream>
#include <stdexcept>

#include "bake/support/Files.h"

namespace velmora::bake {

namespace fs = std::filesystem;

namespace {

/// A line for each file: its digest, a space and its key. A later line overrides an earlier one.
constexpr const char* MANIFEST = ".manifest";

std::string ManifestLine(const std::string& key, const std::string& digest) {
    return digest + ' ' + key + '\n';
}

}  // namespace

Output::Output(fs::path folder) : _folder(std::move(folder)), _onlyBake(_folder / ".lock") {
    std::ifstream manifest(_folder / MANIFEST);
    for (std::string digest, key; manifest >> digest && std::getline(manifest.ignore(), key);) _manifest[key] = digest;
}

void Output::Update(const std::string& key, const Digest& inputs, const Producer& make) {
    if (!Reserve(key, inputs)) return;
    WriteFile(_folder / key, make());
    const std::scoped_lock lock(_mutex);
    _manifest[key] = inputs.Hex();
}

bool Output::Reserve(const std::string& key, const Digest& inputs) {
    const std::scoped_lock lock(_mutex);
    if (!_emitted.insert(key).second) throw std::runtime_error("another source also gives " + key);
    auto& digest = _manifest[key];
    if (digest == inputs.Hex() && fs::exists(_folder / key)) return false;

    // Noted at once, so that an interrupted bake cannot leave a new file under its old digest.
    digest = "unfinished";
    if (!(std::ofstream(_folder / MANIFEST, std::ios::app) << ManifestLine(key, digest) << std::flush)) {
        throw std::runtime_error("cannot write to " + _folder.string());
    }
    return true;
}

void Output::RemoveStaleFiles() {
    std::erase_if(_manifest, [&](const auto& entry) {
        if (_emitted.contains(entry.first)) return false;
        fs::remove(_folder / entry.first);
        return true;
    });
}

void Output::SaveManifest() const {
    std::string text;
    for (const auto& [key, digest] : _manifest) text += ManifestLine(key, digest);
    WriteFile(_folder / MANIFEST, text);
}

}  // namespace velmora::bake
