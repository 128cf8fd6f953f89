/*
 * Plays a game for each seed and hostile input, lets the input bring it to where its text is used,
 * and then feeds it damaged copies of the sound examples. Seed 1 first feeds the files kept in the
 * folder of the input's name. A separate test holds Mangle to its bound on length.
 */
#include "engine/platform/Files.h"
#include "robustness/HostileInput.h"

namespace velmora {
namespace {

class Hostile : public testing::TestWithParam<HostileInput> {
protected:
    /// The texts that once did harm.
    static void FeedKeptCases(Journey& game) {
        const std::filesystem::path folder = std::filesystem::path(VELMORA_KEPT_CASES) / GetParam().name;
        if (!std::filesystem::exists(folder)) return;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            GetParam().feed(game, ReadFile(file).value());
        }
    }

    static void FeedMangled(Journey& game, const std::vector<std::string>& examples, int seed) {
        const std::filesystem::path lastText = ExecutableFolder() / fmt::format("last-hostile-{}", GetParam().name);
        Chance chance(seed);
        // Ends at the first failure, so the file written below still holds the text that caused
        // it.
        for (int count = std::getenv("VELMORA_LONG_RUN") ? 100 : 4; count > 0 && !HasFailure(); --count) {
            const std::string text = Mangle(chance.Among(examples), chance);
            // Written before it is fed, so that it is on disk even if the game takes the whole
            // process down.
            WriteFile(lastText, text);
            GetParam().feed(game, text);
        }
    }
};

TEST_P(Hostile, TextIsSurvived) {
    ForEachSeed([](int seed) {
        Play([&](Journey& game) {
            const std::vector<std::string> examples = GetParam().prepare(game);
            if (seed == 1) FeedKeptCases(game);
            FeedMangled(game, examples, seed);
        });
    });
}

TEST(Mangle, StopsOnceTheTextIsLongerThanItMayBe) {
    // A reply on one line, whose line each damage may copy.
    std::string text;
    while (text.size() < 16384) text += R"({"Id":"a1","Tags":["x"]},)";
    for (int seed = 1; seed <= 40; ++seed) {
        Chance chance(seed);
        // The last damage starts from at most text.size() characters and adds at most one copy of
        // them. Here 656 pieces of 25 characters make 16400, which may become 32800.
        EXPECT_LE(Mangle(text, chance, text.size()).size(), 2 * text.size()) << "Seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(, Hostile, testing::ValuesIn(HostileInputs().begin(), HostileInputs().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

void PrintTo(const HostileInput& input, std::ostream* output) {
    *output << input.name;
}

}  // namespace velmora
