// The phrase table (data/program/Fraze.tsv) and the balance texts (data/program/Suma.tsv):
// well-formed, complete where the program walks a numbered list, and covering every phrase
// number the sources ask for. Read straight from the text sources, so a fault is reported
// with its line before any database is built.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/TsvReader.h"

namespace orvelan {
namespace {

namespace fs = std::filesystem;

// Rows and lines are kept parallel: lines[r] is the line of rows[r], which the tests put into
// their failure messages.
struct TsvFile {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;  // fields as written (escapes undone)
    std::vector<int> lines;                       // line number of each row
};

// Undoes the escapes of the data format: \t, \n, \\ (and \N, kept as the marker "\N").
std::string Unescape(const std::string& field) {
    // "\N" is returned whole so the tests can tell a NULL marker from an empty field. Any other
    // backslash takes the next character: t gives a tab, n a line break, anything else (such as a
    // second backslash) itself. A backslash at the very end is copied unchanged.
    if (field == "\\N") return field;
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            const char next = field[++i];
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<std::string> Unescaped(const std::vector<std::string>& fields) {
    std::vector<std::string> out;
    out.reserve(fields.size());
    for (const std::string& field : fields) out.push_back(Unescape(field));
    return out;
}

TsvFile ReadTsv(const fs::path& path) {
    TsvFile file;
    std::ifstream in(path, std::ios::binary);
    // EXPECT rather than ASSERT, so a missing file gives one failure plus an empty result. The
    // callers' checks on the header and rows then report it.
    EXPECT_TRUE(in) << path;
    // Every line as written, so that a CR LF line end or an empty line shows as a fault.
    TsvReader::Options asWritten;
    asWritten.acceptCrLf = false;
    asWritten.skipEmptyLines = false;
    TsvReader reader(in, asWritten);
    file.header = Unescaped(reader.Header());
    while (reader.Next()) {
        file.rows.push_back(Unescaped(reader.Fields()));
        // LineNumber() after Next() is the line of the row just read, taken before the next read
        // moves it.
        file.lines.push_back(reader.LineNumber());
    }
    return file;
}

// Reads the text sources in the source tree, not a copy made by the build.
fs::path DataFile(const char* name) { return fs::path(ORVELAN_SOURCE_DIR) / "data" / "program" / name; }

// Well-formed UTF-8 without control characters (a stray TAB or line break inside a text).
bool IsCleanUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        // Single bytes: the controls 0x00..0x1F and DEL are refused, so a tab or line break inside
        // a text fails.
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) return false;
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // All continuation bytes must lie before the end. For example, a two-byte lead as the last
        // byte gives i + 1 == size and fails.
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Each continuation byte must be 10xxxxxx and adds its low six bits.
            cp = (cp << 6) | (d & 0x3F);
        }
        const std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 80 decodes to 0, below the two-byte minimum 0x80), values
        // past U+10FFFF and the UTF-16 surrogate range.
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Counts code points by counting bytes that are not 10xxxxxx continuations. "Ari" gives 3, and a
// two-byte letter counts once. This holds only for well-formed UTF-8.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// ID -> {CZ, SK, EN}, read once for all tests.
const std::map<int, std::vector<std::string>>& Phrases() {
    // Built once, on the first call. Rows with a wrong field count or a non-numeric ID are left
    // out here and reported by the first test. If an ID repeats, the later row wins.
    static const std::map<int, std::vector<std::string>> phrases = [] {
        std::map<int, std::vector<std::string>> m;
        const TsvFile file = ReadTsv(DataFile("Fraze.tsv"));
        for (const auto& row : file.rows)
            if (row.size() == 4 && std::regex_match(row[0], std::regex("[0-9]+")))
                m[std::stoi(row[0])] = {row[1], row[2], row[3]};
        return m;
    }();
    return phrases;
}

// Language names in field order, indexed c - 1 for fields 1..3 and c for the three texts of a
// phrase.
const char* const kLanguages[] = {"CZ", "SK", "EN"};

