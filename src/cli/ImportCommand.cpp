// orvelan-cli import PATH
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/Commands.h"
#include "cli/ProgramFolder.h"
#include "cli/UsageError.h"
#include "store/LegacyImport.h"

namespace orvelan::cli {

namespace {

const char* kImportHelp =
    "usage: orvelan-cli import PATH\n"
    "\n"
    "Imports the persons with their birthplaces and events from the personal.dbm of the\n"
    "previous version at PATH (opened read-only) into the personal.dbm of the program folder,\n"
    "as the program's import window does. A place is taken over as the stored place of the\n"
    "same ID when that lies in the same state less than 10 km away, otherwise it is added.\n"
    "Persons and events whose place, state or date cannot be used are skipped. Everything is\n"
    "written in one transaction. Prints a header and one row:\n"
    "  persons_imported persons_skipped events_imported events_skipped places_added\n"
    "A file that is not a usable database of the previous version is refused (exit 2) and\n"
    "nothing changes.\n";

// Maps each refusal reason to a message. Depending on the reason, e.what() holds the path, a table
// name, a column name or the whole text. The line after the switch covers a reason value outside
// the listed cases.
std::string Refusal(const ImportRefused& e) {
    switch (e.reason()) {
    case ImportRefused::Reason::NotADatabase: return std::string(e.what()) + " is not a readable SQLite database";
    case ImportRefused::Reason::LiveFile: return std::string(e.what()) + " is the program's own personal.dbm";
    case ImportRefused::Reason::MissingTable: return "the file has no table " + std::string(e.what());
    case ImportRefused::Reason::MissingColumn: return "the file has no column " + std::string(e.what());
    case ImportRefused::Reason::BadIdColumn: return "column " + std::string(e.what()) + " holds values that are not whole numbers";
    case ImportRefused::Reason::BadTexts: return std::string(e.what());
    }
    return e.what();
}

}  // namespace

// Reads its arguments by hand, not through ArgumentParser. --help alone prints the help; otherwise
// exactly one argument, the path, is needed.
int RunImportCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && args[0] == "--help") {
        out << kImportHelp;
        return 0;
    }
    if (args.size() != 1) throw UsageError("expected one argument, the path of the old personal.dbm");
    // A leading dash is taken as an option and refused, so a path that begins with '-' has to be
    // written as, say, "./-name".
    if (!args[0].empty() && args[0][0] == '-') throw UsageError("unknown option " + args[0]);
    const auto folder = ProgramFolder();
    // Only ImportRefused is caught. It is turned into a UsageError so that a refusal is reported
    // like other usage faults.
    try {
        LegacyImport old(args[0], folder);
        const ImportResult r = old.RunInProgramFolder();
        // Any status other than Done is reported on the error stream with the failing row and its
        // error, and the command exits with 1 without printing any counts.
        if (r.status != ImportResult::Status::Done) {
            err << "orvelan-cli import: nothing imported: writing \"" << r.failedRow << "\" failed: " << r.error << "\n";
            return 1;
        }
        const ImportCounts& c = r.counts;
        out << "persons_imported\tpersons_skipped\tevents_imported\tevents_skipped\tplaces_added\n"
            << c.personsImported << '\t' << c.personsSkipped << '\t' << c.eventsImported << '\t' << c.eventsSkipped
            << '\t' << c.placesAdded << '\n';
        // Exit 1 means the output stream failed while writing the counts.
        return out ? 0 : 1;
    } catch (const ImportRefused& e) {
        throw UsageError(Refusal(e));
    }
}

}  // namespace orvelan::cli
