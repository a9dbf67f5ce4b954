// earthspin model: the layered Earth model's angular momentum and mass.

#include "cli/calculator.h"
#include "cli/command_parser.h"
#include "cli/result_records.h"
#include "cli/values.h"

namespace earth::cli {

int runModel(const Command& command, const QStringList& arguments, Streams& io) {
    CommandParser parser(command);
    const QCommandLineOption liquidCore = liquidCoreOption();
    parser.add(liquidCore);
    // A value from parse is the exit code to return at once; without one the options are valid and
    // the command goes on.
    if (const auto done = parser.parse(arguments, io)) return *done;

    const bool core = parser.isSet(liquidCore);
    std::string& out = io.out.buffer();
    // Text goes through the calculator's own formatted lines, while CSV and JSON take the same
    // model as raw numbers from modelValues.
    if (parser.format() == Format::Text) {
        appendLines(out, Calculator().model(core));
        return kSuccess;
    }
    appendRecord(out, parser.format(), modelRecord(modelValues(core), core));
    return kSuccess;
}

}  // namespace earth::cli
