// The interpretation report: which text keys it asks for, and what it writes for a small set
// of texts and a chart set up by hand or computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Chart.h"
#include "engine/MoonPoints.h"
#include "engine/RealChart.h"
#include "report/InterpretationReport.h"
#include "report/PlainSinks.h"
#include "report/Utf8Upper.h"

namespace orvelan {
namespace {

// Remembers every call: the text with its font, "\n" for a line break.
class RecordingSink : public ReportSink {
public:
    // Line breaks, rules and pictures are stored with font -1, and multi-line text with font 0.
    struct Piece {
        std::string text;
        int font;
    };
    void AddText(const std::string& text, int font) override { pieces.push_back({text, font}); }
    void AddLineBreak() override { pieces.push_back({"\n", -1}); }
    void AddMultiLine(const std::string& text) override { pieces.push_back({text, 0}); }
    void AddHorizontalLine() override { pieces.push_back({"----", -1}); }
    void AddChartPicture(int width) override { pieces.push_back({"[picture " + std::to_string(width) + "]", -1}); }
    void BeginUpdate() override { ++begun; }
    void EndUpdate() override { ++ended; }

    // Every piece is joined into one string, with breaks as "\n", so a single substring check can
    // span several sink calls.
    std::string Text() const {
        std::string s;
        for (const auto& p : pieces) s += p.text;
        return s;
    }
    // The first piece whose text matches exactly gives the answer. When none matches, -2 is
    // returned, which differs from the -1 used for breaks.
    int FontOf(const std::string& text) const {
        for (const auto& p : pieces)
            if (p.text == text) return p.font;
        return -2;
    }
    std::vector<Piece> pieces;
    // Build expects each of these counters to be exactly 1 after one report.
    int begun = 0, ended = 0;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A natal chart set up by hand: the Sun in Aries in house 1, the Moon in Taurus in house 2,
// Black Moon at 100 and ASC at 5 degrees, equal cusps from 0 Aries, Sun conjunct ASC and
// Black Moon square ASC (in catalogue order Black Moon comes first, by code ASC does).
struct Fixture {
    // The request starts as kind 1 on the natal workspace with only the Interpretations section
    // switched on.
    ReportRequest r;
    MapPhrases phrases;
    MapSettings settings;
    InterpretationTexts texts;
    ReportSources sources;

