/*
 * Writes records of named values as CSV lines and JSON objects into a string. Every writer walks
 * the record in order and puts each value through appendValue, which writes a flag as true or
 * false and a number through appendNumber. Separators go only before the second and later members,
 * so no output ends in a stray comma.
 */
#include "cli/records.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace earth::cli {

namespace {

void appendValue(std::string& out, const Value& value) {
    if (value.isFlag)
        out += value.flag ? "true" : "false";
    else
        appendNumber(out, value.number);
}

void appendJsonName(std::string& out, const Value& value) {
    // Names are plain ASCII words: nothing to escape.
    out += '"';
    out += value.name;
    out += "\": ";
}

}  // namespace

void appendNumber(std::string& out, double value) {
    assert(std::isfinite(value));
    char digits[32];  // the longest shortest double is 24 characters
    // With no format argument, to_chars gives the shortest text that reads back as the same
    // double, with '.' whatever the locale.
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    assert(error == std::errc());
    out.append(digits, end);
}

void appendCsvHeader(std::string& out, Record record) {
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i) out += ',';
        out += record[i].name;
    }
    out += '\n';
}

void appendCsvRow(std::string& out, Record record) {
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i) out += ',';
        appendValue(out, record[i]);
    }
    out += '\n';
}

void appendJsonInline(std::string& out, Record record) {
    out += '{';
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i) out += ", ";
        appendJsonName(out, record[i]);
        appendValue(out, record[i]);
    }
    out += '}';
}

void appendJsonMembers(std::string& out, Record record, int indent) {
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i) out += ",\n";
        out.append(std::size_t(indent), ' ');
        appendJsonName(out, record[i]);
        appendValue(out, record[i]);
    }
}

void appendJsonObject(std::string& out, Record record) {
    out += "{\n";
    // The whole object is appendJsonMembers at an indent of two, wrapped in braces and ended with
    // a line end.
    appendJsonMembers(out, record, 2);
    out += "\n}\n";
}

}  // namespace earth::cli
