// earthspin's way to the window, for bench/startup.sh: the same routing and
// module loading as app/main.cpp, opening the start-up probe built as a window
// module (startup_probe_window.so beside this program) instead of the window.

#include "app/window_module.h"
#include "cli/routing.h"

int main(int argc, char* argv[]) {
    if (earth::cli::route(argc, argv) == earth::cli::Route::Window)
        return earth::runWindowModule("startup_probe_window.so", argc, argv);
    return 2;  // run without arguments, as the window is started
}
