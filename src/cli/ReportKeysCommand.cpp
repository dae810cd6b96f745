// orvelan-cli report-keys (--jd JD | --date ... --zone HOURS) (--lat DEG --lon DEG | --place ID)
//                         [--house 1..16] [--unknown-time] [--sidereal]
//                         [--objects MASK195] [--aspect-kinds MASK20]
#include <ostream>

#include "cli/ArgumentParser.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/ReportInput.h"

namespace orvelan::cli {

namespace {

// Describes the tab-separated output of RunReportKeysCommand. The header line written there and
// the field order of each row must stay as listed here.
const char* kReportKeysHelp =
    "usage: orvelan-cli report-keys (--jd JD | --date YYYY-MM-DDTHH:MM[:SS] --zone HOURS)\n"
    "                               (--lat DEG --lon DEG | --place ID) [--house 1..16]\n"
    "                               [--unknown-time] [--sidereal] [--objects MASK] [--aspect-kinds MASK]\n"
    "\n"
    "Prints the keys of the interpretation texts that the natal report of the chart looks\n"
    "for, in the order of the report, one per line after a header line:\n"
    "  section typ p1 z1 d1 a p2 z2 d2\n"
    "section: object (an object in its sign and house), aspect (two objects, the lower object\n"
    "code first), cusp (a house cusp in its sign); typ 1 (natal); p1, p2 object codes of the\n"
    "texts (0 = none); z1, z2 signs 1..12; d1, d2 houses 1..12, 13 = house unknown; a the\n"
    "aspect kind 1..20 (0 = none). Object and aspect keys also take texts whose sign or house\n"
    "is 0 (any); a house 13 takes only those. Cusp keys take only equal fields.\n"
    "The objects and aspect kinds default to the stored masks of the natal workspace; an\n"
    "object takes part when it is in the mask and the chart has it. Without the time no\n"
    "houses, angles, Vertex, lots or cusps take part.\n"
    "\n"
    "options:\n";

}  // namespace

// Returns 0 without printing any keys when ParseCommandLine returns false. Otherwise it builds a
// CliEngine whose zodiac follows --sidereal and computes the natal report request. It then writes
// one line per ReportQuery in report order: the section name followed by the nine key fields. The
// result is 0 whatever state the output stream is left in.
int RunReportKeysCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    ArgumentParser p;
    AddReportChartOptions(p);
    if (!ParseCommandLine(p, args, out, kReportKeysHelp)) return 0;
    CliEngine engine(p.Has("--sidereal"));
    const ReportRequest request = ReadReportRequest(p, *engine, err);
    // The column names here must match the order of the fields written in the loop below, as the
    // help text lists them.
    out << "section\ttyp\tp1\tz1\td1\ta\tp2\tz2\td2\n";
    for (const ReportQuery& q : ReportQueries(request)) {
        const InterpretationKey& k = q.key;
        out << KeySectionName(q.section) << '\t' << k.Typ << '\t' << k.Planeta1 << '\t' << k.Znameni1 << '\t' << k.Dum1
            << '\t' << k.Aspekt << '\t' << k.Planeta2 << '\t' << k.Znameni2 << '\t' << k.Dum2 << '\n';
    }
    return 0;
}

}  // namespace orvelan::cli
