// orvelan-cli places --search TEXT [--limit N]
#include <cstdio>
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/Commands.h"
#include "cli/ProgramFolder.h"
#include "cli/UsageError.h"
#include "store/Atlas.h"
#include "store/DatabaseFiles.h"
#include "store/PlaceSearch.h"

namespace orvelan::cli {

namespace {

// The default and the upper bound for --limit; values outside 1..kMaxLimit are refused.
constexpr int kDefaultLimit = 20;
constexpr int kMaxLimit = 10000;

const char* kPlacesHelp =
    "usage: orvelan-cli places --search TEXT [--limit N]\n"
    "\n"
    "Lists the stored places (table Mista of personal.dbm) with a name containing TEXT in\n"
    "Czech, Slovak or English, or in another language the atlas knows (\"Wien\" finds the\n"
    "place stored as \"Vídeň\"), without regard to case and accents; names beginning with\n"
    "TEXT first, then the largest town first. One row per place:\n"
    "  id name_cz name_sk name_en latitude longitude state_id state tz\n"
    "Degrees are decimals, north and east positive; state is the state's English name and tz\n"
    "its IANA zone (empty for a state entered by the user).\n"
    "\n"
    "options:\n";

// Formats degrees with five decimals, for example 50.0875 becomes "50.08750".
std::string Degrees(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.5f", v);
    return buf;
}

// Replaces tabs, line feeds and carriage returns with spaces, so a stored name cannot break the
// one-row-per-line, tab-separated output.
std::string Field(const std::string& s) {
    std::string out;
    for (char c : s) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    return out;
}

}  // namespace

// Uses p.Parse directly and handles --help itself by printing the help text followed by the
// parser's option list. It then checks --search and --limit, opens both databases and writes one
// row per search hit.
int RunPlacesCommand(const CommandArgs& args, std::ostream& out, std::ostream& /*err*/) {
    ArgumentParser p;
    p.AddOption("--search", "TEXT", "a part of the place's name");
    p.AddOption("--limit", "N", "at most N places (default 20)");
    p.Parse(args);
    if (p.Has("--help")) {
        out << kPlacesHelp << p.OptionsHelp();
        return 0;
    }
    const std::string text = p.Required("--search");
    // A text made only of spaces or tabs is refused, and so is an empty one, since
    // find_first_not_of on an empty string returns npos.
    if (text.find_first_not_of(" \t") == std::string::npos) throw UsageError("--search: the text is empty");
    // The error message reads p.Value("--limit") only after --limit was given, because the default
    // of 20 always passes the range check.
    const int limit = p.Has("--limit") ? ParseInt("--limit", p.Value("--limit")) : kDefaultLimit;
    if (limit < 1 || limit > kMaxLimit)
        throw UsageError("--limit: " + p.Value("--limit") + " is not a number 1.." + std::to_string(kMaxLimit));

    const auto folder = ProgramFolder();
    Database personal = DatabaseFiles::OpenReadOnly(folder, "personal");
    Database program = DatabaseFiles::OpenReadOnly(folder, "program");
    // The atlas, built from the program database, lets PlaceSearch match names in other languages
    // against the places stored in the personal database.
    Atlas atlas(program);
    out << "id\tname_cz\tname_sk\tname_en\tlatitude\tlongitude\tstate_id\tstate\ttz\n";
    for (const PlaceHit& h : PlaceSearch(personal, atlas).Find(text, limit)) {
        out << h.id << '\t' << Field(h.nazevCZ) << '\t' << Field(h.nazevSK) << '\t' << Field(h.nazevEN) << '\t'
            << Degrees(h.sirka) << '\t' << Degrees(h.delka) << '\t' << h.stat << '\t' << Field(h.statEN) << '\t'
            << h.tz << '\n';
    }
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
