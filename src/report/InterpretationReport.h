// The astrological interpretation report (kinds 1 natal-type, 2 partner, 3 transit) and the
// Celtic tree report (kind 5), written into a ReportSink. The report reads only its request
// (filled once from the workspaces by MakeReportRequest) and the texts held in memory
// (store/ReportTexts.h); it never touches the engine's slots or a database.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ChartData.h"
#include "engine/ChartTables.h"
#include "engine/Format.h"
#include "store/ReportTexts.h"

namespace orvelan {

class PhraseSource;
class SettingsSource;
class ReportSink;
struct EngineState;

// The ten section flags of the report, in the order of the section dialog.
namespace section {
constexpr int Positions = 0, Aspects = 1, Characteristics = 2, Interpretations = 3, Symbols = 4,
              Symbols1 = 5, Symbols2 = 6, Symbols3 = 7, Picture = 8, Celtic = 9;
constexpr int Count = 10;
}  // namespace section
using ReportSections = std::array<bool, section::Count>;

// One chart object as the report sees it.
struct ReportObject {
    bool placed = false;   // given a place on the last drawing of the workspace's wheel
    double delka = kUnset;  // ecliptic longitude
    int znameni = 0;       // sign 1..12
    int Dum = 0;           // house 1..12 in the chart's own houses, 0 = none
    int DumNat = 0;        // house among the natal cusps (partner and transit charts)
};

// One workspace's chart.
struct ReportChart {
    int workspace = slot::Nat;  // 0..4
    Clovek person;              // name, moment, zone, place, house system, time unknown
    bool housesShown = true;    // the workspace shows houses (the time being known)
    std::array<ReportObject, obj::Count + 1> objects{};  // index 1..195
    // The workspace's aspect grid: kind and deviation per pair. For the partner and transit
    // workspaces rows are natal objects and columns the workspace's objects.
    AspectGrid aspects;
    std::string aspectMask = kDefaultAspectMask;  // 20 characters "1"/"0"
    std::string characteristics;                  // the balance summary of the chart

    bool TimeKnown() const { return !person.CasNeznamy; }
    // Houses take part: shown and the time known.
    bool HousesUsed() const { return housesShown && !person.CasNeznamy; }
};

struct ReportRequest {
    int kind = 1;               // 1 (workspaces 0..2), 2 (workspace 3), 3 (workspace 4)
    int workspace = slot::Nat;  // 0..4
    bool compositeMode = false;  // workspace 1 holds the composite chart
    bool combinedMode = false;   // workspace 2 holds the combined chart
    ReportSections sections{};
    ReportChart chart;  // the workspace's chart
    ReportChart natal;  // workspace 2's chart: the inner chart of kinds 2 and 3
    std::array<std::string, obj::Count + 1> names;  // object names in the interface language
};

// Where the report reads its texts, phrases and formats. Pointers may be null where the
// report has no use for them (no symbols section, no Celtic section).
struct ReportSources {
    const PhraseSource* phrases = nullptr;    // required
    const SettingsSource* settings = nullptr;  // required: number and longitude formats
    const InterpretationTexts* texts = nullptr;  // the current set
    const DegreeSymbols* symbols = nullptr;
    const CelticTrees* trees = nullptr;
    // Dates of the headers: the windows pass the locale's short formats.
    DateTimeFormat dateFormat;
};

// Called now and then with the steps done of a total; returning false stops the report.
using ReportProgress = std::function<bool(int done, int total)>;

struct ReportOutcome {
    bool cancelled = false;
    int missingTexts = 0;             // queries that found no text (each got a line)
    std::vector<int> noticePhrases;   // notices for a message dialog (1265: no tree text)
};

// Kinds 1..3: the sections of `request` in the report's order.
ReportOutcome BuildInterpretationReport(const ReportRequest& request, const ReportSources& sources, ReportSink& sink,
                                        const ReportProgress& progress = {});
// Kind 5: the Celtic tree report of a person. With no tree text only the notice 1265 is
// returned and nothing is written.
ReportOutcome BuildCelticReport(const Clovek& person, const ReportSources& sources, ReportSink& sink);

// The text queries of the interpretation section, in the order the report runs them.
enum class KeySection { Object, Aspect, Cusp, House, Cross };
const char* KeySectionName(KeySection s);  // "object", "aspect", "cusp", "house", "cross"
struct ReportQuery {
    KeySection section = KeySection::Object;
    InterpretationKey key;
    KeyMatch match = KeyMatch::Loose;
    int object1 = 0;  // catalogue numbers behind the key (0 = none), for the notice line
    int object2 = 0;
};
std::vector<ReportQuery> ReportQueries(const ReportRequest& request);

// Filling a request from the engine, the same for the windows and the command line.
// What a workspace shows beyond its slot: which objects its wheel placed, its aspect mask
// and whether it shows houses.
struct WorkspaceView {
    std::array<bool, obj::Count + 1> placed{};
    std::string aspectMask = kDefaultAspectMask;
    bool housesShown = true;
};
// The placed flags of a tool without a wheel: every object on in the 195-character display
// mask whose longitude is set.
std::array<bool, obj::Count + 1> PlacedFromDisplayMask(const EngineState& engine, int slot, const std::string& mask);
// The chart of a slot seen through `view`.
ReportChart ReportChartFrom(const EngineState& engine, int slot, const WorkspaceView& view);
// Report kind of a workspace: 1 for 0..2, 2 for 3, 3 for 4.
int ReportKindOf(int workspace);
// Section flags from the settings "Vyklad0".."Vyklad9" (default on) as the section dialog
// enables them for `workspace`: 2 and 9 only for workspaces 0 and 2, 4..7 not for 3 and 4;
// item 4 stands for "at least one of 5..7".
ReportSections ReportSectionsFor(const SettingsSource& settings, int workspace);
// A whole request: kind from the workspace, the workspace's chart, the natal chart (slot 2,
// seen through `natalView`) and the object names of the interface language.
ReportRequest MakeReportRequest(const EngineState& engine, int workspace, const WorkspaceView& view,
                                const WorkspaceView& natalView, bool compositeMode, bool combinedMode,
                                const ReportSections& sections, const PhraseSource& phrases);
// The name of object 1..195 in the phrases' language ("" outside).
std::string ReportObjectName(const ChartTables& tables, const PhraseSource& phrases, int id);

}  // namespace orvelan
