/*
 * The command line of the bake, which either bakes source folders into an output folder or draws a
 * single contact sheet. Errors of a bake are printed one to a line, and one is enough for a
 * failing exit code. Whatever is thrown outside the bake's jobs ends in the handler at the bottom.
 */
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/Bake.h"
#include "bake/Steps.h"
#include "bake/art/ContactSheet.h"
#include "bake/picture/Encoding.h"
#include "bake/support/Files.h"

int main(int argc, char** argv) try {
    using namespace velmora::bake;

    // The default is set before the option is added, because capture_default_str takes the value
    // for the help text at that moment.
    BakeFolders folders{.cache = Cache::DefaultFolder()};
    std::pair<std::filesystem::path, std::filesystem::path> contactSheet;
    bool numberSprites = false;

    CLI::App app("Turns Velmora's content sources into what the game loads.");
    app.add_option("--cache", folders.cache, "Where results are kept for later bakes")->capture_default_str();
    auto* output = app.add_option("--output", folders.output, "The folder that the game loads");
    app.add_flag("--number-sprites", numberSprites, "Give new sprites their ids, in the sources")->needs(output);
    // Exactly one of the two options in this group must be given, so after parsing, no sources
    // means that a contact sheet was asked for.
    auto* job = app.add_option_group("What to do")->require_option(1);
    job->add_option("--source", folders.sources, "Bake a folder. A further one's keys start with its parent's name.")
        ->check(CLI::ExistingDirectory)
        ->needs(output);
    job->add_option("--contact-sheet", contactSheet, "Show the drawings below a folder in one picture")
        ->type_name("FOLDER PNG");
    CLI11_PARSE(app, argc, argv);

    if (folders.sources.empty()) {
        const auto& [folder, picture] = contactSheet;
        WriteFile(picture, EncodePng(DrawContactSheet(folder, Cache(folders.cache))));
        return EXIT_SUCCESS;
    }

    const auto errors = BakeEverything(folders, numberSprites ? EUnnumberedSprites::Append : EUnnumberedSprites::Fail);
    for (const auto& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
