/*
 * Builds the natal report request for the report commands. AddReportChartOptions registers the
 * chart options, and ReadReportRequest reads them back with the "--" prefix, computes the chart
 * into the natal slot of the engine, and packs it with the display masks into a ReportRequest. The
 * masks start from the values stored in the personal database, which is opened read-only.
 * --objects or --aspect-kinds replace them when given, each checked for length and for holding
 * only 1 and 0. ReadReportRequest reads exactly the option names that AddReportChartOptions
 * registers, so the parser must be set up with that call and then parsed first.
 */
#include "cli/ReportInput.h"

#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/ChartInput.h"
#include "cli/ProgramFolder.h"
#include "cli/UsageError.h"
#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "store/DatabaseFiles.h"
#include "store/DisplayMasks.h"

namespace orvelan::cli {

namespace {

// Returns `stored` untouched when the option is absent. Otherwise the given text must be exactly
// `length` characters, all '1' or '0'. For example, with length 20 a text of 20 ones and zeros
// passes, while 19 characters, or a '2' anywhere, throws UsageError.
std::string ReadMask(const ArgumentParser& p, const std::string& option, std::size_t length, const std::string& stored) {
    if (!p.Has(option)) return stored;
    const std::string m = p.Value(option);
    if (m.size() != length || m.find_first_not_of("01") != std::string::npos)
        throw UsageError(option + ": give " + std::to_string(length) + " characters 1 or 0");
    return m;
}

}  // namespace

void AddReportChartOptions(ArgumentParser& p) {
    p.AddOption("--jd", "JD", "Julian day in Universal Time");
    p.AddOption("--date", "YYYY-MM-DDTHH:MM[:SS]", "local civil date and time (with --zone)");
    p.AddOption("--zone", "HOURS", "zone offset, hours east of Greenwich (summer time included)");
    p.AddOption("--lat", "DEG", "latitude, degrees, north positive");
    p.AddOption("--lon", "DEG", "longitude, degrees, east positive");
    p.AddOption("--place", "ID", "a stored place (Mista.ID) instead of --lat/--lon; its zone at --date is used");
    p.AddOption("--house", "1..16", "house system (default 1, Placidus)");
    p.AddSwitch("--unknown-time", "the time of day is not known: no houses, angles, lots or cusps");
    p.AddSwitch("--sidereal", "sidereal zodiac instead of the tropical one");
    p.AddOption("--objects", "MASK", "the objects taking part (195 characters 1/0; default: the stored natal mask)");
    p.AddOption("--aspect-kinds", "MASK", "the aspect kinds taking part (20 characters 1/0; default: the stored natal mask)");
}

ReportRequest ReadReportRequest(const ArgumentParser& p, EngineState& engine, std::ostream& err) {
    Clovek in = ReadInput(p, "--");
    ApplyPolarRule(in, err);
    std::string objects = DisplayMasks::DefaultObjectMask(), aspects = DisplayMasks::kDefaultAspectMask;
    {
        // The database lives only inside this block, so it goes out of scope as soon as the stored
        // masks are copied and before the chart is computed.
        Database personal = DatabaseFiles::OpenReadOnly(ProgramFolder(), "personal");
        const auto masks = DisplayMasks(personal).Read();
        // Object masks come first in the stored rows, indexed by slot; the aspect masks follow
        // after all kObjectRows object rows, so the natal aspect mask is at kObjectRows +
        // slot::Nat.
        objects = masks[slot::Nat];
        aspects = masks[DisplayMasks::kObjectRows + slot::Nat];
    }
    objects = ReadMask(p, "--objects", DisplayMasks::kObjectMaskLength, objects);
    aspects = ReadMask(p, "--aspect-kinds", DisplayMasks::kAspectMaskLength, aspects);

    // The natal slot is overwritten, replacing whatever chart the engine held there. ComputeChart
    // must run before PlacedFromDisplayMask, which picks the placed objects from the freshly
    // computed positions.
    engine.input[slot::Nat] = in;
    ComputeChart(engine, slot::Nat);
    WorkspaceView view;
    view.placed = PlacedFromDisplayMask(engine, slot::Nat, objects);
    view.aspectMask = aspects;
    // Houses are shown only when the time of birth is known, matching the --unknown-time help that
    // rules out houses, angles, lots and cusps.
    view.housesShown = !in.CasNeznamy;
    return MakeReportRequest(engine, slot::Nat, view, view, false, false, ReportSectionsFor(*engine.settings, slot::Nat),
                             *engine.phrases);
}

}  // namespace orvelan::cli
