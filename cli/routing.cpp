/*
 * Decides, from argv alone and looking only at argv[1], whether the command line or the window
 * handles a run.
 */
#include "cli/routing.h"

#include <algorithm>

namespace earth::cli {

namespace {

bool isOneOf(std::string_view argument, std::span<const std::string_view> options) {
    return std::find(options.begin(), options.end(), argument) != options.end();
}

}  // namespace

const Command* findCommand(std::string_view name, std::span<const Command> commands) {
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [name](const Command& c) { return c.name == name; });
    // The pointer points into the span, so it stays valid as long as the list does; for kCommands
    // that is the whole program.
    return found == commands.end() ? nullptr : &*found;
}

Route route(int argc, const char* const* argv, std::span<const Command> commands) {
    if (argc < 2) return Route::Window;
    const std::string_view first = argv[1];
    // A command's name is checked before any option test, so a window command such as chart goes
    // to the window whatever follows it.
    if (const Command* command = findCommand(first, commands))
        return command->side == Side::Window ? Route::Window : Route::CommandLine;
    if (isOneOf(first, kHelpOptions) || isOneOf(first, kVersionOptions)) return Route::CommandLine;
    // This test comes after help and version so that -h and -v stay on the command line; a lone
    // "-" is not an option and falls through.
    if (first.size() > 1 && first.front() == '-') return Route::Window;
    return Route::CommandLine;
}

}  // namespace earth::cli
