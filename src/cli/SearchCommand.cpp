// orvelan-cli search: the moments within a range of days at which a moving body reaches a
// relation to a natal chart: an aspect, a return, a house or a sign, or the natal phase.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/NatalOptions.h"
#include "cli/UsageError.h"
#include "engine/AspectKinds.h"
#include "engine/Chart.h"
#include "engine/ConstellationSearch.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

// Registers the natal options through AddNatalOptions under --house-system, which leaves --house
// free for the searched house. Which of --body, --natal-object, --aspect, --house, --sign and
// --revolution apply depends on --mode. That choice is checked in RunSearchCommand, not by the
// parser.
ArgumentParser SearchOptions() {
    ArgumentParser p;
    AddNatalOptions(p, "--house-system");
    p.AddOption("--mode", "return|aspect|house|sign|phase", "what is searched");
    p.AddOption("--body", "1..40", "the moving body (aspect, house, sign)");
    p.AddOption("--natal-object", "1..183", "aspect: the natal object");
    p.AddOption("--aspect", "1..20", "aspect: the aspect kind");
    p.AddOption("--house", "1..12", "house: the natal house");
    p.AddOption("--sign", "1..12", "sign: the sign");
    p.AddOption("--revolution", "0..6",
                "return: 0 solar return, 1 Sun opposite, 2 Sun square, 3 lunar return, 4 Moon opposite, "
                "5 Moon square, 6 the natal phase");
    p.AddSwitch("--fertility", "phase: add the Moon's sign parity (odd/even) of each return");
    return p;
}

const char* kSearchHelp =
    "usage: orvelan-cli search (--jd JD | --date YYYY-MM-DDTHH:MM) --zone HOURS --lat DEG --lon DEG\n"
    "                          [--house-system 1..16] [--unknown-time] [--sidereal]\n"
    "                          --mode return|aspect|house|sign|phase --from YYYY-MM-DD --to YYYY-MM-DD\n"
    "                          [--body N] [--natal-object N --aspect K | --house k | --sign k |\n"
    "                           --revolution 0..6] [--fertility] [--format tsv|json]\n"
    "\n"
    "Steps day by day from local midnight (--zone) of the first day to local midnight after\n"
    "the last and prints the moments found, to the minute:\n"
    "  jd local                  (aspect, return, phase; phase with --fertility adds parity)\n"
    "  start_jd end_jd           (house, sign: one row per stay; \"already\" when inside on the\n"
    "                             first day, \"still\" when inside on the last, \"none\" when the\n"
    "                             moment was not found)\n"
    "jd is the Julian day (UT); local the date and time in --zone. The natal house system is\n"
    "--house-system; a house search needs the natal time of day.\n"
    "\n"
    "options:\n";

struct Revolution {
    int body, kind;
};
const Revolution kRevolutions[] = {{obj::Sun, 1}, {obj::Sun, 5}, {obj::Sun, 3},
                                   {obj::Moon, 1}, {obj::Moon, 5}, {obj::Moon, 3}};

// Reads a required integer option and rejects values outside first..last inclusive, quoting the
// raw text. For example, --house 13 against 1..12 gives "--house: 13 is not within 1..12".
int ReadInRange(const ArgumentParser& p, const std::string& option, int first, int last) {
    const int v = ParseInt(option, p.Required(option));
    if (v < first || v > last)
        throw UsageError(option + ": " + p.Value(option) + " is not within " + std::to_string(first) + ".." +
                         std::to_string(last));
    return v;
}

// Formats one end of a stay. A set flag wins and yields `word`; otherwise a finite jd is written
// with Decimal, and a non-finite one, meaning the moment was not found, becomes "none".
std::string Moment(double jd, bool flag, const char* word) {
    return flag ? word : std::isfinite(jd) ? Decimal(jd) : "none";
}

}  // namespace

