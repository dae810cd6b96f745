// orvelan-cli datespan --from T --to T
// orvelan-cli dateadd --start T [--subtract] [--years Y] [--days D] [--hours H] [--minutes M]
#include <cstdio>
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/ToolInput.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/UsageError.h"
#include "engine/DateCalculator.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

// ParseCommandLine appends the option list after each of these help texts.
const char* kDateSpanHelp =
    "usage: orvelan-cli datespan --from YYYY-MM-DDTHH:MM --to YYYY-MM-DDTHH:MM [--format tsv|json]\n"
    "\n"
    "The time from one civil moment to another (negative when --to comes first), both cut to\n"
    "whole minutes, counted on the calendar's clock times (the Gregorian calendar throughout,\n"
    "no zones). One row:\n"
    "  years days hours minutes\n"
    "years of 365.2421875 days; years, days and hours with 7 decimals.\n"
    "\n"
    "options:\n";

const char* kDateAddHelp =
    "usage: orvelan-cli dateadd --start YYYY-MM-DDTHH:MM [--subtract] [--years Y] [--days D]\n"
    "                           [--hours H] [--minutes M] [--format tsv|json]\n"
    "\n"
    "The start (cut to the whole minute) plus, or with --subtract minus, the amounts: years of\n"
    "365.2421875 days, days, hours and minutes (whole numbers, default 0; at most 9999 years,\n"
    "3700000 days, 88000000 hours, 2000000000 minutes either way). One row:\n"
    "  result weekday\n"
    "result YYYY-MM-DDTHH:MM:SS, weekday in English; the result must lie in the years 1..9999.\n"
    "\n"
    "options:\n";

// This is read as kWeekdays[DayOfWeek(...)], so the value 0 prints Sunday and 6 prints Saturday.
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Seven decimals for the span columns: 1.5 prints as "1.5000000".
std::string Fixed7(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7f", v);
    return buf;
}

// An absent option counts as 0. stoll stops at the first character that is not part of the number,
// so `used` is compared with the length. "12x" reads 12 with used 2 of 3 and is refused. An empty
// text, "x", or a value beyond long long makes stoll throw; used stays 0 and the text is refused
// the same way.
long long ReadAmount(const ArgumentParser& p, const std::string& option, long long limit) {
    if (!p.Has(option)) return 0;
    const std::string text = p.Value(option);
    std::size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) throw UsageError(option + ": \"" + text + "\" is not a whole number");
    // The bounds are symmetric: with limit 9999, every value in -9999..9999 passes.
    if (v > limit || v < -limit) throw UsageError(option + ": " + text + " is beyond " + std::to_string(limit));
    return v;
}

}  // namespace

int RunDateSpanCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    p.AddOption("--from", "YYYY-MM-DDTHH:MM", "the first moment");
    p.AddOption("--to", "YYYY-MM-DDTHH:MM", "the second moment");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    if (!ParseCommandLine(p, args, out, kDateSpanHelp)) return 0;
    // The format is read before the moments, so a wrong --format is reported first.
    const std::string format = ReadFormat(p);
    const double from = ParseLocalDateTime("--from", p.Required("--from"));
    const double to = ParseLocalDateTime("--to", p.Required("--to"));
    // The arguments go in the order (to, from). A --to earlier than --from therefore gives a
    // negative span in every column.
    const DateSpan s = DateDifference(to, from);
    if (format == "json")
        out << "{\"years\": " << Fixed7(s.years) << ", \"days\": " << Fixed7(s.days) << ", \"hours\": " << Fixed7(s.hours)
            << ", \"minutes\": " << s.minutes << "}\n";
    else
        out << "years\tdays\thours\tminutes\n"
            << Fixed7(s.years) << '\t' << Fixed7(s.days) << '\t' << Fixed7(s.hours) << '\t' << s.minutes << '\n';
    return out ? 0 : 1;
}

int RunDateAddCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    p.AddOption("--start", "YYYY-MM-DDTHH:MM", "the moment to start from");
    p.AddSwitch("--subtract", "subtract the amounts");
    p.AddOption("--years", "Y", "years of 365.2421875 days");
    p.AddOption("--days", "D", "days");
    p.AddOption("--hours", "H", "hours");
    p.AddOption("--minutes", "M", "minutes");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    if (!ParseCommandLine(p, args, out, kDateAddHelp)) return 0;
    const std::string format = ReadFormat(p);
    const double start = ParseLocalDateTime("--start", p.Required("--start"));
    DateShift shift;
    // Each amount has its own kMaxShift limit and defaults to 0. The --subtract switch is passed
    // once and applies to all four amounts together.
    shift.years = ReadAmount(p, "--years", kMaxShiftYears);
    shift.days = ReadAmount(p, "--days", kMaxShiftDays);
    shift.hours = ReadAmount(p, "--hours", kMaxShiftHours);
    shift.minutes = ReadAmount(p, "--minutes", kMaxShiftMinutes);
    const auto result = AddToDate(start, shift, p.Has("--subtract"));
    // An empty result from AddToDate is reported as an input error, which exits with status 2.
    if (!result) throw UsageError("the result lies outside the years 1..9999");
    const CivilDateTime t = DecodeCivil(*result);
    char buf[40];
    // The 40-byte buffer holds the 19 characters of YYYY-MM-DDTHH:MM:SS with room to spare.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    const char* weekday = kWeekdays[DayOfWeek(*result)];
    // JSON wraps both values with JsonString, while TSV writes them as they are under a header
    // row.
    if (format == "json")
        out << "{\"result\": " << JsonString(buf) << ", \"weekday\": " << JsonString(weekday) << "}\n";
    else
        out << "result\tweekday\n" << buf << '\t' << weekday << '\n';
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
