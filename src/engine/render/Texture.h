#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/render/Pixels.h"

struct SDL_Texture;

namespace velmora::inline engine {

class Gpu;

/// A picture that can be drawn. It reaches the graphics card when it is first drawn, and may outlive the engine.
class Texture final : public Asset {
public:
    /// A PNG or JPEG file of the content, which is decoded only when it is needed.
    explicit Texture(std::filesystem::path file) : _file(std::move(file)) {}
    explicit Texture(Pixels pixels) : _size(pixels.Size()), _pixels(std::move(pixels)) {}
    /// Use `Target`.
    explicit Texture(Vec2i targetSize) : _size(glm::max(targetSize, 1)), _isTarget(true) {}
    Texture(const Texture&) = delete;
    ~Texture() override;

    static AssetRef<Texture> From(Pixels pixels) { return std::make_shared<Texture>(std::move(pixels)); }
    /// A texture to draw into, clear at first.
    static AssetRef<Texture> Target(Vec2i size) { return std::make_shared<Texture>(size); }

    Vec2i Size() const;
    /// What has been drawn into a target is premultiplied by its alpha.
    bool IsTarget() const { return _isTarget; }
    /// The texture coordinates of some pixels: `min` for their lower left corner and `max` for their upper right.
    Box UvOf(Vec2i topLeft, Vec2i size) const;

    /// Replaces a part of a texture that was made from pixels.
    void Update(Vec2i topLeft, const Pixels& part);
    /// A copy, with straight alpha.
    Pixels ReadPixels();

    /// Uploads it if need be.
    SDL_Texture* Handle();
    /// Decodes, side by side, the files of those that have not reached the graphics card, so that the first draw of
    /// each only has to upload it.
    static void DecodeAhead(std::span<Texture* const> textures);
    /// Whether its first draw would have to decode its file.
    bool AwaitsDecoding() const { return !_gpu && !_file.empty() && !_decoded; }

private:
    void Upload(Vec2i topLeft, const Pixels& part);

    std::filesystem::path _file;
    mutable Vec2i _size;
    Pixels _pixels;
    /// The file's pixels, decoded ahead of the upload.
    std::optional<Pixels> _decoded;
    bool _isTarget = false;
    SDL_Texture* _handle = nullptr;
    /// Takes the handle with it when it goes.
    Ref<Gpu> _gpu;
};

}  // namespace velmora::inline engine