// Validates --mode and the options that belong to it before any engine is built, so usage errors
// come before any computation. It then computes the natal chart and runs either a stay search
// (house, sign) or a moment search (aspect, return, phase), writing TSV or JSON. Returns 1 when
// the output stream has failed.
int RunSearchCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    // The natal chart's house system comes as --house-system here (--house is the searched house).
    ArgumentParser p = SearchOptions();
    if (!ParseCommandLine(p, args, out, kSearchHelp)) return 0;
    const std::string format = ReadFormat(p);
    const std::string mode = p.Required("--mode");
    if (mode != "return" && mode != "aspect" && mode != "house" && mode != "sign" && mode != "phase")
        throw UsageError("--mode: \"" + mode + "\" is not return, aspect, house, sign or phase");
    const Clovek natal = ReadNatalInput(p, "--house-system");
    const DaySpan span = ReadDaySpan(p);
    // The civil years of the first and last day are passed to CheckBodyYears to make sure the
    // chosen bodies are covered for the whole range.
    const int firstYear = CivilYear(span.from), lastYear = CivilYear(span.to);

    // Zero marks an option as unused. Revolution stays -1 for the aspect, house and sign modes,
    // which is what makes --fertility fail there; the nonzero one of house or sign later selects
    // the stay search.
    int body = 0, natalObject = 0, kind = 0, house = 0, sign = 0, revolution = -1;
    if (mode == "return") {
        revolution = ReadInRange(p, "--revolution", 0, 6);
        // For 0..5 the same body moves and is the natal target, so the search aims at its own
        // natal longitude. Revolution 6 leaves body at 0 and takes the phase search below, exactly
        // as --mode phase does.
        if (revolution < 6) {
            body = natalObject = kRevolutions[revolution].body;
            kind = kRevolutions[revolution].kind;
        }
    } else if (mode == "phase") {
        revolution = 6;
    } else {
        body = ReadInRange(p, "--body", obj::Sun, obj::WhiteMoon);
        CheckBodyYears("--body", {body}, firstYear, lastYear);
        if (mode == "aspect") {
            natalObject = ReadInRange(p, "--natal-object", 1, obj::LastLot);
            CheckBodyYears("--natal-object", {natalObject}, firstYear, lastYear);
            kind = ReadInRange(p, "--aspect", 1, kAspectKindCount);
        } else if (mode == "house") {
            house = ReadInRange(p, "--house", 1, 12);
            // This check follows the range check, so an out-of-range house number is reported
            // before a missing birth time.
            if (natal.CasNeznamy) throw UsageError("--house: the natal time of day is not known, so there are no houses");
        } else {
            sign = ReadInRange(p, "--sign", 1, 12);
        }
    }
    if (p.Has("--fertility") && revolution != 6) throw UsageError("--fertility goes with the phase search only");

    CliEngine engine(p.Has("--sidereal"));
    // A minor body's offset from FirstMinorBody must index an element set actually loaded. For
    // example, with 3 entries loaded, FirstMinorBody+2 passes and FirstMinorBody+3 is rejected.
    if (IsMinorBody(body) && static_cast<int>(engine->minorBodies.size()) < body - obj::FirstMinorBody + 1)
        throw UsageError("--body: minor body " + std::to_string(body) + " has no elements in the database");
    engine->input[slot::Nat] = natal;
    ComputeChart(*engine, slot::Nat);
    const PositionSet& pl = engine->chart[slot::Nat].pl;
    DayRange range;
    // The search starts at local midnight of the first day in the natal zone and runs for
    // span.days days.
    range.jd0 = JulianDayFromCivil(span.from, natal.Zona);
    range.days = span.days;

    const bool json = format == "json";
    if (house || sign) {
        double lower, upper;
        // A house runs from its own cusp to the next one; house % 12 wraps house 12 back to the
        // first cusp. For example, house 12 uses FirstCusp+11 as its lower bound and FirstCusp+0
        // as its upper bound.
        if (house) {
            lower = pl[obj::FirstCusp + house - 1].delka;
            upper = pl[obj::FirstCusp + house % 12].delka;
        } else {
            // Signs are fixed 30-degree bands; for example, sign 3 covers longitudes 60 up to 90.
            lower = 30.0 * (sign - 1);
            upper = 30.0 * sign;
        }
        const std::vector<Stay> stays = SearchStays(*engine, body, lower, upper, range);
        if (json) {
            out << "[";
            for (size_t i = 0; i < stays.size(); ++i) {
                const std::string a = Moment(stays[i].start, stays[i].already, "already");
                const std::string b = Moment(stays[i].end, stays[i].still, "still");
                // The words "already", "still" and "none" begin with a letter at or above 'a' and
                // are quoted as JSON strings. Numeric text begins below 'a', so it is written
                // bare.
                out << (i ? ",\n " : "\n ") << "{\"start_jd\": " << (a[0] >= 'a' ? JsonString(a) : a)
                    << ", \"end_jd\": " << (b[0] >= 'a' ? JsonString(b) : b) << "}";
            }
            // An empty list prints "[]"; otherwise the closing bracket goes on its own line after
            // the last element.
            out << (stays.empty() ? "]\n" : "\n]\n");
        } else {
            out << "start_jd\tend_jd\n";
            for (const Stay& s : stays)
                out << Moment(s.start, s.already, "already") << '\t' << Moment(s.end, s.still, "still") << '\n';
        }
        return out ? 0 : 1;
    }

    std::vector<double> moments;
    std::vector<int> parity;
    if (revolution == 6) {
        // Finds the moments when the Moon's phase angle (FazeStupne) returns to its natal value.
        // For each one it keeps the Moon sign's parity, 1 for odd and 0 for even.
        for (const PhaseReturn& r : SearchPhaseReturns(*engine, pl[obj::Moon].FazeStupne, range)) {
            moments.push_back(r.jd);
            parity.push_back(r.moonSign % 2);
        }
    } else {
        const double L = pl[natalObject].delka;
        // A natal object with no position in this chart, such as one needing the unknown birth
        // time, has nothing to aim at.
        if (!IsSet(L)) throw UsageError("--natal-object: the natal chart has no object " + std::to_string(natalObject));
        const int angle = AspectKind(kind).Uhel;
        // The targets are the natal longitude plus and minus the aspect angle, taken modulo 360;
        // kinds 1 and 5 need only the plus target. For example, with L 350 and an angle of 90, the
        // targets are 80 and 260.
        std::vector<double> targets{Normalize360(L + angle)};
        if (kind != 1 && kind != 5) targets.push_back(Normalize360(L - angle));
        moments = SearchLongitudeMoments(*engine, body, targets, range);
    }
    // --fertility was accepted only for revolution 6, the one branch that fills parity. So
    // whenever parity is read below, it holds one entry per moment.
    const bool fertility = p.Has("--fertility");
    if (json) {
        out << "[";
        for (size_t i = 0; i < moments.size(); ++i) {
            out << (i ? ",\n " : "\n ") << "{\"jd\": " << Decimal(moments[i])
                << ", \"local\": " << JsonString(LocalText(moments[i], natal.Zona));
            if (fertility) out << ", \"moon_sign\": " << JsonString(parity[i] ? "odd" : "even");
            out << "}";
        }
        out << (moments.empty() ? "]\n" : "\n]\n");
    } else {
        out << "jd\tlocal" << (fertility ? "\tmoon_sign" : "") << "\n";
        for (size_t i = 0; i < moments.size(); ++i) {
            out << Decimal(moments[i]) << '\t' << LocalText(moments[i], natal.Zona);
            if (fertility) out << '\t' << (parity[i] ? "odd" : "even");
            out << '\n';
        }
    }
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
