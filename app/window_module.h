#pragma once

// The window module's entry point: earthspin opens the module and calls it
// with the program's arguments when the window is to run.

namespace earth {

// The exported symbol, an extern "C" int(int argc, char* argv[]).
inline constexpr char kWindowEntry[] = "earthspin_window_main";
using WindowEntry = int (*)(int argc, char* argv[]);

// Opens the module at `path` (relative to the directory of the running
// program), calls its entry with the arguments and returns its exit status;
// when the module cannot be opened, says why on standard error and returns 1.
int runWindowModule(const char* path, int argc, char* argv[]);

}  // namespace earth