TEST(PhraseTable, EveryRowIsOneNumberAndThreeCleanTexts) {
    const TsvFile file = ReadTsv(DataFile("Fraze.tsv"));
    // ASSERT: if the header differs, the column positions the tests rely on are unknown.
    ASSERT_EQ(file.header, (std::vector<std::string>{"ID", "CZ", "SK", "EN"}));
    ASSERT_FALSE(file.rows.empty());
    long previous = 0;
    for (std::size_t r = 0; r < file.rows.size(); ++r) {
        const auto& row = file.rows[r];
        SCOPED_TRACE("Fraze.tsv line " + std::to_string(file.lines[r]));
        ASSERT_EQ(row.size(), 4u);
        // Digits only, with no sign and no leading zero, so stol parses the whole field.
        ASSERT_TRUE(std::regex_match(row[0], std::regex("[1-9][0-9]*"))) << row[0];
        const long id = std::stol(row[0]);
        // Strict ascent catches both out-of-order and repeated IDs; 5 followed by 5 fails.
        EXPECT_GT(id, previous) << "IDs must ascend without repeats";
        previous = id;
        for (int c = 1; c <= 3; ++c) {
            const std::string& text = row[static_cast<std::size_t>(c)];
            EXPECT_FALSE(text.empty()) << kLanguages[c - 1] << " is empty";
            EXPECT_NE(text, "\\N") << kLanguages[c - 1] << " is NULL";
            // The blank and UTF-8 checks need a first and last character, so an empty text
            // (already reported) stops here.
            if (text.empty()) continue;
            EXPECT_FALSE(IsBlank(text.front()) || IsBlank(text.back())) << kLanguages[c - 1] << " [" << text << "]";
            EXPECT_TRUE(IsCleanUtf8(text)) << kLanguages[c - 1] << " [" << text << "]";
        }
    }
}

// Numbered lists that the program walks by offset (names of objects, signs, aspects, ...).
struct NamedList {
    const char* what;
    int first;
    int last;
    bool distinct;  // the names must differ from each other within one language
};

// Ranges are inclusive. With distinct false, names may repeat within a language, but every ID must
// still exist.
const NamedList kLists[] = {
    {"moon phases", 87, 92, true},
    {"quality and element classes", 133, 147, false},
    {"numerology rows and columns", 167, 176, false},
    {"revolutions", 543, 549, true},
    {"degree-symbol systems", 560, 563, true},
    {"Tibetan branches", 704, 715, true},
    {"Tibetan elements", 716, 720, true},
    {"Tibetan pillar and relation captions", 721, 735, true},
    {"stem relations", 741, 750, true},
    {"hidden-stem levels", 751, 755, true},
    {"lots", 756, 827, true},
    {"tattvas", 828, 832, true},
    {"Sun to Pluto, nodes, angles, Black Moon, Vertex pair", 833, 851, true},
    {"sign names", 858, 869, true},
    {"signs as a place (\"in Aries\")", 870, 881, true},
    {"sign names of the sign search", 882, 893, true},
    {"short sign labels", 894, 905, true},
    {"house systems", 906, 921, true},
    {"fixed stars", 922, 986, true},
    {"major aspects", 987, 991, true},
    {"parallel kinds", 992, 995, true},
    {"dignities", 996, 1005, true},
    {"minor aspects", 1086, 1101, true},  // 1086 is the White Moon, kept with them
    {"weekdays", 1107, 1113, true},
    {"numerology square", 1355, 1363, false},
    {"calculator units", 1475, 1478, true},
    {"themes", 1513, 1518, true},
    {"fonts", 1545, 1550, true},
    {"sunrise, sunset, noon", 1602, 1604, true},
    {"biorhythm cycles", 1611, 1618, false},
    {"strength columns", 1674, 1681, true},
};

TEST(PhraseTable, NumberedListsAreCompleteAndTheirNamesDiffer) {
    const auto& phrases = Phrases();
    for (const auto& list : kLists) {
        SCOPED_TRACE(list.what);
        // One set per language. insert().second is false when that name was already seen in the
        // same list and language.
        std::set<std::string> seen[3];
        for (int id = list.first; id <= list.last; ++id) {
            const auto it = phrases.find(id);
            if (it == phrases.end()) {
                ADD_FAILURE() << "phrase " << id << " is missing";
                // Continues, so that every missing ID of the list is reported, not only the first.
                continue;
            }
            if (!list.distinct) continue;
            for (int c = 0; c < 3; ++c)
                EXPECT_TRUE(seen[c].insert(it->second[static_cast<std::size_t>(c)]).second)
                    << kLanguages[c] << " name of " << id << " repeats: " << it->second[static_cast<std::size_t>(c)];
        }
    }
}

