/*
 * Matches sources to a renderer by extension, through the KINDS table, and emits a sound file and
 * a JSON clip for each. Both use the same digest and encoder, so the clip's length is measured on
 * the encoded sound. Rendering is handed on as a function rather than done on the spot.
 */
#include "bake/sound/SoundSteps.h"

#include <nlohmann/json.hpp>

#include "bake/Bake.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Sox.h"
#include "bake/sound/Speech.h"
#include "bake/sound/Tune.h"

namespace velmora::bake {

namespace {

struct SoundKind {
    std::string_view sourceExtension;
    /// Raise its number whenever the same source would sound different.
    std::string_view version;
    Waveform (*render)(const std::string&);
    bool streamed;
};

constexpr SoundKind KINDS[] = {
    {".abc", "tune 1", RenderTune, true},
    {".speech", "speech 1", RenderSpeech, true},
    {".sfx", "effect 1", RenderRecipe, false},
};

void BakeSound(Bake& bake, const SoundKind& kind, const Source& source) {
    const std::string extension = kind.streamed ? ".ogg" : ".wav";
    const auto file = source.KeyAs(extension);
    const auto text = source.Read();
    // The digest sees just the version and the text, so a change in a renderer does not alter it
    // by itself.
    const Digest inputs{kind.version, text};
    // This borrows the function's locals, so it must not be called after BakeSound returns.
    const auto encode = [&] { return sox::Encode(kind.render(text), extension); };

    bake.Emit(file, inputs, encode);
    // The file name belongs in the digest because it is written into the clip.
    bake.Emit(source.KeyAs(".json"), Digest{"clip 1", inputs.Hex(), file}, [&] {
        const double seconds = sox::Seconds(bake.Results().Get(inputs, encode), extension);
        return nlohmann::ordered_json{
            {"type", "AudioClip"}, {"file", file}, {"seconds", seconds}, {"streamed", kind.streamed}}
            .dump();
    });
}

}  // namespace

void BakeSounds(Bake& bake) {
    for (const auto& kind : KINDS) {
        bake.ForEach(bake.Claim(kind.sourceExtension), [&](const Source& source) { BakeSound(bake, kind, source); });
    }
}

}  // namespace velmora::bake
