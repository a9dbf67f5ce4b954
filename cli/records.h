#pragma once

// Records of named values as CSV and JSON. Numbers are written with the
// shortest digits that read back to the same double, always with ".", so a
// script gets exactly the doubles the calculator stored.

#include <span>
#include <string>
#include <string_view>

namespace earth::cli {

// Appends the shortest text that reads back as `value` (std::to_chars).
// Infinities and NaN, which no stored value can be, are refused by assertion.
//   0.1 -> "0.1"   21200 -> "21200"   1.63457e27 -> "1.63457e+27"   -0.0 -> "-0"
void appendNumber(std::string& out, double value);

// One named value of a record: a number, or a flag written true or false.
struct Value {
    std::string_view name;
    double number = 0;
    bool isFlag = false;
    bool flag = false;

    static constexpr Value of(std::string_view name, double number) { return {name, number}; }
    static constexpr Value ofFlag(std::string_view name, bool on) { return {name, 0, true, on}; }
};
using Record = std::span<const Value>;

// "a,b\n" and "1,true\n".
void appendCsvHeader(std::string& out, Record record);
void appendCsvRow(std::string& out, Record record);

// {"a": 1, "b": true} on one line, without a line end.
void appendJsonInline(std::string& out, Record record);
// The members one a line, each indented by `indent` blanks, separated by ",\n",
// without braces and without a final line end.
void appendJsonMembers(std::string& out, Record record, int indent);
// A whole JSON object, one member a line, with a final line end.
void appendJsonObject(std::string& out, Record record);

}  // namespace earth::cli