TEST(PhraseTable, AspectNamesDifferAcrossBothBlocksAndShortSignLabelsAreShort) {
    const auto& phrases = Phrases();
    std::vector<int> aspects;
    // The major aspects 987..991 and the minor kinds 1087..1101 (1086 left out) make 5 + 15 = 20
    // names that must all differ within each language.
    for (int id = 987; id <= 991; ++id) aspects.push_back(id);
    for (int id = 1087; id <= 1101; ++id) aspects.push_back(id);
    ASSERT_EQ(aspects.size(), 20u);
    for (int c = 0; c < 3; ++c) {
        std::set<std::string> names;
        for (const int id : aspects) {
            ASSERT_TRUE(phrases.count(id)) << id;
            EXPECT_TRUE(names.insert(phrases.at(id)[static_cast<std::size_t>(c)]).second) << kLanguages[c] << " " << id;
        }
        // The short labels stand inside longitudes such as "12 Ari 05": three letters each.
        for (int id = 894; id <= 905; ++id) {
            ASSERT_TRUE(phrases.count(id)) << id;
            // CodePoints rather than size(), so a letter with a diacritic counts as one of the
            // three.
            EXPECT_EQ(CodePoints(phrases.at(id)[static_cast<std::size_t>(c)]), 3u) << kLanguages[c] << " " << id;
        }
    }
}

// Every call Phrase(N) or Phrase(N + offset) with a literal N in the program's sources.
struct Use {
    int id;
    // True when a "+" follows the number, as in Phrase(703 + branch).
    bool offset;
    std::string where;
};

std::vector<Use> PhraseUses() {
    std::vector<Use> uses;
    // Matches the word Phrase, optional blanks, "(", a literal number (group 1) and an optional
    // "+" (group 2). Calls whose argument starts with anything but digits do not match and go
    // unchecked.
    const std::regex call(R"(\bPhrase\s*\(\s*([0-9]+)\s*([+])?)");
    const fs::path src = fs::path(ORVELAN_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension().string();
        // Only .cpp, .h, .hpp and .cc files are scanned; directories and other files are skipped.
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".cc")) continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // Every match on the line counts, so two calls on one line give two uses.
            for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it)
                uses.push_back({std::stoi((*it)[1]), (*it)[2].matched,
                                fs::relative(entry.path(), src).string() + ":" + std::to_string(number)});
        }
    }
    return uses;
}

// Filled only when the row exists and none of its three texts is empty.
bool Filled(const std::map<int, std::vector<std::string>>& phrases, int id) {
    const auto it = phrases.find(id);
    if (it == phrases.end()) return false;
    for (const auto& text : it->second)
        if (text.empty()) return false;
    return true;
}

TEST(PhraseTable, EveryPhraseTheSourcesUseExistsInAllThreeLanguages) {
    // Fails with a plain message first; recursive_directory_iterator would throw filesystem_error
    // on a missing directory.
    ASSERT_TRUE(fs::is_directory(fs::path(ORVELAN_SOURCE_DIR) / "src"));
    const auto& phrases = Phrases();
    for (const auto& use : PhraseUses()) {
        // Phrase(703 + branch) counts from the number before a list, Phrase(894 + sign) from
        // its first entry; the lists themselves are checked whole above.
        const bool ok = Filled(phrases, use.id) || (use.offset && Filled(phrases, use.id + 1));
        EXPECT_TRUE(ok) << use.where << ": phrase " << use.id << (use.offset ? " (+ offset)" : "")
                        << " has no row with three texts in Fraze.tsv";
    }
}

TEST(BalanceTexts, TwentySixSentencesInEachLanguage) {
    const TsvFile file = ReadTsv(DataFile("Suma.tsv"));
    ASSERT_EQ(file.header, (std::vector<std::string>{"ID", "SumaCZ", "SumaSK", "SumaEN"}));
    // The program walks IDs 1..26, so exactly 26 rows are required.
    ASSERT_EQ(file.rows.size(), 26u);
    for (std::size_t r = 0; r < file.rows.size(); ++r) {
        const auto& row = file.rows[r];
        SCOPED_TRACE("Suma.tsv line " + std::to_string(file.lines[r]));
        ASSERT_EQ(row.size(), 4u);
        // Compares text with text, so "01" or a gap in the numbering fails as well as a wrong
        // order.
        EXPECT_EQ(row[0], std::to_string(r + 1)) << "rows are read in ID order 1..26";
        for (std::size_t c = 1; c <= 3; ++c) {
            const std::string& text = row[c];
            ASSERT_FALSE(text.empty()) << kLanguages[c - 1];
            EXPECT_TRUE(IsCleanUtf8(text)) << text;
            // front() and back() are valid here because the ASSERT above stopped any empty text.
            EXPECT_FALSE(IsBlank(text.front()) || IsBlank(text.back())) << text;
            // Joined with a blank by the program, so each is a finished sentence.
            EXPECT_EQ(text.back(), '.') << text;
        }
    }
}

}  // namespace
}  // namespace orvelan
