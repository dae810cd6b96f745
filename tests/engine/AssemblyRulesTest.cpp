// Lots, signs and houses, rulers and the composite chart on hand-made positions.
#include <gtest/gtest.h>

#include "HandMadeChart.h"
#include "engine/Composite.h"
#include "engine/Lots.h"
#include "engine/SignsAndHouses.h"

using namespace orvelan;
using orvelan::testing::HandMadeEngine;

namespace {
const double kPlanets[10] = {10.0, 100.0, 20.0, 50.0, 200.0, 250.0, 300.0, 330.0, 5.0, 215.0};
void PlacePlanets(HandMadeEngine& h, int slot, double shift = 0.0) {
    for (int p = 1; p <= 10; ++p) h.Place(slot, p, Normalize360(kPlanets[p - 1] + shift));
}
// Person A and person B 40° further, with equal houses from 350° and 30°.
void PlaceTwoCharts(HandMadeEngine& h) {
    PlacePlanets(h, slot::Nat);
    PlacePlanets(h, slot::Par, 40.0);
    h.EqualHouses(slot::Nat, 350.0);
    h.EqualHouses(slot::Par, 30.0);
}
}  // namespace

TEST(Lots, DayAndNight) {
    HandMadeEngine h;
    const int s = slot::Nat;
    PlacePlanets(h, s);
    // Ascendant 100°: the Sun at 10° lies above the horizon (day).
    h.EqualHouses(s, 100.0);
    ComputeLots(*h.e, s);
    EXPECT_FALSE(IsNightChart(h.e->chart[s]));
    EXPECT_DOUBLE_EQ(h.At(s, 112).delka, 10.0);   // ASC + Sun - Moon
    EXPECT_DOUBLE_EQ(h.At(s, 113).delka, 90.0);   // ASC + Sun - Mercury
    EXPECT_DOUBLE_EQ(h.At(s, 120).delka, 190.0);  // j = 2, k = 1: ASC + Moon - Sun
    EXPECT_DOUBLE_EQ(h.At(s, 183).delka, 135.0);  // j = 9, k = 8: ASC + Neptune - Uranus
    h.settings.Set("DenNoc", "1");
    ComputeLots(*h.e, s);
    EXPECT_DOUBLE_EQ(h.At(s, 112).delka, 10.0);  // by day "DenNoc" changes nothing
    h.settings.Set("DenNoc", "0");

    // Ascendant 0°: the Sun at 10° is below the horizon. "DenNoc" off: the day formula stays.
    h.EqualHouses(s, 0.0);
    EXPECT_TRUE(IsNightChart(h.e->chart[s]));
    ComputeLots(*h.e, s);
    EXPECT_DOUBLE_EQ(h.At(s, 112).delka, Normalize360(0.0 + 10.0 - 100.0));
    // With "DenNoc" = "1" lot 112 becomes ASC + Moon - Sun.
    h.settings.Set("DenNoc", "1");
    ComputeLots(*h.e, s);
    EXPECT_DOUBLE_EQ(h.At(s, 112).delka, 90.0);
    EXPECT_DOUBLE_EQ(h.At(s, 120).delka, 270.0);
}

TEST(SignsAndHouses, CuspsSignsAndRulers) {
    HandMadeEngine h;
    const int s = slot::Nat;
    h.EqualHouses(s, 15.0);  // cusps at 15, 45, ..., 345
    h.Place(s, obj::Sun, 15.0);    // exactly on the Ascendant: house XII
    h.Place(s, obj::Moon, 45.0);   // exactly on cusp II: house II
    h.Place(s, obj::Mercury, 44.99);
    h.Place(s, obj::Venus, 360.0);  // 360 is Aries
    h.Place(s, obj::Mars, 29.9999);
    h.Place(s, obj::Jupiter, 210.0);
    AssignSignsAndHouses(*h.e, s);
    EXPECT_EQ(h.At(s, obj::Sun).Dum, 12);
    EXPECT_EQ(h.At(s, obj::Moon).Dum, 2);
    EXPECT_EQ(h.At(s, obj::Mercury).Dum, 1);
    EXPECT_EQ(h.At(s, obj::Venus).znameni, 1);
    EXPECT_EQ(h.At(s, obj::Venus).Dum, 12);
    EXPECT_EQ(h.At(s, obj::Mars).znameni, 1);
    EXPECT_EQ(h.At(s, obj::Jupiter).znameni, 8);
    // Usual rulers: Aries Mars, Scorpio Pluto; the ruler's house.
    EXPECT_EQ(h.At(s, obj::Venus).Vladce, obj::Mars);
    EXPECT_EQ(h.At(s, obj::Venus).VladcevDome, 1);  // Mars at 29.99 lies in house I (15..45)
    EXPECT_EQ(h.At(s, obj::Jupiter).Vladce, obj::Pluto);
    EXPECT_EQ(h.At(s, obj::Jupiter).VladcevDome, 0);  // Pluto has no position here
    EXPECT_EQ(h.At(s, obj::FirstCusp + 3).Dum, 4);    // each cusp begins its own house

    // Unknown time: signs, no houses, no angles.
    h.SetMoment(s, 2000, 1, 1, true);
    for (auto& p : h.e->chart[s].pl) p.Dum = p.znameni = 0;
    AssignSignsAndHouses(*h.e, s);
    EXPECT_EQ(h.At(s, obj::Sun).Dum, 0);
    EXPECT_EQ(h.At(s, obj::Sun).znameni, 1);
    EXPECT_EQ(h.At(s, obj::Ascendant).znameni, 0);
    EXPECT_EQ(h.At(s, obj::FirstCusp).znameni, 0);
}

