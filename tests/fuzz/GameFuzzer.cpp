/*
 * Fuzzes one of the game's inputs inside a running game. main picks the input by the name of the
 * corpus folder; Fuzz starts the game, writes the input's examples into that folder and only then
 * hands control to libFuzzer, which calls Feed again and again on the same game.
 */
#include "engine/platform/Files.h"
#include "robustness/HostileInput.h"

extern "C" int LLVMFuzzerRunDriver(int* count, char*** arguments, int (*feed)(const std::uint8_t*, std::size_t));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed) {
    velmora::Chance chance(static_cast<int>(seed));
    if (chance.OneIn(4)) return LLVMFuzzerMutate(bytes, size, room);
    return velmora::Mangle({bytes, bytes + size}, chance, room).copy(reinterpret_cast<char*>(bytes), room);
}

namespace velmora {
namespace {

// Globals, because libFuzzer calls Feed through a plain function pointer that carries no context.
const HostileInput* input;
Journey* runningGame;

int Feed(const std::uint8_t* bytes, std::size_t size) {
    input->feed(*runningGame, {reinterpret_cast<const char*>(bytes), size});
    // A failed expectation is only recorded by GoogleTest, so without the abort libFuzzer would
    // carry on and not report the input.
    if (testing::Test::HasFailure()) std::abort();
    return 0;
}

void Fuzz(int count, char** arguments, const std::filesystem::path& corpus) {
    Play([&](Journey& game) {
        runningGame = &game;
        int number = 0;
        for (const std::string& example : input->prepare(game)) {
            WriteFile(corpus / fmt::format("example-{}", ++number), example);
        }
        LLVMFuzzerRunDriver(&count, &arguments, Feed);
    });
}

}  // namespace
}  // namespace velmora

/// The first argument is the corpus folder, whose name says which input is fuzzed. The rest are libFuzzer's.
int main(int count, char** arguments) {
    using namespace velmora;
    const std::filesystem::path corpus = count > 1 ? arguments[1] : "";
    // A path that ends in a slash has an empty filename, so "corpus/name/" doesn't select the
    // input "name".
    const auto found = std::ranges::find(HostileInputs(), corpus.filename().string(), &HostileInput::name);
    if (found == HostileInputs().end()) {
        fmt::print(stderr, "The corpus folder is not named after an input\n");
        return EXIT_FAILURE;
    }
    input = &*found;
    Fuzz(count, arguments, corpus);
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
