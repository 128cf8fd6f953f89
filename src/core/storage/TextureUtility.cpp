/*
 * Turns textures into PNG files and back, with both directions splitting the path the same way.
 * Saving runs as a routine that reports through the callback, while loading returns its result
 * directly. File errors end as a logged warning and a false or null result.
 */
#include "core/storage/TextureUtility.h"

#include "core/storage/FileAccessAssistant.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"

namespace velmora {
namespace {

/// The folder and the file name.
std::pair<std::string, std::string> PlaceOf(const std::string& path) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the folder is empty.
    // "maps/a" gives "maps/" and "a.png".
    const std::size_t nameStart = path.rfind('/') + 1;
    return {path.substr(0, nameStart), path.substr(nameStart) + ".png"};
}

bool Save(Texture& texture, const std::string& path) try {
    const auto [folder, fileName] = PlaceOf(path);
    FileAccessAssistant::Write(folder, fileName, texture.ReadPixels().EncodePng());
    return true;
} catch (const std::runtime_error& error) {
    Log::PostLog(ESeverity::Warning, "Could not save a picture: {0}", error.what());
    return false;
}

// Parameters are taken by value because the routine outlives the call that started it.
Routine SaveLater(AssetRef<Texture> texture, std::string path, std::function<void(bool)> completionCallback) {
    co_await NextFrame();
    // A null texture skips the save and reports false.
    const bool isSaved = texture && Save(*texture, path);
    if (completionCallback) completionCallback(isSaved);
}

}  // namespace

void TextureUtility::AsyncSaveTextureToPNG(AssetRef<Texture> texture, std::string path,
                                           std::function<void(bool)> completionCallback) {
    RoutineAssistant::AssistRoutine(SaveLater(std::move(texture), std::move(path), std::move(completionCallback)));
}

AssetRef<Texture> TextureUtility::LoadTextureFromPNG(const std::string& path) try {
    const auto [folder, fileName] = PlaceOf(path);
    std::optional<Pixels> pixels = Pixels::Decode(FileAccessAssistant::ReadBytes(folder, fileName).value_or(""));
    return pixels ? Texture::From(std::move(*pixels)) : nullptr;
} catch (const std::system_error& error) {
    Log::PostLog(ESeverity::Warning, "Could not read a picture: {0}", error.what());
    return nullptr;
}

}  // namespace velmora
