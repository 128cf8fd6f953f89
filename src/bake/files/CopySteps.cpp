/*
 * Copies files into the bake with their bytes unchanged, each emitted under its source's key. One
 * step takes a fixed list of installed fonts, the other whatever is still unclaimed, so that one
 * must run after the steps that claim sources.
 */
#include "bake/files/CopySteps.h"

#include <nlohmann/json.hpp>

#include "bake/Bake.h"

namespace velmora::bake {

namespace {

void CheckJsonSyntax(const std::string& text) {
    // Only the slower, full parse can say on which line the fault is.
    if (!nlohmann::json::accept(text)) std::ignore = nlohmann::json::parse(text);
}

}  // namespace

void CopyFonts(Bake& bake) {
    const std::filesystem::path installed = "/usr/share/fonts/truetype";
    const std::vector<Source> fonts = {
        {installed / "quicksand/Quicksand-Bold.ttf", "fonts/Quicksand-Bold.ttf"},
        {installed / "quicksand/Quicksand-Medium.ttf", "fonts/Quicksand-Medium.ttf"},
        {installed / "dejavu/DejaVuSans-Bold.ttf", "fonts/DejaVuSans-Bold.ttf"},
        {installed / "droid/DroidSansFallbackFull.ttf", "fonts/DroidSansFallback.ttf"},
    };
    bake.ForEach(fonts, [&](const Source& font) { bake.Emit(font.key, font.Read()); });
}

void CopyUnclaimedSources(Bake& bake) {
    bake.ForEach(bake.Claim(""), [&](const Source& source) {
        const auto bytes = source.Read();
        // The check comes before Emit, so a malformed file throws without being emitted. Only keys
        // ending in lower-case ".json" are checked.
        if (source.key.ends_with(".json")) CheckJsonSyntax(bytes);
        bake.Emit(source.key, bytes);
    });
}

}  // namespace velmora::bake
