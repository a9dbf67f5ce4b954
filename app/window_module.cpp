#include "app/window_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace earth {

namespace {

// The directory of the running program, from the kernel: the same in the build
// tree, an installed prefix and an unpacked package.
std::string programDirectory() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return ".";
    path.resize(std::size_t(n));
    return path.substr(0, path.rfind('/'));
}

}  // namespace

int runWindowModule(const char* path, int argc, char* argv[]) {
    const std::string module = programDirectory() + '/' + path;
    // Lazy binding, as the dynamic loader binds a program's own libraries.
    void* handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto entry =
        handle ? reinterpret_cast<WindowEntry>(::dlsym(handle, kWindowEntry)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "earthspin: cannot open the window: %s\n", ::dlerror());
        return 1;
    }
    return entry(argc, argv);  // the module stays loaded until the process ends
}

}  // namespace earth
