/*
 * Turns one SVG source into named sprites, with every rendering going through the cache.
 * Construction reads and parses the file, digests whatever affects the result and fetches a
 * summary without pixels. If that summary is not cached, it is made from the full sprites, which
 * have an entry of their own under the plain input digest. Pixels are fetched again on each
 * request and are not kept here.
 */
#include "bake/art/ArtFile.h"

namespace velmora::bake {

namespace {

/// Raise the number whenever the same file would give other sprites.
constexpr const char* VERSION = "drawing 1";

std::string Dotted(const std::string& name, const std::string& suffix) {
    return suffix.empty() ? name : name + '.' + suffix;
}

}  // namespace

// The members rely on their order of declaration: the drawings need the text, the digest needs
// both, and the summary's callback calls LoadSprites, which uses the cache pointer, the digest and
// the drawings.
ArtFile::ArtFile(Source source, const Palette& palette, const Cache& cache)
    : _source(std::move(source)),
      _cache(&cache),
      _svg(_source.Read()),
      _drawings(ParseDrawings(_svg, palette)),
      _inputs(DigestInputs()),
      _summary(DecodeSprites(cache.Get(Digest{"summary", _inputs.Hex()}, [this] { return Summarise(); }))) {}

std::string ArtFile::Sheet() const {
    return std::filesystem::path(_source.key).parent_path().generic_string();
}

std::string ArtFile::Pack() const {
    if (!_source.key.starts_with("art/")) return std::filesystem::path(_source.key).begin()->stem();
    return Use() == EArtUse::Interface ? "ui" : "world";
}

std::string ArtFile::NameOf(const Sprite& sprite) const {
    return Dotted(DrawingNameOf(sprite), sprite.layer);
}

std::string ArtFile::DrawingNameOf(const Sprite& sprite) const {
    return Dotted(_source.path.stem(), sprite.piece);
}

std::vector<Sprite> ArtFile::LoadSprites() const {
    return DecodeSprites(_cache->Get(_inputs, [this] { return Render(); }));
}

// The added slash lets a key that starts with `art/ui/` match just as a full path does, while a
// folder such as `smart/ui/` still does not.
EArtUse ArtFile::Use() const {
    return ('/' + _source.key).find("/art/ui/") != std::string::npos ? EArtUse::Interface : EArtUse::World;
}

Digest ArtFile::DigestInputs() const {
    // Only the colours in use count, so that a new one in the palette renders nothing again.
    std::string colours;
    for (const auto& drawing : _drawings) {
        for (const auto& tint : drawing.tints) colours += tint.colour;
    }
    return {VERSION, Use() == EArtUse::Interface ? "interface" : "world", colours, _svg};
}

std::string ArtFile::Render() const {
    std::vector<Sprite> sprites;
    for (const auto& drawing : _drawings) {
        std::ranges::move(RenderLayers(_svg, drawing, Use()), std::back_inserter(sprites));
    }
    return EncodeSprites(sprites);
}

std::string ArtFile::Summarise() const {
    auto sprites = LoadSprites();
    for (auto& sprite : sprites) sprite.pixels.clear();
    return EncodeSprites(sprites);
}

}  // namespace velmora::bake
