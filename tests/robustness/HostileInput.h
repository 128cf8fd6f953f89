#pragma once

#include <span>

#include "harness/Journey.h"
#include "robustness/Chance.h"

namespace velmora {

/// A kind of text that reaches the game from outside. The fuzzer and the tests feed it in the same way.
struct HostileInput {
    std::string_view name;
    /// Brings a game from the main menu to where the text is used, and gives sound examples of it.
    std::vector<std::string> (*prepare)(Journey&);
    /// Has the game read the text and use what it read. It throws if the game does not get over it.
    void (*feed)(Journey&, std::string_view text);
};

std::span<const HostileInput> HostileInputs();

/// Damages a few fields or blocks but keeps the rest readable, which random bytes seldom do. It stops damaging once
/// the text is longer than `longest`.
std::string Mangle(std::string text, Chance& chance, std::size_t longest = 1 << 16);

}  // namespace velmora
