#pragma once

#include "bake/Cache.h"
#include "bake/Source.h"
#include "bake/art/Layering.h"

namespace velmora::bake {

/// An SVG file and the sprites that it gives. It is rendered only if the cache does not know it.
class ArtFile {
public:
    /// Throws if the file breaks the rules for drawings.
    ArtFile(Source source, const Palette& palette, const Cache& cache);

    const Source& Origin() const { return _source; }

    /// Changes whenever the sprites may.
    const Digest& Inputs() const { return _inputs; }

    /// Its folder, such as `art/ui/icons`.
    std::string Sheet() const;

    /// The family of pages that it is packed on.
    std::string Pack() const;

    /// A sprite's name within the sheet, such as `chest.open.ink`.
    std::string NameOf(const Sprite& sprite) const;

    /// The name of the drawing that a sprite is a layer of, such as `chest.open`.
    std::string DrawingNameOf(const Sprite& sprite) const;

    /// The sprites without their pixels: drawing by drawing, each from its lowest layer up.
    const std::vector<Sprite>& Sprites() const { return _summary; }

    /// The same sprites with their pixels.
    std::vector<Sprite> LoadSprites() const;

private:
    EArtUse Use() const;
    Digest DigestInputs() const;
    std::string Render() const;
    std::string Summarise() const;

    Source _source;
    const Cache* _cache;
    std::string _svg;
    std::vector<Drawing> _drawings;
    Digest _inputs;
    std::vector<Sprite> _summary;
};

}  // namespace velmora::bake
