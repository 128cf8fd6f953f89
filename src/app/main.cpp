/*
 * Reads the command line, starts the engine with the game's settings, loads the first scene and
 * runs until the engine returns the exit code.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/base/Console.h"

int main(int argc, char** argv) try {
    const velmora::EngineSettings settings = velmora::GameSettings();

    CLI::App arguments(
        "Velmora, a hidden-object game. The README lists the settings that it takes from the environment.");
    arguments.set_version_flag("--version", settings.title + " " + settings.version);
    // This macro returns from main after --version, --help or a wrong argument, so no engine is
    // started for them.
    CLI11_PARSE(arguments, argc, argv);

    velmora::Engine engine(settings);
    velmora::LoadBootScene();
    return engine.Run();
} catch (const std::exception& error) {
    velmora::LogError("{}", error.what());
    return EXIT_FAILURE;
}
