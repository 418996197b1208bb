#pragma once
// Comma-separated text as spreadsheets write it: fields split on commas, a field in double quotes may
// hold commas, line breaks and doubled quotes (""), lines end in LF or CRLF, a UTF-8 byte order mark
// at the start is dropped.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRecord {
    int line = 0;  // 1-based line the record starts on
    std::vector<std::string> fields;
    std::string error;  // empty when the record is well formed
};

// Splits text into records; blank lines give none. A malformed record (a quote inside an unquoted
// field, text after a closing quote, an unclosed quote) carries an error and the reader resumes on
// the next line.
std::vector<CsvRecord> ParseCsv(std::string_view text);

}  // namespace engine
