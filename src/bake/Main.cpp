#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/Bake.h"
#include "bake/Steps.h"

int main(int argc, char** argv) try {
    using namespace velmora::bake;

    BakeFolders folders{.cache = Cache::DefaultFolder()};

    CLI::App app("Turns Velmora's content sources into what the game loads.");
    app.add_option("--source", folders.sources,
                   "A folder of sources. The keys of each further one start with its parent folder's name.")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", folders.output, "The folder that the game loads")->required();
    app.add_option("--cache", folders.cache, "Where results are kept for later bakes")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto errors = BakeEverything(folders);
    for (const auto& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