    Fixture() {
        r.kind = 1;
        r.workspace = slot::Nat;
        r.sections = {};
        r.sections[section::Interpretations] = true;
        ReportChart& c = r.chart;
        c.workspace = slot::Nat;
        c.person.Jmeno = "Eva";
        c.person.DatumCas = 26000.5;
        Put(obj::Sun, 10.0, 1);
        Put(obj::Moon, 40.0, 2);
        Put(obj::BlackMoon, 100.0, 4);
        Put(obj::Ascendant, 5.0, 1);
        // Cusp k + 1 sits at 30·k degrees, so it opens its own sign and house. For example, k = 3
        // gives 90°, which is sign 4 and house 4.
        for (int k = 0; k < 12; ++k) Put(obj::FirstCusp + k, 30.0 * k, k + 1);
        Aspect(obj::Sun, obj::Ascendant, 1, 5.0);
        Aspect(obj::BlackMoon, obj::Ascendant, 3, 5.0);
        // Build copies the chart into natal again, so tests may change r.chart after construction.
        r.natal = c;
        // Every object gets a default name "obj<id>", so lines for missing texts can still name
        // objects that were not given a real name, such as obj184.
        for (int id = 1; id <= obj::Count; ++id) r.names[id] = "obj" + std::to_string(id);
        r.names[obj::Sun] = "Sun";
        r.names[obj::Moon] = "Moon";
        phrases.Set(326, "Interpretations");
        phrases.Set(1432, "Positions");
        phrases.Set(3800, "No text for");
        phrases.Set(870, "in Aries");
        phrases.Set(871, "in Taurus");
        phrases.Set(3801, "house");
        phrases.Set(987, "conjunction");
        sources.phrases = &phrases;
        sources.settings = &settings;
        sources.texts = &texts;
    }
    void Put(int id, double lon, int house) {
        ReportObject& o = r.chart.objects[id];
        o.placed = true;
        o.delka = lon;
        // The sign is the whole number of 30° steps plus one. For 40°, 40 / 30 = 1.33 → 1, plus 1
        // gives 2 (Taurus).
        o.znameni = static_cast<int>(lon / 30.0) + 1;
        o.Dum = house;
    }
    void Aspect(int a, int b, int kind, double deviation) {
        // Both (a, b) and (b, a) are written, so the aspect is found whichever object the report
        // reads as the row.
        for (auto [i, j] : {std::pair{a, b}, std::pair{b, a}}) {
            r.chart.aspects.at(i, j).kind = static_cast<std::uint8_t>(kind);
            r.chart.aspects.at(i, j).deviation = deviation;
        }
    }
    // Each call refreshes natal, uses a fresh sink and checks that BeginUpdate and EndUpdate each
    // ran once.
    std::string Build(ReportOutcome* outcome = nullptr) {
        r.natal = r.chart;
        RecordingSink sink;
        const ReportOutcome o = BuildInterpretationReport(r, sources, sink);
        if (outcome) *outcome = o;
        EXPECT_EQ(sink.begun, 1);
        EXPECT_EQ(sink.ended, 1);
        return sink.Text();
    }
};

// The filter keeps the queries of one section in their original order, so tests can index into the
// result.
std::vector<ReportQuery> Of(const std::vector<ReportQuery>& all, KeySection s) {
    std::vector<ReportQuery> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [s](const ReportQuery& q) { return q.section == s; });
    return out;
}

TEST(ReportQueries, PairsGoLowerCodeFirstWithTheirSignsAndHouses) {
    Fixture f;
    const auto aspects = Of(ReportQueries(f.r), KeySection::Aspect);
    ASSERT_EQ(aspects.size(), 2u);
    // Sun (code 1) and ASC (code 13): already in order.
    EXPECT_EQ(aspects[0].key, (InterpretationKey{1, 1, 1, 1, 1, 13, 1, 1}));
    // Black Moon (39, code 17) before ASC (41, code 13) in the catalogue: swapped with its
    // sign and house.
    EXPECT_EQ(aspects[1].key, (InterpretationKey{1, 13, 1, 1, 3, 17, 4, 4}));
    // After the swap, the first object is the one with the lower code, so ASC comes before Black
    // Moon.
    EXPECT_EQ(aspects[1].object1, obj::Ascendant);
    EXPECT_EQ(aspects[1].object2, obj::BlackMoon);
}

TEST(ReportQueries, CuspsAreAskedOnceInTheirSignsAndHousesOnlyWhenShown) {
    Fixture f;
    auto all = ReportQueries(f.r);
    const auto cusps = Of(all, KeySection::Cusp);
    ASSERT_EQ(cusps.size(), 12u);
    // The fourth cusp lies at 90°, so its key carries code 34 with sign 4 and house 4, and it must
    // match exactly.
    EXPECT_EQ(cusps[3].key, (InterpretationKey{1, 34, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(cusps[3].match, KeyMatch::Exact);
    // Cusps are asked only in their own section and never as plain objects, whose codes would fall
    // in 31..42.
    for (const auto& q : Of(all, KeySection::Object)) EXPECT_FALSE(q.key.Planeta1 >= 31 && q.key.Planeta1 <= 42);

    // With the houses hidden, cusp queries disappear and every key carries house 13.
    f.r.chart.housesShown = false;
    all = ReportQueries(f.r);
    EXPECT_TRUE(Of(all, KeySection::Cusp).empty());
    for (const auto& q : all) {
        EXPECT_FALSE(q.key.Planeta1 >= 31 && q.key.Planeta1 <= 42);
        EXPECT_EQ(q.key.Dum1, 13);  // the house is unknown, so only texts for any house
    }
}

TEST(ReportQueries, APairWithAnObjectOffTheWheelIsNotAsked) {
    Fixture f;
    // Both aspects involve ASC, so taking it off the wheel removes every aspect query.
    f.r.chart.objects[obj::Ascendant].placed = false;
    EXPECT_TRUE(Of(ReportQueries(f.r), KeySection::Aspect).empty());
}

TEST(ReportQueries, AnAspectKindSwitchedOffIsNotAsked) {
    Fixture f;
    // The aspect kind k is read at position k - 1, so the '0' in third place switches off kind 3,
    // the square, and only kind 1 remains.
    f.r.chart.aspectMask = "11011000000000000000";  // the square off
    const auto aspects = Of(ReportQueries(f.r), KeySection::Aspect);
    ASSERT_EQ(aspects.size(), 1u);
    EXPECT_EQ(aspects[0].key.Aspekt, 1);
}

TEST(ReportQueries, TransitAsksOnlyTheFirstThirtyNatalObjectsAndNatalHousesWhenKnown) {
    Fixture f;
    f.r.kind = 3;
    f.r.workspace = slot::Tranz;
    f.r.natal = f.r.chart;
    ReportChart& t = f.r.chart;
    t.workspace = slot::Tranz;
    // The transit aspects are cleared, so only the two set below can produce cross queries.
    t.aspects.Clear();
    t.objects[obj::Sun].DumNat = 4;
    t.aspects.at(5, obj::Sun).kind = 4;   // natal Mars (row) trine transit Sun (column)
    t.aspects.at(37, obj::Sun).kind = 1;  // natal node: beyond the first thirty
    // Natal Mars is placed at 250°, sign 9, house 9. These values end up in the last three fields
    // of the cross key, after aspect 4 and code 5.
    f.r.natal.objects[5] = {true, 250.0, 9, 9, 0};
    f.r.natal.objects[37] = {true, 10.0, 1, 1, 0};
    auto all = ReportQueries(f.r);
    auto cross = Of(all, KeySection::Cross);
    ASSERT_EQ(cross.size(), 1u);
    EXPECT_EQ(cross[0].key, (InterpretationKey{3, 1, 1, 1, 4, 5, 9, 9}));
    auto houses = Of(all, KeySection::House);
    ASSERT_EQ(houses.size(), 1u);
    // The house query carries the transit Sun's natal house (DumNat 4) in its last field.
    EXPECT_EQ(houses[0].key, (InterpretationKey{3, 1, 0, 0, 0, 0, 0, 4}));

    // With an unknown natal time, the house queries vanish and the cross key's natal house becomes
    // 0.
    f.r.natal.person.CasNeznamy = true;
    all = ReportQueries(f.r);
    EXPECT_TRUE(Of(all, KeySection::House).empty());
    cross = Of(all, KeySection::Cross);
    ASSERT_EQ(cross.size(), 1u);
    EXPECT_EQ(cross[0].key.Dum2, 0);
}

TEST(InterpretationReport, WritesFoundTextsAndOneLineForEachKeyWithout) {
    Fixture f;
    // The Sun text's key has house 0, yet it is found for the Sun in house 1.
    f.texts = InterpretationTexts({
        {{1, 1, 1, 0, 0, 0, 0, 0}, "Sun in Aries", "Bold beginnings."},
        {{1, 1, 0, 0, 1, 13, 0, 0}, "Sun conjunct ASC", "Seen at once."},
    });
    ReportOutcome o;
    const std::string text = f.Build(&o);
    EXPECT_TRUE(Contains(text, "Interpretations:"));
    EXPECT_TRUE(Contains(text, "Sun in Aries\nBold beginnings.\n\n"));
    EXPECT_TRUE(Contains(text, "Sun conjunct ASC\nSeen at once.\n\n"));
    EXPECT_TRUE(Contains(text, "No text for: Moon in Taurus, house II\n"));
    // Cusp names come from the default "obj<id>" names set by the fixture.
    EXPECT_TRUE(Contains(text, "No text for: house obj184 in Aries\n"));
    // Moon, Black Moon, ASC, the Black Moon-ASC square and the 12 cusps found nothing.
    EXPECT_EQ(o.missingTexts, 3 + 1 + 12);
    // The Positions section is off, so its heading never appears.
    EXPECT_FALSE(Contains(text, "Positions"));
}

TEST(InterpretationReport, SectionsComeAndGoWithTheirFlags) {
    Fixture f;
    // With every section off, even the Interpretations heading is left out.
    f.r.sections = {};
    std::string text = f.Build();
    EXPECT_FALSE(Contains(text, "Interpretations:"));
    f.r.sections[section::Positions] = true;
    f.r.sections[section::Picture] = true;
    f.r.sections[section::Characteristics] = true;
    f.r.chart.characteristics = "Fire leads.";
    f.phrases.Set(165, "Characteristics");
    // The sink is built here rather than through Build, so FontOf can be checked afterwards.
    RecordingSink sink;
    f.r.natal = f.r.chart;
    BuildInterpretationReport(f.r, f.sources, sink);
    text = sink.Text();
    EXPECT_TRUE(Contains(text, "Positions:\n"));
    EXPECT_TRUE(Contains(text, "[picture 500]"));
    EXPECT_TRUE(Contains(text, "Characteristics:\nFire leads.\n"));
    // The section heading is written in font 4.
    EXPECT_EQ(sink.FontOf("Positions:"), 4);
    EXPECT_TRUE(Contains(text, "Sun: "));
    EXPECT_TRUE(Contains(text, "obj39: "));
    EXPECT_TRUE(Contains(text, "obj184: "));
}

TEST(InterpretationReport, UnknownTimeLeavesOutHousesPointsLotsAndCusps) {
    testing::RealChartEngine engine;
    engine.Input(slot::Nat, 1985, 6, 15, 12, 0, 2.0, 50.08, 14.42, 1, true);
    ComputeChart(*engine.e, slot::Nat);
    WorkspaceView view;
    view.placed.fill(true);
    view.aspectMask = "11111000000000000000";
    ReportSections sections{};
    sections[section::Positions] = true;
    const ReportRequest r = MakeReportRequest(*engine.e, slot::Nat, view, view, false, false, sections, engine.phrases);
    for (const ReportQuery& q : ReportQueries(r)) {
        for (int code : {q.key.Planeta1, q.key.Planeta2}) {
            EXPECT_FALSE(code >= 13 && code <= 16) << code;  // angles
            EXPECT_FALSE(code >= 19 && code <= 20) << code;  // Vertex pair
            EXPECT_FALSE(code >= 31 && code <= 42) << code;  // cusps
            EXPECT_FALSE(code >= 200 && code <= 271) << code;  // lots
        }
        EXPECT_EQ(q.key.Dum1, 13);
    }
    // The positions leave out the nodes too, which the queries may ask for.
    MapSettings settings;
    ReportSources sources;
    sources.phrases = &engine.phrases;
    sources.settings = &settings;
    RecordingSink sink;
    BuildInterpretationReport(r, sources, sink);
    // The Node stays placed, yet the position lines below skip it. The count only takes ids 1..36
    // and 47..111, leaving out 37..46.
    ASSERT_TRUE(r.chart.objects[obj::Node].placed);
    int lines = 0;
    // A position line is a font-6 piece that contains ": ".
    for (const auto& p : sink.pieces) lines += p.font == 6 && Contains(p.text, ": ") ? 1 : 0;
    int expected = 0;
    for (int id = 1; id <= 36; ++id) expected += r.chart.objects[id].placed ? 1 : 0;
    for (int id = 47; id <= 111; ++id) expected += r.chart.objects[id].placed ? 1 : 0;
    EXPECT_EQ(lines, expected);
}

TEST(InterpretationReport, DegreeSymbolsUseTheWholeDegreeWithThreeSixtyAsZero) {
    Fixture f;
    f.r.sections = {};
    f.r.sections[section::Symbols] = f.r.sections[section::Symbols1] = true;
    f.r.chart.objects = {};
    // At 360° the Sun's whole degree within the sign is 0. The Moon at 29.99° gives 29, Mercury at
    // 0.5° gives 0, and Venus at 1.0° gives degree 1, which has no note.
    f.r.chart.objects[obj::Sun] = {true, 360.0, 12, 0, 0};
    f.r.chart.objects[obj::Moon] = {true, 29.99, 1, 0, 0};
    f.r.chart.objects[obj::Mercury] = {true, 0.5, 1, 0, 0};
    f.r.chart.objects[obj::Venus] = {true, 1.0, 1, 0, 0};
    DegreeSymbols symbols;
    symbols.Set(1, 0, "degree zero");
    symbols.Set(1, 29, "degree twenty-nine");
    f.sources.symbols = &symbols;
    f.phrases.Set(561, "Sabiánské symboly");
    f.phrases.Set(1106, "No text available.");
    const std::string text = f.Build();
    // The section heading is upper-cased, including letters with diacritics such as Á.
    EXPECT_TRUE(Contains(text, "SABIÁNSKÉ SYMBOLY:\n"));
    // The block of one object: from its name to the next object's.
    const auto block = [&](const std::string& who, const std::string& next) {
        // A block runs from "name (" to the next object's "name (", or to the end of the text when
        // next is empty.
        const auto from = text.find(who + " (");
        return text.substr(from, next.empty() ? std::string::npos : text.find(next + " (") - from);
    };
    EXPECT_TRUE(Contains(block("Sun", "Moon"), "):\nSABIÁNSKÉ SYMBOLY:\ndegree zero\n\n"));
    EXPECT_TRUE(Contains(block("Moon", "obj3"), "):\nSABIÁNSKÉ SYMBOLY:\ndegree twenty-nine\n\n"));
    EXPECT_TRUE(Contains(block("obj3", "obj4"), "):\nSABIÁNSKÉ SYMBOLY:\ndegree zero\n\n"));
    EXPECT_TRUE(Contains(block("obj4", ""), "):\nSABIÁNSKÉ SYMBOLY:\nNo text available.\n\n"));

    // A system switched on without a single note is left out; with no system left, so is the
    // section.
    f.phrases.Set(562, "Charubel");
    f.phrases.Set(1085, "Degree symbols");
    f.r.sections[section::Symbols2] = true;
    // System 2 is switched on but has no notes, so its heading is absent.
    EXPECT_FALSE(Contains(f.Build(), "CHARUBEL"));
    const DegreeSymbols none;
    f.sources.symbols = &none;
    // With an empty symbol set no system remains, so the section heading disappears too.
    EXPECT_FALSE(Contains(f.Build(), "Degree symbols"));
}

TEST(InterpretationReport, StopsWhenTheProgressSaysSo) {
    Fixture f;
    int calls = 0;
    RecordingSink sink;
    f.r.natal = f.r.chart;
    // The callback returns false at its first call, so the report stops there. EndUpdate still
    // runs once, and no missing-text lines are written.
    const ReportOutcome o = BuildInterpretationReport(f.r, f.sources, sink, [&](int, int total) {
        ++calls;
        EXPECT_GT(total, 0);
        return false;
    });
    EXPECT_TRUE(o.cancelled);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sink.ended, 1);
    EXPECT_FALSE(Contains(sink.Text(), "No text for"));
}

TEST(CelticReport, WritesTheTreeOfTheBirthDateOrOnlyANotice) {
    Fixture f;
    CelticTrees trees;
    trees.Set({14, "Fir", "Fir text."});
    f.sources.trees = &trees;
    f.phrases.Set(1124, "Celtic tree horoscope");
    Clovek person;
    person.Jmeno = "Eva";
    // A birth late on 1 January still maps to tree 14.
    person.DatumCas = EncodeCivil(1990, 1, 1, 23, 30);  // 1 January: tree 14
    RecordingSink sink;
    ReportOutcome o = BuildCelticReport(person, f.sources, sink);
    EXPECT_TRUE(o.noticePhrases.empty());
    EXPECT_TRUE(Contains(sink.Text(), "Celtic tree horoscope\n\n"));
    EXPECT_TRUE(Contains(sink.Text(), "Fir\nFir text."));
    EXPECT_EQ(sink.FontOf("Fir"), 4);

    person.DatumCas = EncodeCivil(1990, 1, 2);  // tree 15: no text
    RecordingSink empty;
    o = BuildCelticReport(person, f.sources, empty);
    // When the tree has no text, the report returns notice phrase 1265 and writes nothing to the
    // sink, not even the heading.
    EXPECT_EQ(o.noticePhrases, std::vector<int>{1265});
    EXPECT_TRUE(empty.pieces.empty());
}

TEST(Utf8Upper, CapitalsOfCzechAndSlovakLetters) {
    // Letters with háček, čárka, kroužek, umlaut or vokáň are mapped to their capitals, while
    // spaces and the comma stay as they are.
    EXPECT_EQ(Utf8Upper("žluťoučký kůň úpěl ďábelské ódy, ľúbivo ĺ ŕ ä ô"), "ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY, ĽÚBIVO Ĺ Ŕ Ä Ô");
}

}  // namespace
}  // namespace orvelan
