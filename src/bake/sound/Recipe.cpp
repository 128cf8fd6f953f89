/*
 * Builds a sound effect from a text of one command per line, carried out from top to bottom on a
 * single Recipe. A voice is added to the sound so far and a mix runs effects over it, so voices
 * that come after a mix are not touched by it. Loop and level are merely noted, and RenderRecipe
 * applies them after the last line.
 */
#include "bake/sound/Recipe.h"

#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/sound/Sox.h"

namespace velmora::bake {

namespace {

constexpr float EFFECT_DECIBELS = -18;
// SoX clips between effects, and reverb and echo add to the level.
constexpr float HEADROOM_DECIBELS = -12;

struct Recipe {
    Waveform sound{1};
    std::optional<double> loopSeconds;
    float level = 0;
};

float ReadNumber(std::istream& words, std::string_view meaning) {
    float number = 0;
    if (!(words >> number)) throw std::runtime_error(fmt::format("expected {}", meaning));
    return number;
}

double ReadSeconds(std::istream& words) {
    const double seconds = ReadNumber(words, "a time in seconds");
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return seconds;
}

sox::Effects ReadEffects(std::istream& words) {
    // Takes all the words that remain, so it must be the last read of a line.
    return {std::istream_iterator<std::string>(words), {}};
}

void AddVoice(Recipe& recipe, std::istream& words) {
    // Further times follow a comma directly: `0,0.5 -6 synth 1 sine 440` plays one voice at 0 and
    // at 0.5 seconds, at -6 decibels.
    std::vector<double> starts = {ReadSeconds(words)};
    while (words.peek() == ',') starts.push_back(ReadSeconds(words.ignore()));
    const float level = ReadNumber(words, "the voice's level in decibels");

    // Without a length, SoX would go on until the disk is full.
    const auto effects = ReadEffects(words);
    // strtod gives 0 for a word that does not start with a number, so such a length is turned away
    // too.
    if (effects.size() < 2 || effects[0] != "synth" || std::strtod(effects[1].c_str(), nullptr) <= 0) {
        throw std::runtime_error("a voice begins with \"synth\" and a length in seconds");
    }

    const auto voice = sox::Synthesise(effects);
    // The voice is synthesised once and the same samples are added at each start.
    for (const double start : starts) recipe.sound.Add(voice, start, level);
}

void Follow(Recipe& recipe, const std::string& line) {
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword) || keyword.starts_with('#')) return;

    if (keyword == "voice") {
        AddVoice(recipe, words);
    } else if (keyword == "mix") {
        recipe.sound.SetPeak(HEADROOM_DECIBELS);
        recipe.sound = sox::Apply(recipe.sound, ReadEffects(words));
    } else if (keyword == "loop") {
        recipe.loopSeconds = ReadSeconds(words);
    } else if (keyword == "level") {
        recipe.level = ReadNumber(words, "a level in decibels");
    } else {
        throw std::runtime_error(fmt::format("\"{}\" is none of voice, mix, loop and level", keyword));
    }
}

}  // namespace

Waveform RenderRecipe(const std::string& text) {
    Recipe recipe;
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            Follow(recipe, line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }

    if (recipe.loopSeconds) {
        recipe.sound.FoldIntoLoop(*recipe.loopSeconds);
    } else {
        recipe.sound.TrimTail();
    }
    // The level shifts the common loudness, so a level of 3 asks for -15 decibels.
    recipe.sound.SetLoudness(EFFECT_DECIBELS + recipe.level);
    // A plain return would copy the samples, since a member of a local is not moved by itself.
    return std::move(recipe.sound);
}

}  // namespace velmora::bake
