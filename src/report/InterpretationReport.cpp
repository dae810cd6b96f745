/*
 * Turns a workspace's chart into report text written to a ReportSink. MakeReportRequest collects
 * the charts, object names and chosen sections from the engine state. BuildInterpretationReport
 * writes the title and headers, then each section that is switched on: the picture, positions,
 * aspect list, characteristics, looked-up interpretation texts, degree symbols and the Celtic
 * tree. ReportQueries derives the lookup keys. Kind 1 pairs a chart with itself; partner (2) and
 * transit (3) pair the chart's objects with the natal chart. All output goes through Writer, and
 * UpdateGuard brackets it in BeginUpdate/EndUpdate.
 */
#include "report/InterpretationReport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/AspectKinds.h"
#include "engine/Celtic.h"
#include "engine/EngineState.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"
#include "report/ReportSink.h"
#include "report/Utf8Upper.h"

namespace orvelan {

namespace {

// Document fonts of the texts window.
constexpr int kTitleFont = 2, kHeaderFont = 3, kHeadingFont = 4, kSubheadingFont = 5, kLineFont = 6;
// This house value goes into keys when the chart has no houses or the object's Dum is 0.
constexpr int kUnknownHouse = 13;
// Cross queries pair the chart's objects only with natal ids 1 to 30.
constexpr int kCrossNatalObjects = 30;  // natal objects taking part in partner and transit texts
// How many queries run between two progress reports.
constexpr int kProgressStep = 32;

// Holds references to the request, the sources and the sink for a single report. It appends in
// call order, so the order of calls in BuildInterpretationReport is the report's layout.
class Writer {
public:
    Writer(const ReportRequest& r, const ReportSources& s, ReportSink& sink) : r_(r), s_(s), sink_(sink) {}

    std::string Phrase(int id) const { return s_.phrases->Phrase(id); }
    void Text(const std::string& t, int font = 0) { sink_.AddText(t, font); }
    void Breaks(int n = 1) {
        for (int i = 0; i < n; ++i) sink_.AddLineBreak();
    }
    // Callers keep id within 1 to obj::Count, the range MakeReportRequest fills.
    const std::string& Name(int id) const { return r_.names[static_cast<std::size_t>(id)]; }

    void Title();
    void Header(const ReportChart& c);
    void Positions(const ReportChart& c);
    void AspectList();
    void Characteristics();
    bool Interpretations(const ReportProgress& progress, ReportOutcome& out);
    void Symbols();
    void Celtic(ReportOutcome& out);

    std::string KeyTitle(const ReportQuery& q) const;

private:
    // Signs 1 to 12 map to consecutive phrases from 870. Any other value, such as 0, gives an
    // empty string, which drops the sign from a key title.
    std::string SignIn(int sign) const { return sign >= 1 && sign <= 12 ? Phrase(870 + sign - 1) : std::string(); }
    bool ShowsObject(const ReportChart& c, int id) const;

