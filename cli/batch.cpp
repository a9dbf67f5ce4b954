#include "cli/batch.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/result_records.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"

namespace earth::cli {

namespace {

constexpr std::size_t kFields = 3;
// Output is flushed once the buffer reaches this many bytes, so a long batch does not hold all of
// its CSV in memory. The check runs only after a whole row is appended, so a row is never split
// across flushes.
constexpr std::size_t kFlushSize = 64 * 1024;

// The number text of the rows uses "." for as long as the batch runs.
class DecimalPointScope {
public:
    // The current separator is saved so the destructor can restore it, also when the batch leaves
    // through an exception.
    DecimalPointScope() : m_saved(FormatSettings.DecimalSeparator) {
        FormatSettings.DecimalSeparator = u'.';
    }
    ~DecimalPointScope() { FormatSettings.DecimalSeparator = m_saved; }
    // Copying is deleted so that only one destructor restores the saved separator.
    DecimalPointScope(const DecimalPointScope&) = delete;
    DecimalPointScope& operator=(const DecimalPointScope&) = delete;

private:
    char16_t m_saved;
};

// A row's first three fields, and how many fields it has.
struct Row {
    std::array<QString, kFields> fields;
    std::size_t count = 0;
};

// Every field is counted, but only the first kFields are converted. For example, "1,2,3,4" gives
// count 4 with fields "1", "2" and "3", and "a," gives count 2 with an empty second field.
// substr(0, npos) takes the rest of the line as the last field.
Row splitRow(std::string_view line) {
    Row row;
    for (;;) {
        const std::size_t comma = line.find(',');
        if (row.count < kFields) {
            const std::string_view field = line.substr(0, comma);
            row.fields[row.count] =
                QString::fromUtf8(QByteArrayView(field.data(), qsizetype(field.size())));
        }
        ++row.count;
        if (comma == std::string_view::npos) return row;
        line.remove_prefix(comma + 1);
    }
}

// This is true only when all three fields are non-empty and begin with a letter. So
// "density,diameter,velocity" is a header, while "3,100,2e4" or a row with an empty field is not.
bool isHeader(const std::array<QString, kFields>& fields) {
    for (const QString& field : fields)
        if (field.isEmpty() || !field.front().isLetter()) return false;
    return true;
}

// Each message is flushed at once, so errors appear as they happen rather than after the batch.
void report(Output& errors, long lineNumber, const QString& message) {
    errors << "line " << std::to_string(lineNumber) << ": " << message.toUtf8().toStdString()
           << "\n";
    errors.flush();
}

}  // namespace

bool runImpactBatch(LineInput& rows, Output& out, Output& errors, const ImpactBatch& batch) {
    const DecimalPointScope decimalPoint;
    // The header is built from a record of default values, so the column names are written even
    // when the input has no rows.
    appendCsvHeader(out.buffer(), impactRecord(ImpactValues{}, batch.liquidCore));

    bool allGood = true;
    std::string line;
    // number counts every line read, empty ones included, so a reported number matches the line's
    // position in the input.
    for (long number = 1; rows.next(line); ++number) {
        if (line.empty()) continue;
        const Row row = splitRow(line);
        // The field count is checked before the header test, so a first line with the wrong number
        // of fields is reported rather than skipped.
        if (row.count != kFields) {
            allGood = false;
            report(errors, number,
                   QCoreApplication::translate(
                       "earthspin", "A row is density,diameter,velocity; this one has %1 fields.")
                       .arg(row.count));
            continue;
        }
        const auto& [density, size, velocity] = row.fields;
        if (number == 1 && isHeader(row.fields)) continue;
        try {
            const ImpactValues values =
                impactValues(batch.Pi, density, size, velocity, batch.Momento);
            appendCsvRow(out.buffer(), impactRecord(values, batch.liquidCore));
        } catch (const Exception& failure) {
            allGood = false;
            report(errors, number, toQString(errorBoxText(failure.message())));
        }
        if (out.buffer().size() >= kFlushSize) out.flush();
    }
    // A read error ends the loop through rows.next. It is reported once with the system's message
    // and marks the batch failed, but the rows already written are still flushed.
    if (rows.error()) {
        allGood = false;
        errors << "earthspin: " << std::strerror(rows.error()) << "\n";
        errors.flush();
    }
    out.flush();
    return allGood;
}

}  // namespace earth::cli
