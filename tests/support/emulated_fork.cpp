// Preloaded into the tests that start the program as a process, in a cross
// build under qemu-user only. Qt starts a child with clone(CLONE_PIDFD) once
// waitid(P_PIDFD) has shown that the kernel knows pidfds; qemu-user 7.2 hands
// that waitid to the kernel but refuses CLONE_PIDFD itself, so QProcess could
// start nothing. Answering EINVAL for P_PIDFD, as a kernel without pidfds does,
// makes Qt fork the classic way, which qemu emulates. Qt asks through
// syscall(), which is what this replaces.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace {

// The children are host programs (the script that runs the program under the
// emulator): the host's loader must not be handed an arm64 library.
[[gnu::constructor]] void forgetPreload() {
    unsetenv("LD_PRELOAD");
}

}  // namespace

extern "C" long syscall(long number, ...) {
    va_list list;
    va_start(list, number);
    long a[6];
    for (long& argument : a) argument = va_arg(list, long);
    va_end(list);
    if (number == SYS_waitid && a[0] == P_PIDFD) {
        errno = EINVAL;
        return -1;
    }
    using Syscall = long (*)(long, ...);
    static const auto next = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return next(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