TEST(SignsAndHouses, NatalHousesOfTransits) {
    HandMadeEngine h;
    h.EqualHouses(slot::Nat, 100.0);
    h.EqualHouses(slot::Tranz, 0.0);
    h.Place(slot::Tranz, obj::Saturn, 105.0);
    AssignSignsAndHouses(*h.e, slot::Tranz);
    EXPECT_EQ(h.At(slot::Tranz, obj::Saturn).Dum, 4);
    EXPECT_EQ(h.At(slot::Tranz, obj::Saturn).DumNat, 1);
    h.SetMoment(slot::Nat, 1980, 1, 1, true);
    h.At(slot::Tranz, obj::Saturn).DumNat = 0;
    AssignSignsAndHouses(*h.e, slot::Tranz);
    EXPECT_EQ(h.At(slot::Tranz, obj::Saturn).DumNat, 0);
}

TEST(SignsAndHouses, ChosenRulers) {
    HandMadeEngine h;
    h.Place(slot::Nat, obj::Sun, 220.0);  // Scorpio: Pluto by default
    AssignSignsAndHouses(*h.e, slot::Nat);
    EXPECT_EQ(h.At(slot::Nat, obj::Sun).Vladce, obj::Pluto);
    h.e->rulers[8] = obj::Mars;
    AssignSignsAndHouses(*h.e, slot::Nat);
    EXPECT_EQ(h.At(slot::Nat, obj::Sun).Vladce, obj::Mars);
}

TEST(Composite, BothTimesKnown) {
    HandMadeEngine h;
    PlaceTwoCharts(h);
    h.At(slot::Nat, obj::Sun).deklinace = 4.0;
    h.At(slot::Par, obj::Sun).deklinace = 20.0;
    h.Place(slot::Nat, obj::FirstStar, 100.0);
    h.Place(slot::Par, obj::FirstStar, 100.1);
    ComputeComposite(*h.e);
    const ChartData& c = h.e->chart[slot::Composite];
    EXPECT_DOUBLE_EQ(c.pl[obj::Sun].delka, 30.0);
    EXPECT_DOUBLE_EQ(c.pl[obj::Sun].deklinace, 12.0);
    EXPECT_DOUBLE_EQ(c.pl[obj::Neptune].delka, 25.0);
    EXPECT_DOUBLE_EQ(c.pl[obj::FirstCusp].delka, 10.0);  // 350 and 30: midpoint across 0°
    EXPECT_DOUBLE_EQ(c.pl[obj::FirstCusp + 6].delka, 190.0);
    EXPECT_EQ(c.pl[obj::Sun].Dum, 1);  // 30° in the composite house I (10..40)
    EXPECT_EQ(c.pl[obj::Sun].znameni, 2);
    EXPECT_FALSE(IsSet(c.pl[obj::Sun].rychlost));
    EXPECT_FALSE(c.pl[obj::Sun].retr);
    EXPECT_TRUE(IsSet(c.pl[obj::Ascendant].delka));
}

TEST(Composite, OneTimeUnknown) {
    HandMadeEngine h;
    PlaceTwoCharts(h);
    for (int o : {obj::FirstMinorBody, obj::Node, obj::WhiteMoon, obj::FirstStar, obj::Vertex, obj::FirstLot}) {
        h.Place(slot::Nat, o, 50.0);
        h.Place(slot::Par, o, 60.0);
    }
    h.SetMoment(slot::Par, 1995, 3, 3, true);
    ComputeComposite(*h.e);
    const ChartData& c = h.e->chart[slot::Composite];
    EXPECT_DOUBLE_EQ(c.pl[obj::Sun].delka, 30.0);
    for (int o : {obj::FirstMinorBody, obj::Node, obj::WhiteMoon, obj::FirstStar}) EXPECT_DOUBLE_EQ(c.pl[o].delka, 55.0) << o;
    for (int o : {obj::Ascendant, obj::Vertex, obj::FirstLot, obj::FirstCusp}) EXPECT_FALSE(IsSet(c.pl[o].delka)) << o;
    EXPECT_EQ(c.pl[obj::Sun].Dum, 0);
    EXPECT_EQ(c.pl[obj::Sun].VladcevDome, 0);

    // A partner born in 1890: no minor bodies in the composite; Pluto stays.
    h.SetMoment(slot::Par, 1890, 3, 3, false);
    ComputeComposite(*h.e);
    EXPECT_FALSE(IsSet(c.pl[obj::FirstMinorBody].delka));
    EXPECT_TRUE(IsSet(c.pl[obj::Pluto].delka));
}
