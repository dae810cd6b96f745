// The line reader of the data folder's text tables (data/README.md, "Format of a .tsv file").
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/TsvReader.h"

using namespace orvelan;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Everything one pass of a reader yields: the header, the line it stood on, and each data row with
// its line number, so one case can compare them all at once.
struct Read {
    std::vector<std::string> header;
    int headerLine = 0;
    Rows rows;
    // lines[i] is the line number of rows[i]. Lines are counted from 1 over every line of the
    // text, comments and empty lines included.
    std::vector<int> lines;
};

// Header and HeaderLine are read before the first Next call; Fields and LineNumber are taken after
// each Next that returns true.
Read ReadAll(const std::string& text, TsvReader::Options options = TsvReader::Options()) {
    std::istringstream in(text);
    TsvReader reader(in, options);
    Read r;
    r.header = reader.Header();
    r.headerLine = reader.HeaderLine();
    while (reader.Next()) {
        r.rows.push_back(reader.Fields());
        r.lines.push_back(reader.LineNumber());
    }
    return r;
}

}  // namespace

TEST(TsvReader, CommentsHeaderAndRows) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> header;
        int headerLine;
        Rows rows;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"comments before and between rows", "# source\n#\nID\tNazev\n1\tCeres\n# note\n2\tPallas\n", {"ID", "Nazev"}, 3,
         {{"1", "Ceres"}, {"2", "Pallas"}}, {4, 6}},
        {"empty fields and a last line without LF", "a\tb\tc\n\t\t\nx\t\ty", {"a", "b", "c"}, 1,
         {{"", "", ""}, {"x", "", "y"}}, {2, 3}},
        {"CR LF line ends and empty lines", "# s\r\nID\r\n\r\n7\r\n\n8\r\n", {"ID"}, 2, {{"7"}, {"8"}}, {4, 6}},
        {"escapes stay as written", "t\n\\N\ta\\tb\n", {"t"}, 1, {{"\\N", "a\\tb"}}, {2}},
        {"only comments", "# nothing\n", {}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        const Read r = ReadAll(c.text);
        // The case's name follows each failure message, so the failing row of the table can be
        // told apart.
        EXPECT_EQ(r.header, c.header) << c.name;
        EXPECT_EQ(r.headerLine, c.headerLine) << c.name;
        EXPECT_EQ(r.rows, c.rows) << c.name;
        EXPECT_EQ(r.lines, c.lines) << c.name;
    }
}

TEST(TsvReader, EveryLineAsWritten) {
    // A checker of the files sees the CR and the empty line that the format forbids.
    TsvReader::Options asWritten;
    // With both switches off, the CR stays in the last field, and the empty third line comes back
    // as a row of one empty field.
    asWritten.acceptCrLf = false;
    asWritten.skipEmptyLines = false;
    const Read r = ReadAll("# s\nID\tText\r\n\n1\tx\r\n", asWritten);
    EXPECT_EQ(r.header, (std::vector<std::string>{"ID", "Text\r"}));
    EXPECT_EQ(r.rows, (Rows{{""}, {"1", "x\r"}}));
    EXPECT_EQ(r.lines, (std::vector<int>{3, 4}));
}

TEST(TsvReader, Unescape) {
    const struct {
        const char* field;
        const char* text;
    } cases[] = {
        {"a\\tb", "a\tb"},  {"line\\nbreak", "line\nbreak"}, {"back\\\\slash", "back\\slash"},
        {"\\\\N", "\\N"},   {"other \\q stays", "other \\q stays"}, {"trailing \\", "trailing \\"},
    };
    // A backslash followed by t, n or another backslash becomes one character; any other pair, and
    // a trailing lone backslash, stays as written.
    for (const auto& c : cases) EXPECT_EQ(UnescapeTsvField(c.field), c.text) << c.field;
    // Only a field that is exactly backslash N is null: an escaped backslash before N is text, and
    // an empty field is not null.
    EXPECT_TRUE(IsTsvNull("\\N"));
    EXPECT_FALSE(IsTsvNull("\\\\N"));
    EXPECT_FALSE(IsTsvNull(""));
}
