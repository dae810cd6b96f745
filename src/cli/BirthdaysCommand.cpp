// orvelan-cli birthdays --date YYYY-MM-DD
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/ProgramFolder.h"
#include "engine/TimeBase.h"
#include "store/DatabaseFiles.h"
#include "store/PersonStore.h"

namespace orvelan::cli {

namespace {

// The help text ends with the "options:" heading for the option list that follows it.
const char* kBirthdaysHelp =
    "usage: orvelan-cli birthdays --date YYYY-MM-DD [--format tsv|json]\n"
    "\n"
    "The stored persons born on the month and day of the date, by name, with the age they reach\n"
    "in the date's year (negative before the birth year):\n"
    "  id name age\n"
    "\n"
    "options:\n";

}  // namespace

// Only the month and day of --date select persons. The year serves only to compute their age.
int RunBirthdaysCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    p.AddOption("--date", "YYYY-MM-DD", "the day");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    if (!ParseCommandLine(p, args, out, kBirthdaysHelp)) return 0;
    const std::string format = ReadFormat(p);
    // The date is parsed as a local day and decoded into year, month and day fields.
    const CivilDateTime day = DecodeCivil(ParseLocalDay("--date", p.Required("--date")));
    Database personal = DatabaseFiles::OpenReadOnly(ProgramFolder(), "personal");
    const auto persons = PersonStore(personal).BornOn(day.month, day.day);
    if (format == "json") out << "[";
    else out << "id\tname\tage\n";
    for (std::size_t i = 0; i < persons.size(); ++i) {
        const auto& person = persons[i];
        // The birth month and day equal the date's, so the year difference is the exact age. For
        // example, date 2024 and birth 1990 give 34, while birth 2030 gives -6.
        const int age = day.year - CivilYear(person.datum);
        if (format == "json")
            out << (i ? ",\n " : "\n ") << "{\"id\": " << person.id << ", \"name\": " << JsonString(person.jmeno)
                << ", \"age\": " << age << "}";
        else
            out << person.id << '\t' << person.jmeno << '\t' << age << '\n';
    }
    // An empty list prints "[]". Otherwise the closing bracket goes on its own line after the last
    // element.
    if (format == "json") out << (persons.empty() ? "]\n" : "\n]\n");
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
