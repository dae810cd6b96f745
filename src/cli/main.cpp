// orvelan-cli: the command-line front end over the engine and the store.
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/Commands.h"
#include "cli/UsageError.h"

using namespace orvelan::cli;

namespace {

// One row of the dispatch table: the name matched against the first argument, the line shown in
// the help, and the function that gets the remaining arguments and both streams and returns the
// exit status.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(const CommandArgs&, std::ostream&, std::ostream&);
};

// One row per command, in the order of the help.
const Command kCommands[] = {
    {"chart", "positions of every chart object for one moment and place, and its aspects", RunChartCommand},
    {"sun", "sunrise, sunset, day length, noon and twilights of one day at one place", RunSunCommand},
    {"crossing", "the moment a body reaches a given longitude", RunCrossingCommand},
    {"period", "transit aspects to a natal chart over a range of days, with their intervals", RunPeriodCommand},
    {"search", "moments of a return, aspect, house or sign entry, or phase over a range of days", RunSearchCommand},
    {"ephemeris", "positions of chosen bodies, or all values of one, for every day of a period", RunEphemerisCommand},
    {"places", "stored places found by a part of any of their names", RunPlacesCommand},
    {"zone", "the zone offset of a stored place or a point on a date", RunZoneCommand},
    {"numerology", "digit counts, life number, weekday and planetary hour of a birth date", RunNumerologyCommand},
    {"pillars", "the four pillars of a birth moment, or the Chinese new years", RunPillarsCommand},
    {"biorhythm", "the three biorhythm cycles and their marks day by day", RunBiorhythmCommand},
    {"tattvas", "the sixty tattva periods of a day from sunrise", RunTattvasCommand},
    {"import", "persons, places and events from the previous version's personal.dbm", RunImportCommand},
    {"composite", "the composite (midpoint) chart of two persons", RunCompositeCommand},
    {"combined", "the chart of the mean moment and place of two persons", RunCombinedCommand},
    {"oneday", "the sign changes, exact aspects and solar events of one day", RunOneDayCommand},
    {"aspectgraph", "the distance between a moving planet and a natal object over years", RunAspectGraphCommand},
    {"firdaria", "the planetary periods of life from a birth", RunFirdariaCommand},
    {"directions", "the directed moment of an age, or the age of a directed day", RunDirectionsCommand},
    {"datespan", "the time between two moments in years, days, hours and minutes", RunDateSpanCommand},
    {"dateadd", "a moment plus or minus years, days, hours and minutes", RunDateAddCommand},
    {"birthdays", "the stored persons whose birthday falls on a date", RunBirthdaysCommand},
    {"report-keys", "the keys of the interpretation texts a natal report looks for", RunReportKeysCommand},
    {"report", "the natal interpretation report of a chart as text or HTML", RunReportCommand},
};

void PrintHelp(std::ostream& out) {
    out << "usage: orvelan-cli COMMAND [OPTIONS]\n"
           "       orvelan-cli COMMAND --help\n"
           "\n"
           "commands:\n";
    for (const Command& c : kCommands) {
        // Each name is indented two spaces and padded to 14 columns so the summaries line up;
        // resize also cuts, so a name longer than 12 characters would lose its end.
        std::string name = "  " + std::string(c.name);
        name.resize(14, ' ');
        out << name << c.summary << "\n";
    }
    out << "\nBad input ends with one line on stderr and exit status 2.\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Unties the C++ standard streams from C stdio, so they buffer on their own.
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        // Bad input: one line, as for any other.
        std::cerr << "usage: orvelan-cli COMMAND [OPTIONS] (orvelan-cli --help lists the commands)\n";
        return 2;
    }
    const std::string name = argv[1];
    // Help is recognised here only as the first argument; "COMMAND --help" is left to each
    // command's parser.
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(std::cout);
        return 0;
    }
    // Everything after the command name, for the command's own parser.
    const CommandArgs args(argv + 2, argv + argc);
    // Exact-name search through the table; the first match runs, and a name matching no row falls
    // through to the unknown-command line.
    for (const Command& c : kCommands) {
        if (name != c.name) continue;
        try {
            const int rc = c.run(args, std::cout, std::cerr);
            // Output is flushed only on this path; the catch branches write to std::cerr and leave
            // std::cout as it is.
            std::cout.flush();
            return rc;
        } catch (const UsageError& e) {
            std::cerr << "orvelan-cli " << c.name << ": " << OneLine(e.what()) << "\n";
            return 2;
        } catch (const std::exception& e) {
            // Any other exception is a failure of the run rather than of the input: the same
            // prefixed line, but status 1.
            std::cerr << "orvelan-cli " << c.name << ": " << OneLine(e.what()) << "\n";
            return 1;
        }
    }
    // An unknown name counts as bad input, so status 2, with the name passed through OneLine like
    // every other message.
    std::cerr << "orvelan-cli: unknown command \"" << OneLine(name) << "\" (see orvelan-cli --help)\n";
    return 2;
}
