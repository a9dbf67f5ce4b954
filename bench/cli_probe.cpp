// The floor of a command's start-up: a minimal Qt Core program that prints one
// line. bench/cli_startup.sh runs it against `earthspin sweep --latitude 35`.

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "earthspin\n";
    return 0;
}
