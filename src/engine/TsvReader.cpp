/*
 * Reads tab-separated text through one line reader: the constructor takes the first non-comment
 * line as the header, and Next takes each further row into fields_. lineNumber_ counts every
 * physical line read, including comments and skipped empty lines, so it matches the line in the
 * file.
 */
#include "engine/TsvReader.h"

namespace orvelan {

TsvReader::TsvReader(std::istream& in, Options options) : in_(in), options_(options) {
    if (ReadLine(header_)) headerLine_ = lineNumber_;
}

bool TsvReader::Next() { return ReadLine(fields_); }

bool TsvReader::ReadLine(std::vector<std::string>& fields) {
    while (std::getline(in_, line_)) {
        ++lineNumber_;
        // The CR is dropped before the comment and empty tests, so a line holding only CR counts
        // as empty.
        if (options_.acceptCrLf && !line_.empty() && line_.back() == '\r') line_.pop_back();
        if (!line_.empty() && line_[0] == '#') continue;
        if (line_.empty() && options_.skipEmptyLines) continue;
        fields = SplitTsvLine(line_);
        return true;
    }
    return false;
}

std::vector<std::string> SplitTsvLine(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        // A line without TABs is one field. An empty line is one empty field. "a\t" gives "a" and
        // an empty second field.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

std::string UnescapeTsvField(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // A backslash at the very end has no successor and is copied as it stands.
        if (c == '\\' && i + 1 < field.size()) {
            const char next = field[i + 1];
            if (next == 't' || next == 'n' || next == '\\') {
                out += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace orvelan
