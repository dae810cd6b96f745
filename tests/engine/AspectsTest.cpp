#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "HandMadeChart.h"
#include "engine/AspectKinds.h"
#include "engine/AspectMatcher.h"
#include "engine/Aspects.h"
#include "engine/Orbs.h"

using namespace orvelan;
using orvelan::testing::HandMadeEngine;

namespace {

AspectEnableMask AllEnabled() { return AspectEnableMaskFrom("11111111111111111111"); }

OrbTable UniformOrbs(int degrees) {
    OrbTable t;
    for (auto& block : t.v)
        for (int a = 1; a <= kOrbGroupCount; ++a)
            for (int b = 1; b <= kOrbGroupCount; ++b) block[a][b] = static_cast<std::uint8_t>(degrees);
    return t;
}

}  // namespace

TEST(AspectKinds, TableOfAngles) {
    // The kinds in index order with their whole-degree angles.
    const int angles[] = {0, 60, 90, 120, 180, 72, 144, 45, 135, 40, 80, 160, 30, 150, 36, 108, 51, 102, 154, 32};
    for (int k = 1; k <= kAspectKindCount; ++k) EXPECT_EQ(AspectKind(k).Uhel, angles[k - 1]) << k;
    EXPECT_STREQ(AspectKind(15).Zkratka, "DC");
    EXPECT_STREQ(AspectKind(20).Zkratka, "UP");
    EXPECT_EQ(AspectKind(1).phrase, 987);
    EXPECT_EQ(AspectKind(6).phrase, 1087);
}

