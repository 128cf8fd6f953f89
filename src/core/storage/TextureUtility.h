#pragma once

#include <functional>
#include <string>

#include "engine/render/Texture.h"

/// Pictures as PNG files. A path is given without its extension.
namespace velmora::TextureUtility {

/// Writes the file in a later frame, and tells the callback whether that worked.
void AsyncSaveTextureToPNG(AssetRef<Texture> texture, std::string path,
                           std::function<void(bool)> completionCallback = {});

/// Nothing when the file is missing or is no picture.
AssetRef<Texture> LoadTextureFromPNG(const std::string& path);

}  // namespace velmora::TextureUtility