    const ReportRequest& r_;
    const ReportSources& s_;
    ReportSink& sink_;
};

// Mask character kind-1 set to '1' turns that aspect kind on. Kinds outside 1 to kAspectKindCount,
// or past the mask's end, are off. For example, mask "101" shows kinds 1 and 3.
bool AspectOn(const std::string& mask, int kind) {
    return kind >= 1 && kind <= kAspectKindCount && static_cast<std::size_t>(kind) <= mask.size() && mask[kind - 1] == '1';
}

// Object and aspect keys always carry a house, so a chart without houses, or a Dum of 0, gives
// kUnknownHouse.
int HouseOrUnknown(const ReportChart& c, int id) {
    const int house = c.objects[static_cast<std::size_t>(id)].Dum;
    return c.HousesUsed() && house != 0 ? house : kUnknownHouse;
}

const ReportObject& Obj(const ReportChart& c, int id) { return c.objects[static_cast<std::size_t>(id)]; }

void Writer::Title() {
    // Kinds 2 and 3 have their own titles. Kind 1 uses the default unless the composite or
    // combined mode of its matching workspace picks another phrase.
    int phrase = r_.kind == 2 ? 422 : r_.kind == 3 ? 1102 : 364;
    if (r_.kind == 1 && r_.workspace == slot::Composite && r_.compositeMode) phrase = 1586;
    if (r_.kind == 1 && r_.workspace == slot::Nat && r_.combinedMode) phrase = 1587;
    Text(Phrase(phrase), kTitleFont);
    Breaks(2);
}

// In partner and transit reports this runs twice, first for the natal chart and then for the
// chart. With an unknown time, the date is shown without time or zone under its own label, and the
// final house line is left out. The transit chart uses its own labels and shows no name.
void Writer::Header(const ReportChart& c) {
    const int w = c.workspace;
    if (r_.kind == 2) {
        Text(Phrase(w == slot::Par || w == slot::Tranz ? 424 : 423) + ":", kHeadingFont);
        Breaks();
    }
    if (r_.kind == 3 && w == slot::Tranz)
        Text(Phrase(534) + ":", kHeaderFont);
    else
        Text(Phrase(151) + ": " + c.person.Jmeno, kHeaderFont);
    Breaks();
    // The composite chart stands for no moment or place of its own.
    if (w == slot::Composite && r_.compositeMode) return;
    const bool unknown = c.person.CasNeznamy;
    const int dateLabel = w == slot::Tranz ? 152 : unknown ? 253 : 460;
    std::string date = unknown ? FormatCivil(c.person.DatumCas, s_.dateFormat.date)
                               : FormatDateTime(c.person.DatumCas, s_.dateFormat) + " (UT" + FormatZoneOffset(c.person.Zona) + ")";
    Text(Phrase(dateLabel) + ": " + date, kHeaderFont);
    Breaks();
    const int placeLabel = w == slot::Tranz ? 154 : 458;
    Text(Phrase(placeLabel) + ": " + c.person.MistoNazev + " (" + FormatValue(c.person.MistoDelka, *s_.settings) + " / " +
             FormatValue(c.person.MistoSirka, *s_.settings) + ")",
         kHeaderFont);
    if (!unknown) {
        Breaks();
        // The clamp keeps the phrase within 16 consecutive phrases, even for a Dum outside 1 to
        // 16.
        Text(Phrase(155) + ": " + Phrase(906 + std::clamp(c.person.Dum, 1, 16) - 1), kHeaderFont);
    }
}

// An object is listed only when it is placed and its longitude is set. Minor bodies are left out
// for years that HasMinorBodies rejects. With an unknown time, ids Node to Antivertex and every id
// from FirstLot on are left out.
bool Writer::ShowsObject(const ReportChart& c, int id) const {
    const ReportObject& o = Obj(c, id);
    if (!o.placed || !IsSet(o.delka)) return false;
    if (IsMinorBody(id) && !HasMinorBodies(CivilYear(c.person.DatumCas))) return false;
    if (c.person.CasNeznamy && ((id >= obj::Node && id <= obj::Antivertex) || id >= obj::FirstLot)) return false;
    return true;
}

void Writer::Positions(const ReportChart& c) {
    // Only a chart whose workspace is at most slot::Nat gets the heading. In partner and transit
    // reports, each chart also gets a subheading naming it.
    if (c.workspace <= slot::Nat) {
        Text(Phrase(1432) + ":", kHeadingFont);
        Breaks();
    }
    if (r_.kind == 2 || r_.kind == 3) {
        if (c.workspace <= slot::Nat) Breaks();
        Text(Phrase(c.workspace == slot::Par ? 424 : c.workspace == slot::Tranz ? 534 : 423) + ":", kSubheadingFont);
        Breaks();
    }
    for (int id = 1; id <= obj::Count; ++id) {
        if (!ShowsObject(c, id)) continue;
        Text(Name(id) + ": " + FormatLongitude(Obj(c, id).delka, *s_.settings, *s_.phrases), kLineFont);
        Breaks();
    }
}

// For partner and transit, the chart's objects are listed against the natal chart's objects. The
// grid is read as at(j, i) with the natal index first, matching ReportQueries. Otherwise both
// sides are the same chart, so each pair appears under both of its objects and self-pairs are
// skipped. The chart's mask filters kinds in both cases. An object with no shown aspect gets a
// placeholder line.
void Writer::AspectList() {
    const ReportChart& c = r_.chart;
    const bool cross = c.workspace == slot::Par || c.workspace == slot::Tranz;
    const ReportChart& other = cross ? r_.natal : c;
    const FormatSettings fmt = FormatSettings::Read(*s_.settings);
    Text(Phrase(1585) + ":", kHeadingFont);
    Breaks();
    for (int i = 1; i <= obj::Count; ++i) {
        if (!Obj(c, i).placed) continue;
        Text(Name(i) + ":", kSubheadingFont);
        Breaks();
        bool any = false;
        for (int j = 1; j <= obj::Count; ++j) {
            if (!Obj(other, j).placed || (!cross && j == i)) continue;
            const AspectCell& cell = cross ? c.aspects.at(j, i) : c.aspects.at(i, j);
            if (!cell.kind || !AspectOn(c.aspectMask, cell.kind)) continue;
            Text(AspectName(*s_.phrases, cell.kind) + " " + Name(j) + " (" + Phrase(127) + ": " + FormatValue(cell.deviation, fmt) + ")",
                 kLineFont);
            Breaks();
            any = true;
        }
        if (!any) {
            Text(Phrase(1105), kLineFont);
            Breaks();
        }
        Breaks();
    }
}

void Writer::Characteristics() {
    Breaks();
    Text(Phrase(165) + ":", kHeadingFont);
    Breaks();
    sink_.AddMultiLine(r_.chart.characteristics);
    Breaks();
}

std::string Writer::KeyTitle(const ReportQuery& q) const {
    const InterpretationKey& k = q.key;
    auto house = [&](int h) { return h >= 1 && h <= 12 ? ", " + Phrase(3801) + " " + RomanNumeral(h) : std::string(); };
    switch (q.section) {
    case KeySection::Object: return Name(q.object1) + " " + SignIn(k.Znameni1) + house(k.Dum1);
    case KeySection::Cusp: return Phrase(3801) + " " + Name(q.object1) + " " + SignIn(k.Znameni1);
    case KeySection::House: return Name(q.object1) + house(k.Dum2);
    case KeySection::Aspect:
    case KeySection::Cross: return Name(q.object1) + " " + AspectName(*s_.phrases, k.Aspekt) + " " + Name(q.object2);
    }
    return std::string();
}

// Progress is reported before queries 0, 32, 64 and so on, and once at the end. A false return
// stops the section, and the caller then marks the report cancelled. Each query prints every
// matching row. A query without rows prints a missing-text line and counts in missingTexts, except
// for cross queries of kinds the mask hides. With no texts source, every other query counts as
// missing.
bool Writer::Interpretations(const ReportProgress& progress, ReportOutcome& out) {
    Breaks();
    Text(Phrase(326) + ":", kHeadingFont);
    Breaks(2);
    const std::vector<ReportQuery> queries = ReportQueries(r_);
    const int total = static_cast<int>(queries.size());
    for (int n = 0; n < total; ++n) {
        if (progress && n % kProgressStep == 0 && !progress(n, total)) return false;
        const ReportQuery& q = queries[static_cast<std::size_t>(n)];
        std::vector<const InterpretationRow*> rows;
        if (s_.texts) rows = s_.texts->Find(q.key, q.match);
        if (rows.empty()) {
            // Partner and transit aspects are asked for in every kind the grid holds; a kind
            // the workspace does not show, without a text, is no news to the reader.
            const std::string& shown = r_.chart.aspectMask;
            if (q.section == KeySection::Cross && q.key.Aspekt >= 1 &&
                (static_cast<std::size_t>(q.key.Aspekt) > shown.size() || shown[static_cast<std::size_t>(q.key.Aspekt) - 1] != '1'))
                continue;
            ++out.missingTexts;
            Text(Phrase(3800) + ": " + KeyTitle(q), kLineFont);
            Breaks();
            continue;
        }
        for (const InterpretationRow* row : rows) {
            Text(row->Titul, kSubheadingFont);
            Breaks();
            sink_.AddMultiLine(row->Vyklad);
            Breaks(2);
        }
    }
    if (progress && !progress(total, total)) return false;
    return true;
}

void Writer::Symbols() {
    const ReportChart& c = r_.chart;
    // A system without a single note has nothing to tell about any degree: it is left out,
    // and the section with it when no system is left.
    std::vector<int> systems;
    // System t needs its flag at section::Symbols + t and at least one note in the symbols source.
    for (int t = 1; t <= 3; ++t)
        if (r_.sections[static_cast<std::size_t>(section::Symbols + t)] && s_.symbols && s_.symbols->HasNotes(t))
            systems.push_back(t);
    if (systems.empty()) return;
    Breaks();
    Text(Phrase(1085) + ":", kHeadingFont);
    Breaks(2);
    for (int id = 1; id <= obj::Count; ++id) {
        const ReportObject& o = Obj(c, id);
        if (!o.placed || !IsSet(o.delka)) continue;
        Text(Name(id) + " (" + FormatLongitude(o.delka, *s_.settings, *s_.phrases) + "):", kSubheadingFont);
        Breaks();
        // The whole degree of the longitude; 360 is the degree 0 again.
        const int uhel = static_cast<int>(std::floor(o.delka)) % 360;
        for (int t : systems) {
            Text(Utf8Upper(Phrase(560 + t)) + ":");
            Breaks();
            // A missing or empty note prints a placeholder phrase, so every system line has a
            // body.
            const auto note = s_.symbols ? s_.symbols->Note(t, uhel) : std::nullopt;
            if (note && !note->empty())
                sink_.AddMultiLine(*note);
            else
                Text(Phrase(1106));
            Breaks(2);
        }
    }
}

void Writer::Celtic(ReportOutcome& out) {
    // The tree comes from the whole-day part of DatumCas. With no tree source or no entry, the
    // section writes nothing and hands back notice phrase 1265 in the outcome.
    const int tree = CelticTreeOf(std::floor(r_.chart.person.DatumCas));
    const auto found = s_.trees ? s_.trees->Find(tree) : std::nullopt;
    if (!found) {
        out.noticePhrases.push_back(1265);
        return;
    }
    Text(Phrase(1124), kHeadingFont);
    Breaks();
    Text(found->Strom, kSubheadingFont);
    Breaks();
    sink_.AddMultiLine(found->Text);
}

// Keeps EndUpdate paired with BeginUpdate whatever way the report ends.
class UpdateGuard {
public:
    explicit UpdateGuard(ReportSink& sink) : sink_(sink) { sink_.BeginUpdate(); }
    ~UpdateGuard() { sink_.EndUpdate(); }
    // Copying is deleted so that a single EndUpdate answers each BeginUpdate.
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
    ReportSink& sink_;
};

}  // namespace

// A value outside the enumeration gives an empty string.
const char* KeySectionName(KeySection s) {
    switch (s) {
    case KeySection::Object: return "object";
    case KeySection::Aspect: return "aspect";
    case KeySection::Cusp: return "cusp";
    case KeySection::House: return "house";
    case KeySection::Cross: return "cross";
    }
    return "";
}

// For kind 1, each placed object up to LastLot gets a loose object query. Each placed pair with a
// shown aspect gets a loose aspect query, and with houses the cusps get exact queries. For other
// kinds, each placed chart object gets an exact house query and loose cross queries against natal
// ids 1 to 30. The mask does not filter these; Interpretations skips hidden kinds only when no
// text is found.
std::vector<ReportQuery> ReportQueries(const ReportRequest& r) {
    std::vector<ReportQuery> queries;
    const ReportChart& c = r.chart;
    auto add = [&](KeySection s, InterpretationKey k, KeyMatch m, int o1, int o2) { queries.push_back({s, k, m, o1, o2}); };

    if (r.kind == 1) {
        // Without houses, objects past obj::LastLot take no part in pairs.
        const int n = c.HousesUsed() ? obj::Count : obj::LastLot;
        for (int i = 1; i <= n; ++i) {
            const ReportObject& oi = Obj(c, i);
            if (!oi.placed) continue;
            const int p1 = ObjectSymbolIndex(i), z1 = oi.znameni, d1 = HouseOrUnknown(c, i);
            // The cusps have texts of their own below; their single texts are asked there only.
            if (i <= obj::LastLot) add(KeySection::Object, {1, p1, z1, d1, 0, 0, 0, 0}, KeyMatch::Loose, i, 0);
            for (int j = i + 1; j <= n; ++j) {
                const int a = c.aspects.at(i, j).kind;
                const ReportObject& oj = Obj(c, j);
                // Both objects of a pair must be on the wheel: an object left out of the
                // drawing takes no part in the report.
                if (!a || !AspectOn(c.aspectMask, a) || !oj.placed) continue;
                int q1 = p1, s1 = z1, h1 = d1, o1 = i;
                int q2 = ObjectSymbolIndex(j), s2 = oj.znameni, h2 = HouseOrUnknown(c, j), o2 = j;
                // Texts of a pair are stored with the lower object code first.
                if (q2 < q1) {
                    std::swap(q1, q2);
                    std::swap(s1, s2);
                    std::swap(h1, h2);
                    std::swap(o1, o2);
                }
                add(KeySection::Aspect, {1, q1, s1, h1, a, q2, s2, h2}, KeyMatch::Loose, o1, o2);
            }
        }
        if (c.HousesUsed()) {
            // Cusp keys hold only the symbol index and sign, with the house left 0, and must match
            // exactly.
            for (int id = obj::FirstCusp; id <= obj::LastCusp; ++id)
                add(KeySection::Cusp, {1, ObjectSymbolIndex(id), Obj(c, id).znameni, 0, 0, 0, 0, 0}, KeyMatch::Exact, id, 0);
        }
        return queries;
    }

    // The kind becomes the key's first field, so partner and transit texts are kept apart.
    const int typ = r.kind;  // 2 partner, 3 transit
    const ReportChart& natal = r.natal;
    const int n = natal.HousesUsed() ? obj::Count : obj::LastLot;
    for (int i = 1; i <= n; ++i) {
        const ReportObject& oi = Obj(c, i);
        if (!oi.placed) continue;
        const int p1 = ObjectSymbolIndex(i);
        // The house query needs natal houses and a natal house for the object; it carries only the
        // symbol index and that house.
        if (natal.HousesUsed() && oi.DumNat != 0)
            add(KeySection::House, {typ, p1, 0, 0, 0, 0, 0, oi.DumNat}, KeyMatch::Exact, i, 0);
        // The chart object's house goes in only when its own chart has houses, otherwise 0. The
        // natal object's house follows the same rule below.
        const int z1 = oi.znameni, d1 = c.HousesUsed() ? oi.Dum : 0;
        for (int j = 1; j <= kCrossNatalObjects; ++j) {
            const int a = c.aspects.at(j, i).kind;
            const ReportObject& oj = Obj(natal, j);
            if (!a || !oj.placed) continue;
            add(KeySection::Cross, {typ, p1, z1, d1, a, ObjectSymbolIndex(j), oj.znameni, natal.HousesUsed() ? oj.Dum : 0},
                KeyMatch::Loose, i, j);
        }
    }
    return queries;
}

ReportOutcome BuildInterpretationReport(const ReportRequest& r, const ReportSources& s, ReportSink& sink,
                                        const ReportProgress& progress) {
    ReportOutcome out;
    UpdateGuard guard(sink);
    Writer w(r, s, sink);
    const bool cross = r.workspace == slot::Par || r.workspace == slot::Tranz;
    const auto on = [&](int i) { return r.sections[static_cast<std::size_t>(i)]; };

    w.Title();
    // Partner and transit reports put the natal header and positions first, then those of the
    // chart itself.
    w.Header(cross ? r.natal : r.chart);
    w.Breaks(2);
    if (cross) {
        w.Header(r.chart);
        w.Breaks(2);
    }
    if (on(section::Picture)) {
        w.Breaks();
        sink.AddChartPicture(500);
        w.Breaks(2);
    }
    if (on(section::Positions)) {
        if (cross) {
            w.Positions(r.natal);
            w.Breaks();
        }
        w.Positions(r.chart);
        w.Breaks(2);
    }
    if (on(section::Aspects)) w.AspectList();
    if (on(section::Characteristics)) w.Characteristics();
    if (on(section::Interpretations) && !w.Interpretations(progress, out)) {
        out.cancelled = true;
        return out;
    }
    // Symbols need the section flag and at least one of the three systems switched on.
    if (on(section::Symbols) && (on(section::Symbols1) || on(section::Symbols2) || on(section::Symbols3))) w.Symbols();
    if (on(section::Celtic)) w.Celtic(out);
    return out;
}

// Looks up the tree before BeginUpdate, so a missing tree leaves the sink untouched and only
// returns the notice. The date is shown without time.
ReportOutcome BuildCelticReport(const Clovek& person, const ReportSources& s, ReportSink& sink) {
    ReportOutcome out;
    const int tree = CelticTreeOf(std::floor(person.DatumCas));
    const auto found = s.trees ? s.trees->Find(tree) : std::nullopt;
    if (!found) {
        out.noticePhrases.push_back(1265);
        return out;
    }
    UpdateGuard guard(sink);
    const PhraseSource& p = *s.phrases;
    sink.AddText(p.Phrase(1124), kTitleFont);
    sink.AddLineBreak();
    sink.AddLineBreak();
    sink.AddText(p.Phrase(151) + ": " + person.Jmeno, kHeaderFont);
    sink.AddLineBreak();
    sink.AddText(p.Phrase(253) + ": " + FormatCivil(person.DatumCas, s.dateFormat.date), kHeaderFont);
    sink.AddLineBreak();
    sink.AddLineBreak();
    sink.AddText(found->Strom, kHeadingFont);
    sink.AddLineBreak();
    sink.AddMultiLine(found->Text);
    return out;
}

// Id is placed when mask character id-1 is '1' and the slot has a set longitude for it. A mask
// shorter than id leaves it unplaced, and index 0 stays false. For example, mask "1101" places ids
// 1, 2 and 4 when their longitudes are set.
std::array<bool, obj::Count + 1> PlacedFromDisplayMask(const EngineState& e, int slot, const std::string& mask) {
    std::array<bool, obj::Count + 1> placed{};
    const PositionSet& pl = e.chart[static_cast<std::size_t>(slot)].pl;
    for (int id = 1; id <= obj::Count; ++id)
        placed[static_cast<std::size_t>(id)] =
            static_cast<std::size_t>(id) <= mask.size() && mask[static_cast<std::size_t>(id - 1)] == '1' && IsSet(pl[id].delka);
    return placed;
}

// Copies the slot's person, positions, aspect grid and balance summary. An object counts as placed
// only when the view places it and its longitude is set. Houses are shown only when the view shows
// them and the time is known.
ReportChart ReportChartFrom(const EngineState& e, int slot, const WorkspaceView& view) {
    ReportChart c;
    const ChartData& chart = e.chart[static_cast<std::size_t>(slot)];
    c.workspace = slot;
    c.person = e.input[static_cast<std::size_t>(slot)];
    c.housesShown = view.housesShown && !c.person.CasNeznamy;
    for (int id = 1; id <= obj::Count; ++id) {
        const PL& p = chart.pl[static_cast<std::size_t>(id)];
        ReportObject& o = c.objects[static_cast<std::size_t>(id)];
        o.placed = view.placed[static_cast<std::size_t>(id)] && IsSet(p.delka);
        o.delka = p.delka;
        o.znameni = p.znameni;
        o.Dum = p.Dum;
        o.DumNat = p.DumNat;
    }
    c.aspects = chart.aspects;
    c.aspectMask = view.aspectMask;
    c.characteristics = chart.balanceSummary;
    return c;
}

int ReportKindOf(int workspace) { return workspace == slot::Par ? 2 : workspace == slot::Tranz ? 3 : 1; }

// Each flag comes from setting "Vyklad<i>", on by default. Characteristics and Celtic are kept
// only for Ted and Nat. The Symbols flag is recomputed as any of its three systems, and all four
// are turned off for Par and Tranz. For example, with nothing stored, a Par workspace gets every
// section except characteristics, Celtic and symbols.
ReportSections ReportSectionsFor(const SettingsSource& settings, int workspace) {
    ReportSections f{};
    for (int i = 0; i < section::Count; ++i)
        f[static_cast<std::size_t>(i)] = settings.GetBool("Vyklad" + std::to_string(i), true);
    const bool single = workspace == slot::Ted || workspace == slot::Nat;
    const bool cross = workspace == slot::Par || workspace == slot::Tranz;
    if (!single) f[section::Characteristics] = f[section::Celtic] = false;
    const bool anySystem = f[section::Symbols1] || f[section::Symbols2] || f[section::Symbols3];
    f[section::Symbols] = anySystem;
    if (cross) f[section::Symbols] = f[section::Symbols1] = f[section::Symbols2] = f[section::Symbols3] = false;
    return f;
}

ReportRequest MakeReportRequest(const EngineState& e, int workspace, const WorkspaceView& view, const WorkspaceView& natalView,
                                bool compositeMode, bool combinedMode, const ReportSections& sections,
                                const PhraseSource& phrases) {
    ReportRequest r;
    r.kind = ReportKindOf(workspace);
    r.workspace = workspace;
    r.compositeMode = compositeMode;
    r.combinedMode = combinedMode;
    r.sections = sections;
    r.chart = ReportChartFrom(e, workspace, view);
    // Single-chart requests carry a copy of the chart as the natal chart, so code that reads
    // r.natal works for every kind.
    if (workspace == slot::Par || workspace == slot::Tranz)
        r.natal = ReportChartFrom(e, slot::Nat, natalView);
    else
        r.natal = r.chart;
    // Names are filled for ids 1 to obj::Count, and index 0 stays empty.
    for (int id = 1; id <= obj::Count; ++id) r.names[static_cast<std::size_t>(id)] = ReportObjectName(e, phrases, id);
    return r;
}

// Sun to Pluto, the angles from Ascendant, stars and lots map to consecutive phrase ranges, and
// the listed points have one phrase each. Minor bodies take their name from the engine's table, or
// an empty string when the row is absent. Cusps get Roman numerals, and any other id gives an
// empty string.
std::string ReportObjectName(const ChartTables& e, const PhraseSource& phrases, int id) {
    if (id >= obj::Sun && id <= obj::Pluto) return phrases.Phrase(833 + id - 1);
    if (id >= obj::FirstMinorBody && id <= obj::LastMinorBody) {
        const std::size_t row = static_cast<std::size_t>(id - obj::FirstMinorBody);
        return row < e.minorBodies.size() ? e.minorBodies[row].Nazev : std::string();
    }
    switch (id) {
    case obj::Node: return phrases.Phrase(843);
    case obj::OppositeNode: return phrases.Phrase(844);
    case obj::BlackMoon: return phrases.Phrase(849);
    case obj::WhiteMoon: return phrases.Phrase(1086);
    case obj::Vertex: return phrases.Phrase(850);
    case obj::Antivertex: return phrases.Phrase(851);
    default: break;
    }
    if (id >= obj::Ascendant && id <= obj::ImumCoeli) return phrases.Phrase(845 + id - obj::Ascendant);
    if (id >= obj::FirstStar && id <= obj::LastStar) return phrases.Phrase(922 + id - obj::FirstStar);
    if (id >= obj::FirstLot && id <= obj::LastLot) return phrases.Phrase(756 + id - obj::FirstLot);
    if (id >= obj::FirstCusp && id <= obj::LastCusp) return RomanNumeral(id - obj::FirstCusp + 1);
    return std::string();
}

}  // namespace orvelan