TEST(AspectKinds, NearestAspectCases) {
    struct Case {
        const char* name;
        double separation;
        int excluded;
        const char* mask;
        int expected;
    };
    const Case cases[] = {
        // 34° is 2° from both DC (36°, index 15) and UP (32°, index 20): the lower index wins.
        {"tie goes to the lower index", 34.0, 0, "11111111111111111111", 15},
        {"exact sextile", 60.0, 0, "11111111111111111111", 2},
        {"50 degrees: the septile", 50.0, 0, "11111111111111111111", 17},
        {"50 degrees without the septile: semi-square", 50.0, 17, "11111111111111111111", 8},
        {"disabled kinds are skipped", 34.0, 0, "11111111111111011111", 20},
        {"only the majors: 34 degrees is nearest the sextile", 34.0, 0, "11111000000000000000", 2},
        {"a missing mask character leaves the kind enabled", 34.0, 0, "11111", 15},
        {"nothing enabled", 90.0, 0, "00000000000000000000", 0},
        {"180 exactly", 180.0, 0, "11111111111111111111", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestAspect(c.separation, c.excluded, AspectEnableMaskFrom(c.mask)), c.expected) << c.name;
}

TEST(AspectMatcher, AgreesWithTheDirectRuleEverywhere) {
    // The binned look-up must give what the rule gives directly: nearest kind within its
    // orb, else once the second nearest. Checked on a fine grid that includes every exact
    // half degree (where the order of distances changes) and values just beside them.
    OrbTable orbs = UniformOrbs(0);
    for (int b = 0; b < kOrbBlockCount; ++b) orbs.v[b][1][2] = orbs.v[b][2][1] = static_cast<std::uint8_t>(b == 5 ? 1 : 3 + b);
    const char* masks[] = {"11111111111111111111", "11111000000000000000", "10101010101010101010", "00000000000000000000"};
    for (const char* text : masks) {
        const AspectEnableMask mask = AspectEnableMaskFrom(text);
        const AspectMatcher m(orbs, mask, OrbScaling{}, ChartKind::Natal);
        for (int step = 0; step <= 7200; ++step) {
            for (double nudge : {0.0, 1e-9, -1e-9}) {
                const double s = std::clamp(step / 40.0 + nudge, 0.0, 180.0);
                AspectCell cell;
                m.Match(obj::Sun, obj::Moon, 0.0, s, cell);
                int expected = 0;
                const int first = NearestAspect(s, 0, mask);
                if (first && orbs.v[OrbBlock(first)][1][2] >= std::fabs(s - AspectKind(first).Uhel)) {
                    expected = first;
                } else if (first) {
                    const int second = NearestAspect(s, first, mask);
                    if (second && orbs.v[OrbBlock(second)][1][2] >= std::fabs(s - AspectKind(second).Uhel))
                        expected = second;
                }
                ASSERT_EQ(cell.kind, expected) << text << " at " << s;
                ASSERT_DOUBLE_EQ(cell.separation, s);
            }
        }
    }
}

TEST(AspectMatcher, SecondNearestIsTriedOnceOnly) {
    // 50°: nearest SE (51°, 1° away). With an orb of 0 for the septile block the next
    // nearest, SQ (45°, 5° away), is tried; NO (40°) never is.
    OrbTable orbs = UniformOrbs(0);
    AspectCell cell;
    orbs.v[5][1][3] = orbs.v[5][3][1] = 5;  // every minor kind: 5°
    AspectMatcher(orbs, AllEnabled(), OrbScaling{}, ChartKind::Natal).Match(obj::Sun, obj::Mercury, 10.0, 60.0, cell);
    EXPECT_EQ(cell.kind, 17);  // SE within 5°
    // Only SE disabled: the nearest is SQ at 5° (admitted), not NO at 10°.
    AspectMatcher(orbs, AspectEnableMaskFrom("11111111111111110111"), OrbScaling{}, ChartKind::Natal)
        .Match(obj::Sun, obj::Mercury, 10.0, 60.0, cell);
    EXPECT_EQ(cell.kind, 8);
    EXPECT_DOUBLE_EQ(cell.deviation, 5.0);
    // Orb 4°: SQ (5° away) fails; the second nearest is S (60°, 10° away, tied with NO and
    // earlier in the table), whose sextile orb is 0: no aspect, and nothing further is tried
    // although NO shares the 4° block.
    orbs.v[5][1][3] = orbs.v[5][3][1] = 4;
    AspectMatcher(orbs, AspectEnableMaskFrom("11111111111111110111"), OrbScaling{}, ChartKind::Natal)
        .Match(obj::Sun, obj::Mercury, 10.0, 60.0, cell);
    EXPECT_EQ(cell.kind, 0);
    EXPECT_DOUBLE_EQ(cell.separation, 50.0);
}

TEST(Orbs, PartnerAndTransitScaling) {
    OrbTable orbs = UniformOrbs(0);
    orbs.v[0][1][5] = orbs.v[0][5][1] = 8;  // Sun-Mars conjunction 8°
    const OrbScaling defaults;              // 50 % for both
    EXPECT_DOUBLE_EQ(OrbFor(orbs, defaults, obj::Sun, obj::Mars, 1, ChartKind::Natal), 8.0);
    EXPECT_DOUBLE_EQ(OrbFor(orbs, defaults, obj::Sun, obj::Mars, 1, ChartKind::Transit), 4.0);
    EXPECT_DOUBLE_EQ(OrbFor(orbs, OrbScaling{25, 75}, obj::Mars, obj::Sun, 1, ChartKind::Partner), 2.0);
    EXPECT_DOUBLE_EQ(OrbFor(orbs, OrbScaling{25, 75}, obj::Mars, obj::Sun, 1, ChartKind::Transit), 6.0);

    // A transit aspect with a radix orb of 8° is admitted up to 4° with the default 50 %.
    const AspectMatcher transit(orbs, AllEnabled(), defaults, ChartKind::Transit);
    AspectCell cell;
    transit.Match(obj::Sun, obj::Mars, 100.0, 104.0, cell);
    EXPECT_EQ(cell.kind, 1);
    EXPECT_DOUBLE_EQ(cell.orb, 4.0);
    transit.Match(obj::Sun, obj::Mars, 100.0, 104.01, cell);
    EXPECT_EQ(cell.kind, 0);

    // The percentages come from the settings.
    HandMadeEngine h;
    h.e->orbs = orbs;
    h.settings.Set("orbis_tranzit", "75");
    EXPECT_DOUBLE_EQ(OrbFor(*h.e, obj::Sun, obj::Mars, 1, ChartKind::Transit), 6.0);
}

class ChartAspects : public ::testing::Test {
protected:
    void SetUp() override {
        h.e->orbs = UniformOrbs(3);
        h.settings.Set("EnableAsp", "11111000000000000000");
    }
    const AspectCell& Cell(int slot, int a, int b) { return h.e->chart[slot].aspects.at(a, b); }
    HandMadeEngine h;
};

TEST_F(ChartAspects, OwnAspectsAndTheirExclusions) {
    const int s = slot::Nat;
    h.EqualHouses(s, 0.0);
    h.Place(s, obj::Sun, 10.0);
    h.Place(s, obj::Moon, 70.5);             // sextile, 0.5° off
    h.Place(s, obj::Node, 100.0);
    h.Place(s, obj::OppositeNode, 280.0);    // the node pair never aspects
    h.Place(s, obj::Vertex, 180.5);
    h.Place(s, obj::Antivertex, 0.5);       // the Vertex pair never aspects
    h.Place(s, obj::FirstStar, 50.0);
    h.Place(s, obj::FirstStar + 1, 50.0);    // two stars never
    h.Place(s, obj::FirstLot, 130.0);
    h.Place(s, obj::FirstLot + 1, 130.0);    // two lots never
    h.Place(s, obj::FirstMinorBody, 190.0);  // Ceres opposite the Sun
    ComputeAspects(*h.e, s);

    EXPECT_EQ(Cell(s, obj::Sun, obj::Moon).kind, 2);
    EXPECT_DOUBLE_EQ(Cell(s, obj::Sun, obj::Moon).deviation, 0.5);
    EXPECT_DOUBLE_EQ(Cell(s, obj::Sun, obj::Moon).orb, 3.0);
    EXPECT_EQ(Cell(s, obj::Moon, obj::Sun).kind, 2);  // both cells
    EXPECT_EQ(Cell(s, obj::Node, obj::OppositeNode).kind, 0);
    EXPECT_EQ(Cell(s, obj::Vertex, obj::Antivertex).kind, 0);
    EXPECT_EQ(Cell(s, obj::FirstStar, obj::FirstStar + 1).kind, 0);
    EXPECT_EQ(Cell(s, obj::FirstLot, obj::FirstLot + 1).kind, 0);
    EXPECT_EQ(Cell(s, obj::Ascendant, obj::Midheaven).kind, 0);   // two angles: square but never
    EXPECT_EQ(Cell(s, obj::Ascendant, obj::FirstCusp).kind, 0);   // angle with a cusp
    // Pairs start at objects 1..183, so two cusps never aspect: equal cusps I and IV would
    // be an exact square, I and V a trine, I and VII an opposition.
    EXPECT_EQ(Cell(s, obj::FirstCusp, obj::FirstCusp + 3).kind, 0);
    EXPECT_EQ(Cell(s, obj::FirstCusp, obj::FirstCusp + 4).kind, 0);
    EXPECT_EQ(Cell(s, obj::FirstCusp + 6, obj::FirstCusp).kind, 0);
    EXPECT_EQ(Cell(s, obj::Vertex, obj::FirstCusp + 6).kind, 1);  // the Vertex with a cusp is allowed
    EXPECT_EQ(Cell(s, obj::Sun, obj::FirstMinorBody).kind, 5);
    EXPECT_EQ(Cell(s, obj::Sun, obj::Ascendant).kind, 0);  // 10° off a conjunction
    EXPECT_EQ(Cell(s, obj::Sun, obj::FirstStar + 1).kind, 0);
    // An object without a position takes part in nothing.
    EXPECT_EQ(Cell(s, obj::Sun, obj::Mars).kind, 0);
}

TEST_F(ChartAspects, TimeAndYearRules) {
    const int s = slot::Ted;
    auto placeAll = [&] {
        h.e->chart[s].ResetPositions();
        h.EqualHouses(s, 0.0);
        h.Place(s, obj::Sun, 0.0);
        h.Place(s, obj::Pluto, 120.0);
        h.Place(s, obj::FirstMinorBody, 180.0);
        h.Place(s, obj::FirstLot, 90.0);
        h.Place(s, obj::Vertex, 60.0);
    };
    struct Case {
        const char* name;
        int year;
        bool unknownTime;
        bool pluto, minorBody, lot, vertex, ascendant;
    };
    const Case cases[] = {
        {"2000, time known", 2000, false, true, true, true, true, true},
        {"2000, time unknown", 2000, true, true, true, false, false, false},
        {"1850: no minor bodies, Pluto aspects", 1850, false, true, false, true, true, true},
        {"1750: Pluto takes part in nothing", 1750, false, false, false, true, true, true},
        {"2101: no minor bodies, no Pluto", 2101, false, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        h.SetMoment(s, c.year, 6, 1, c.unknownTime);
        placeAll();
        ComputeAspects(*h.e, s);
        EXPECT_EQ(Cell(s, obj::Sun, obj::Pluto).kind != 0, c.pluto) << c.name;
        EXPECT_EQ(Cell(s, obj::Sun, obj::FirstMinorBody).kind != 0, c.minorBody) << c.name;
        EXPECT_EQ(Cell(s, obj::Sun, obj::FirstLot).kind != 0, c.lot) << c.name;
        EXPECT_EQ(Cell(s, obj::Sun, obj::Vertex).kind != 0, c.vertex) << c.name;
        EXPECT_EQ(Cell(s, obj::Sun, obj::Ascendant).kind != 0, c.ascendant) << c.name;
    }
}

TEST_F(ChartAspects, SinglePairKeepsTheRest) {
    const int s = slot::Nat;
    h.Place(s, obj::Sun, 0.0);
    h.Place(s, obj::Moon, 90.0);
    h.Place(s, obj::Mars, 180.0);
    ComputeAspects(*h.e, s);
    h.Place(s, obj::Moon, 120.0);
    ComputeAspects(*h.e, s, obj::Moon, obj::Sun);
    EXPECT_EQ(Cell(s, obj::Sun, obj::Moon).kind, 4);
    EXPECT_EQ(Cell(s, obj::Moon, obj::Sun).kind, 4);
    EXPECT_EQ(Cell(s, obj::Sun, obj::Mars).kind, 5);   // kept
    EXPECT_EQ(Cell(s, obj::Moon, obj::Mars).kind, 3);  // stale: not requested
}

TEST_F(ChartAspects, CrossAspectsRowsAreNatal) {
    h.Place(slot::Nat, obj::Sun, 0.0);
    h.Place(slot::Nat, obj::FirstLot, 200.0);
    h.Place(slot::Tranz, obj::Mars, 181.0);
    h.Place(slot::Tranz, obj::Sun, 2.0);
    h.SetMoment(slot::Nat, 1990, 1, 1, true);  // natal time unknown: its lots take no part
    h.SetMoment(slot::Tranz, 2024, 1, 1, false);
    ComputeCrossAspects(*h.e, slot::Tranz);
    // Transit orbs: 3° × 50 % = 1.5°.
    EXPECT_EQ(Cell(slot::Tranz, obj::Sun, obj::Mars).kind, 5);
    EXPECT_DOUBLE_EQ(Cell(slot::Tranz, obj::Sun, obj::Mars).orb, 1.5);
    EXPECT_EQ(Cell(slot::Tranz, obj::Mars, obj::Sun).kind, 0);  // the row is the natal object
    EXPECT_EQ(Cell(slot::Tranz, obj::Sun, obj::Sun).kind, 0);   // 2° > 1.5°
    EXPECT_EQ(Cell(slot::Tranz, obj::FirstLot, obj::Sun).kind, 0);

    // The work slot used as a transit chart follows the display masks of slots 5 and 2.
    h.e->input[slot::Work] = h.e->input[slot::Tranz];
    h.e->chart[slot::Work] = h.e->chart[slot::Tranz];
    h.e->masks[slot::Work][obj::Mars - 1] = '0';
    ComputeCrossAspects(*h.e, slot::Work);
    EXPECT_EQ(Cell(slot::Work, obj::Sun, obj::Mars).kind, 0);
    CrossAspectRequest unmasked;
    unmasked.useDisplayMasks = false;
    ComputeCrossAspects(*h.e, slot::Work, unmasked);
    EXPECT_EQ(Cell(slot::Work, obj::Sun, obj::Mars).kind, 5);
}

TEST_F(ChartAspects, SeparatingIsDecidedByTheSlot) {
    // Transit Mars at 181.0 moving forward, natal Sun at 0: the opposition's deviation grows,
    // so it separates; transit Venus at 178.0 moving forward approaches the opposition.
    h.Place(slot::Nat, obj::Sun, 0.0);
    h.Place(slot::Tranz, obj::Mars, 181.0);
    h.Place(slot::Tranz, obj::Venus, 179.0);
    ComputeCrossAspects(*h.e, slot::Tranz);
    h.e->chart[slot::Work] = h.e->chart[slot::Tranz];
    h.Place(slot::Work, obj::Mars, 181.001);
    h.Place(slot::Work, obj::Venus, 179.001);
    CrossAspectRequest request;
    request.useDisplayMasks = false;
    ComputeCrossAspects(*h.e, slot::Work, request);
    MarkSeparating(*h.e, slot::Tranz);
    EXPECT_EQ(Cell(slot::Tranz, obj::Sun, obj::Mars).separating, 1);
    EXPECT_EQ(Cell(slot::Tranz, obj::Sun, obj::Venus).separating, 0);

    // The chart's own aspects (slot 2): the moving object is the row. Moon at 93 separates
    // from the square to the Sun at 0, Mercury at 58 applies to the sextile.
    const int s = slot::Nat;
    h.Place(s, obj::Moon, 93.0);
    h.Place(s, obj::Mercury, 58.0);
    ComputeAspects(*h.e, s);
    h.e->input[slot::Work] = h.e->input[s];
    h.e->chart[slot::Work] = h.e->chart[s];
    h.Place(slot::Work, obj::Moon, 93.01);
    h.Place(slot::Work, obj::Mercury, 58.01);
    ComputeAspects(*h.e, slot::Work);
    MarkSeparating(*h.e, s);
    EXPECT_EQ(Cell(s, obj::Moon, obj::Sun).separating, 1);
    EXPECT_EQ(Cell(s, obj::Mercury, obj::Sun).separating, 0);
}

TEST_F(ChartAspects, SeparatingWhenTheAspectLeavesItsOrb) {
    // One second later the pair is beyond the orb: it separates, measured against the
    // same aspect even though the later cell holds no aspect.
    h.Place(slot::Nat, obj::Sun, 0.0);
    h.Place(slot::Tranz, obj::Moon, 181.4999);
    ComputeCrossAspects(*h.e, slot::Tranz);
    ASSERT_EQ(Cell(slot::Tranz, obj::Sun, obj::Moon).kind, 5);
    h.e->chart[slot::Work] = h.e->chart[slot::Tranz];
    h.Place(slot::Work, obj::Moon, 181.5001);
    CrossAspectRequest request;
    request.useDisplayMasks = false;
    ComputeCrossAspects(*h.e, slot::Work, request);
    ASSERT_EQ(Cell(slot::Work, obj::Sun, obj::Moon).kind, 0);
    MarkSeparating(*h.e, slot::Tranz);
    EXPECT_EQ(Cell(slot::Tranz, obj::Sun, obj::Moon).separating, 1);
}

TEST_F(ChartAspects, MotionOfAPairIsReadWhereTheTestLooked) {
    // Own aspects: the star at 50.0 moves on to 50.01 and leaves the conjunction with the
    // Ascendant at 49.5. The test looks at the star's row only, so the pair (Ascendant, star)
    // reads its motion from the mirrored cell; an angle with a lot is examined by no row.
    const int s = slot::Nat;
    h.EqualHouses(s, 49.5);
    h.Place(s, obj::FirstStar, 50.0);
    h.Place(s, obj::FirstLot, 49.0);
    ComputeAspects(*h.e, s);
    ASSERT_EQ(Cell(s, obj::Ascendant, obj::FirstStar).kind, 1);
    ASSERT_EQ(Cell(s, obj::Ascendant, obj::FirstLot).kind, 1);
    h.e->input[slot::Work] = h.e->input[s];
    h.e->chart[slot::Work] = h.e->chart[s];
    h.Place(slot::Work, obj::FirstStar, 50.01);
    ComputeAspects(*h.e, slot::Work);
    MarkSeparating(*h.e, s);
    const AspectGrid& own = h.e->chart[s].aspects;
    EXPECT_EQ(Cell(s, obj::Ascendant, obj::FirstStar).separating, 0);  // not examined
    EXPECT_EQ(AspectMotion(own, false, obj::FirstStar, obj::Ascendant), 1);
    EXPECT_EQ(AspectMotion(own, false, obj::Ascendant, obj::FirstStar), 1);
    EXPECT_EQ(AspectMotion(own, false, obj::Ascendant, obj::FirstLot), -1);

    // Cross aspects: only the moving chart's object (the column) is examined.
    h.Place(slot::Tranz, obj::Sun, 49.8);
    h.Place(slot::Tranz, obj::Ascendant, 50.2);
    ComputeCrossAspects(*h.e, slot::Tranz);
    const AspectGrid& cross = h.e->chart[slot::Tranz].aspects;
    ASSERT_EQ(cross.at(obj::Ascendant, obj::Sun).kind, 1);
    ASSERT_EQ(cross.at(obj::FirstStar, obj::Ascendant).kind, 1);
    EXPECT_EQ(AspectMotion(cross, true, obj::Ascendant, obj::Sun), 0);
    EXPECT_EQ(AspectMotion(cross, true, obj::FirstStar, obj::Ascendant), -1);
}
