// The text tables of the data folder line by line: UTF-8, lines beginning with '#' are
// comments, the first other line names the columns and every further line is one row of
// fields separated by single TABs. Readers of the program's own tables also accept CR LF
// line ends and skip empty lines; a checker of the files can take every line as written.
// Fields are handed over as written; UnescapeTsvField undoes the escapes of the format.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace orvelan {

class TsvReader {
public:
    struct Options {
        bool acceptCrLf = true;      // a CR before the LF is dropped (else it ends the last field)
        bool skipEmptyLines = true;  // else an empty line is a row of one empty field
    };

    // Reads up to and including the header line.
    explicit TsvReader(std::istream& in) : TsvReader(in, Options()) {}
    TsvReader(std::istream& in, Options options);

    // The column names; empty when the text holds no header.
    const std::vector<std::string>& Header() const { return header_; }
    int HeaderLine() const { return headerLine_; }

    // Reads the next row; false at the end of the text.
    bool Next();
    const std::vector<std::string>& Fields() const { return fields_; }
    // The line number (from 1) of the row read last.
    int LineNumber() const { return lineNumber_; }

private:
    bool ReadLine(std::vector<std::string>& fields);

    std::istream& in_;
    Options options_;
    std::string line_;
    std::vector<std::string> header_;
    std::vector<std::string> fields_;
    int headerLine_ = 0;
    int lineNumber_ = 0;
};

// The field split at TABs.
std::vector<std::string> SplitTsvLine(const std::string& line);
// Undoes \t, \n and \\; any other backslash stays as written.
std::string UnescapeTsvField(const std::string& field);
// A field of "\N" is NULL.
inline bool IsTsvNull(const std::string& field) { return field == "\\N"; }

}  // namespace orvelan
