// Random event sequences on the calculator with a headless view: field texts,
// clicks and options. After every event: only the run-time layer's exceptions
// escape, the log grew by exactly 241 lines per sweep that ran, and an input
// that does not parse leaves every result as it was.

#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "earth_form/earth_form.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/headless_view.h"
#include "tests/support/number_checks.h"

using namespace earth;

namespace {

// Log lines one sweep appends; start-up leaves one line plus two sweeps, so 1 + 2 × 241 = 483
// lines.
constexpr int kLinesPerSweep = 241;
// Indexed by op 0 to 3, so this order decides which byte value edits which field.
constexpr Field kInputs[] = {Field::Lati, Field::EditDencity, Field::EditSize, Field::EditVelocity};
// The output fields that must keep their text when an input field receives a changed text that
// does not parse.
constexpr Field kResults[] = {
    Field::energy,    Field::megaton,   Field::AsteroidM, Field::NowM,      Field::AfterMR,
    Field::AfterMD,   Field::AfterCFR,  Field::afterCFD,  Field::LabelDayR, Field::LabelDifH,
    Field::LabelDayD, Field::LabelDifS, Field::Edit1,     Field::Edit7,     Field::Edit8};
// Of the 40 characters before the terminating null, 28 are digits; the rest are separators, signs,
// exponent letters, a tab and two non-ASCII characters.
constexpr char16_t kAlphabet[] = u"0123456789012345678901234567.. ,+-eE\tx\u3000\uff11";

void check(bool ok) {
    if (!ok) std::abort();
}

// Hands out the fuzz bytes in order; once they run out, every read gives 0.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool more() const { return m_pos < m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    QString text() {
        // Lengths 0 to 11; past the end of the input the length byte is 0, so the text is empty.
        const int length = byte() % 12;
        QString t;
        for (int i = 0; i < length; ++i) t += QChar(kAlphabet[byte() % (std::size(kAlphabet) - 1)]);
        return t;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every input starts from the state start-up leaves, computed once.
    static const auto startedUp = [] {
        FormatSettings.DecimalSeparator = u'.';
        struct Snapshot {
            testing::HeadlessView view;
            EarthModel model;
        } snapshot;
        TEarth earth(snapshot.view);
        earth.FormCreate();
        // Only the EarthModel part of TEarth is copied out; the view is kept beside it in the
        // snapshot.
        snapshot.model = earth;
        return snapshot;
    }();
    // Each run works on copies of the snapshot, so every run starts from the same state and none
    // changes the static one.
    testing::HeadlessView view = startedUp.view;
    TEarth earth(view);
    static_cast<EarthModel&>(earth) = startedUp.model;
    check(view.log.size() == 1 + 2 * kLinesPerSweep);

    Reader in(data, size);
    for (int events = 0; in.more() && events < 64; ++events) {
        const qsizetype linesBefore = view.log.size();
        const auto resultsBefore = view.texts;
        int sweeps = 0;
        bool unparsableInput = false;
        const uint8_t op = in.byte() % 12;
        try {
            if (op < 4) {
                const Field field = kInputs[op];
                const QString text = in.text();
                const bool changes = view.text(field) != toU16String(text);
                // Only a changed text can disturb the results, so an unchanged text counts as
                // neither parsing nor failing.
                unparsableInput = changes && !testing::storesAsDouble(text);
                // A sweep runs only when the latitude gets a new text that parses; the bool
                // converts to 0 or 1.
                sweeps = field == Field::Lati && changes && !unparsableInput;
                earth.assign(field, toU16String(text));
            } else if (op < 6) {
                sweeps = 1;
                earth.CalcClick();
            } else if (op < 8) {
                earth.AsteroidCalcClick();
            } else if (op == 8) {
                earth.select(Option::RadioAll);
            } else if (op == 9) {
                earth.select(Option::RadioNC);
            } else if (op == 10 && in.byte() == 0) {
                earth.MomClick();
            } else if (op == 11 && in.byte() == 0) {
                earth.MasClick();
            }
        } catch (const Exception&) {
            // reported to the user; the calculator goes on
        }
        // Also checked after an event that threw Exception, so the line count must match even
        // then.
        check(view.log.size() == linesBefore + sweeps * kLinesPerSweep);
        // The two radio options are never both checked or both unchecked.
        check(view.checked[0] != view.checked[1]);
        if (unparsableInput) {
            for (const Field f : kResults) check(view.texts[int(f)] == resultsBefore[int(f)]);
        }
    }
    return 0;
}
