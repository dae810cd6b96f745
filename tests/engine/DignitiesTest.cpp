#include <gtest/gtest.h>

#include "HandMadeChart.h"
#include "engine/Balance.h"
#include "engine/Dignities.h"
#include "engine/Points.h"
#include "engine/SignsAndHouses.h"

using namespace orvelan;
using orvelan::testing::HandMadeEngine;

namespace {

// Dignity names as phrases 996..1005 and the planet names 833..842, short for the tests.
void SetPhrases(MapPhrases& p) {
    const char* dignities[] = {"Dom", "Rec", "Exa", "Fal", "Det", "Ele", "Dec", "Fac", "Ter", "Per"};
    for (int i = 0; i < 10; ++i) p.Set(996 + i, dignities[i]);
    const char* planets[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
    for (int i = 0; i < 10; ++i) p.Set(833 + i, planets[i]);
}

struct Chart {
    HandMadeEngine h;
    int slot = slot::Nat;
    Chart() { SetPhrases(h.phrases); }
    void Place(int planet, double longitude) {
        h.Place(slot, planet, longitude);
        h.At(slot, planet).znameni = SignOf(longitude);
    }
    const PL& Dignified() {
        ComputeDignities(*h.e, slot);
        return h.At(slot, obj::Sun);
    }
    const DignityRow& Row(int planet) { return h.e->chart[slot].dignity[planet]; }
};

}  // namespace

TEST(Dignities, SignTablesAgreeWithTheTraditionalTable) {
    // Domicile, exaltation, detriment and fall of the seven classical planets as in
    // W. Lilly, Christian Astrology (1647), "Table of the Essential Dignities", p. 104.
    struct Case {
        int planet;
        int domicile[2], exaltation, detriment[2], fall;
    };
    const Case classical[] = {
        {obj::Sun, {5, 0}, 1, {11, 0}, 7},   {obj::Moon, {4, 0}, 2, {10, 0}, 8},
        {obj::Mercury, {3, 6}, 6, {9, 12}, 12}, {obj::Venus, {2, 7}, 12, {8, 1}, 6},
        {obj::Mars, {1, 8}, 10, {7, 2}, 4},  {obj::Jupiter, {9, 12}, 4, {3, 6}, 10},
        {obj::Saturn, {10, 11}, 7, {4, 5}, 1},
    };
    for (const Case& c : classical) {
        for (int sign = 1; sign <= 12; ++sign) {
            EXPECT_EQ(HasDomicile(c.planet, sign), sign == c.domicile[0] || sign == c.domicile[1]) << c.planet << " " << sign;
            EXPECT_EQ(HasDetriment(c.planet, sign), sign == c.detriment[0] || sign == c.detriment[1]) << c.planet << " " << sign;
            EXPECT_EQ(HasFall(c.planet, sign), sign == c.fall) << c.planet << " " << sign;
        }
        EXPECT_TRUE(HasExaltation(c.planet, c.exaltation)) << c.planet;
    }
    // The Egyptian terms of Aries (same table): Jupiter 0-6, Venus 6-12, Mercury 12-20,
    // Mars 20-25, Saturn 25-30. Our Pisces gives Venus 0-11 and Jupiter 11-16.
    EXPECT_TRUE(HoldsTerm(obj::Jupiter, 5.99));
    EXPECT_FALSE(HoldsTerm(obj::Jupiter, 6.0));
    EXPECT_TRUE(HoldsTerm(obj::Venus, 6.0));
    EXPECT_TRUE(HoldsTerm(obj::Saturn, 29.9));
    EXPECT_TRUE(HoldsTerm(obj::Jupiter, 341.0));
    // Saturn at 5° Sagittarius holds the term, shared with Jupiter.
    EXPECT_TRUE(HoldsTerm(obj::Saturn, 245.0));
    EXPECT_TRUE(HoldsTerm(obj::Jupiter, 245.0));
    // Chaldean faces from 0° Aries: Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter.
    EXPECT_TRUE(HoldsFace(obj::Mars, 5.0));
    EXPECT_TRUE(HoldsFace(obj::Sun, 15.0));
    EXPECT_TRUE(HoldsFace(obj::Jupiter, 135.0));
    EXPECT_FALSE(HoldsFace(obj::Sun, 135.0));
    EXPECT_TRUE(HoldsFace(obj::Sun, 155.0));
    EXPECT_TRUE(HoldsFace(obj::Mars, 355.0));
    EXPECT_FALSE(HoldsFace(obj::Uranus, 5.0));
    // Decans by triplicity (Leo: Sun, Jupiter, Mars) and the outer planets' own decans.
    EXPECT_TRUE(HoldsDecan(obj::Sun, 125.0));
    EXPECT_TRUE(HoldsDecan(obj::Jupiter, 135.0));
    EXPECT_TRUE(HoldsDecan(obj::Mars, 145.0));
    EXPECT_TRUE(HoldsDecan(obj::Uranus, 85.0));
    EXPECT_FALSE(HoldsDecan(obj::Uranus, 90.0));
    EXPECT_TRUE(HoldsDecan(obj::Pluto, 255.0));
}

TEST(Dignities, SunInLeoAndInVirgo) {
    Chart c;
    c.Place(obj::Sun, 135.0);  // 15° Leo
    const PL& sun = c.Dignified();
    EXPECT_EQ(sun.Sila.rfind("Dom", 0), 0u) << sun.Sila;
    EXPECT_EQ(c.Row(obj::Sun)[dignity::Face], 0);
    EXPECT_EQ(c.Row(obj::Sun)[dignity::Peregrine], 0);
    EXPECT_EQ(sun.Sila, "Dom, Ele");  // 130°–140° is Jupiter's decan
    c.Place(obj::Sun, 155.0);  // 5° Virgo: its own face, nothing else
    EXPECT_EQ(c.Dignified().Sila, "Fac");
    EXPECT_EQ(c.Row(obj::Sun)[dignity::Peregrine], 0);
    c.Place(obj::Sun, 165.0);  // 15° Virgo: peregrine
    EXPECT_EQ(c.Dignified().Sila, "Per");
}

TEST(Dignities, MutualReception) {
    Chart c;
    c.Place(obj::Venus, 15.0);   // Aries, ruled by Mars
    c.Place(obj::Mars, 190.0);   // Libra, ruled by Venus
    c.Place(obj::Jupiter, 230.0);  // Scorpio
    c.Place(obj::Neptune, 12.0);   // Aries
    c.Place(obj::Moon, 345.0);     // Pisces: Jupiter, then Neptune
    c.Dignified();
    EXPECT_EQ(c.Row(obj::Venus)[dignity::Reception], 1);
    EXPECT_EQ(c.Row(obj::Venus)[dignity::ReceptionPartner], obj::Mars);
    EXPECT_EQ(c.h.At(c.slot, obj::Venus).Sila.rfind("Rec Mars, Det", 0), 0u) << c.h.At(c.slot, obj::Venus).Sila;
    EXPECT_EQ(c.Row(obj::Mars)[dignity::ReceptionPartner], obj::Venus);
    // The Moon in Pisces: Jupiter stands in Scorpio, not a sign of the Moon: no reception.
    EXPECT_EQ(c.Row(obj::Moon)[dignity::Reception], 0);
    // Mars in Pisces: Jupiter in Scorpio is a reception, Neptune in Aries replaces it.
    c.Place(obj::Mars, 345.0);
    c.Dignified();
    EXPECT_EQ(c.Row(obj::Mars)[dignity::Reception], 1);
    EXPECT_EQ(c.Row(obj::Mars)[dignity::ReceptionPartner], obj::Neptune);
    // A planet in its domicile is not tested.
    c.Place(obj::Mars, 15.0);
    c.Place(obj::Venus, 45.0);
    c.Dignified();
    EXPECT_EQ(c.Row(obj::Mars)[dignity::Reception], 0);
}

TEST(Points, SixteenMinutesFromTheSun) {
    Chart c;
    c.Place(obj::Sun, 100.0);
    auto mercuryAt = [&](double minutes) {
        c.Place(obj::Mercury, 100.0 + minutes / 60.0);
        ComputeDignities(*c.h.e, c.slot);
        return StrengthPoints(c.h.e->chart[c.slot], obj::Mercury);
    };
    EXPECT_EQ(mercuryAt(16.0) - mercuryAt(16.1), 10);
    EXPECT_EQ(mercuryAt(-16.0) - mercuryAt(-16.1), 10);
    EXPECT_EQ(mercuryAt(7 * 60.0) - mercuryAt(6.9 * 60.0), 1);   // -4 against -5
    EXPECT_EQ(mercuryAt(12 * 60.0) - mercuryAt(11.9 * 60.0), 9);  // +5 against -4
}

TEST(Points, OnePlanetByHand) {
    Chart c;
    // Mars at 5° Capricorn (275°), retrograde, slow, in house 12, Saturn (ruler of
    // Capricorn) in Aries, Venus square 3° off, Sun 40° away.
    c.Place(obj::Sun, 235.0);
    c.Place(obj::Mars, 275.0);
    c.Place(obj::Saturn, 10.0);
    auto& mars = c.h.At(c.slot, obj::Mars);
    mars.retr = true;
    mars.rychlost = -0.3;
    mars.Dum = 12;
    c.h.e->chart[c.slot].aspects.at(obj::Mars, obj::Venus).kind = 3;
    c.h.e->chart[c.slot].aspects.at(obj::Mars, obj::Saturn).kind = 3;  // a square to Saturn: -3
    ComputeDignities(*c.h.e, c.slot);
    EXPECT_EQ(mars.Sila, "Rec Saturn, Exa");
    // exaltation +4, reception +5, slow -2, retrograde -5, house 12 -5, 40° from the Sun +5,
    // Venus square 0, Saturn square -3.
    EXPECT_EQ(StrengthPoints(c.h.e->chart[c.slot], obj::Mars), 4 + 5 - 2 - 5 - 5 + 5 + 0 - 3);
    // The Moon's phase counts for the Moon only: +2 waxing, -2 otherwise.
    c.Place(obj::Moon, 200.0);
    auto& moon = c.h.At(c.slot, obj::Moon);
    moon.Faze = 1;
    ComputeDignities(*c.h.e, c.slot);
    const int waxing = StrengthPoints(c.h.e->chart[c.slot], obj::Moon);
    moon.Faze = 3;
    EXPECT_EQ(waxing - StrengthPoints(c.h.e->chart[c.slot], obj::Moon), 4);
}

TEST(Balance, CountersAndUnknownTime) {
    HandMadeEngine h;
    const int s = slot::Nat;
    const double longitudes[11] = {0, 10.0, 40.0, 70.0, 100.0, 130.0, 160.0, 190.0, 220.0, 250.0, 280.0};
    h.EqualHouses(s, 0.0);
    for (int p = 1; p <= 10; ++p) {
        h.Place(s, p, longitudes[p]);
        h.At(s, p).znameni = SignOf(longitudes[p]);
        h.At(s, p).Dum = SignOf(longitudes[p]);  // equal houses from 0° Aries
    }
    // Signs: Sun Aries, Moon Taurus, Mercury Gemini, Venus Cancer, Mars Leo, Jupiter Virgo,
    // Saturn Libra, Uranus Scorpio, Neptune Sagittarius, Pluto Capricorn.
    BalanceCounters c = CountBalance(h.e->chart[s], true);
    EXPECT_EQ(c.modality[0], 2 + 1 + 1 + 1);  // Sun twice, Venus, Saturn, Pluto
    EXPECT_EQ(c.modality[1], 2 + 1 + 1);      // Moon twice, Mars, Uranus
    EXPECT_EQ(c.modality[2], 1 + 1 + 1);      // Mercury, Jupiter, Neptune
    EXPECT_EQ(c.element[0], 2 + 1 + 1);       // Sun twice, Mars, Neptune
    EXPECT_EQ(c.element[1], 2 + 1 + 1);       // Moon twice, Jupiter, Pluto
    EXPECT_EQ(c.polarity[0], 2 + 1 + 1 + 1 + 1);
    EXPECT_EQ(c.houseClass[0], c.modality[0]);
    // Ascendant 0°: Sun..Jupiter (0..130°) lie from the Ascendant forward to the Descendant.
    EXPECT_EQ(c.horizon[1], 2 + 2 + 1 + 1 + 1 + 1);
    EXPECT_EQ(c.horizon[0], 4);
    // Midheaven 270°: from there forward to the IC at 90° are the Sun, Moon, Mercury, Venus? no,
    // Venus at 100° is past the IC; Pluto at 280° is after the MC.
    EXPECT_EQ(c.hemisphere[0], 2 + 2 + 1 + 1);
    EXPECT_EQ(c.hemisphere[1], 6);

    const BalanceCounters unknown = CountBalance(h.e->chart[s], false);
    EXPECT_EQ(unknown.houseClass, (std::array<std::uint8_t, 3>{}));
    EXPECT_EQ(unknown.houseElement, (std::array<std::uint8_t, 4>{}));
    EXPECT_EQ(unknown.horizon, (std::array<std::uint8_t, 2>{}));
    EXPECT_EQ(unknown.hemisphere, (std::array<std::uint8_t, 2>{}));
    EXPECT_EQ(unknown.modality, c.modality);
}

TEST(Balance, SummaryRows) {
    std::vector<std::string> suma;
    for (int i = 1; i <= 26; ++i) suma.push_back("R" + std::to_string(i));
    struct Case {
        const char* name;
        BalanceCounters c;
        const char* expected;
    };
    auto counters = [](std::array<std::uint8_t, 3> mod, std::array<std::uint8_t, 4> el, std::array<std::uint8_t, 3> hc,
                       std::array<std::uint8_t, 4> he, std::array<std::uint8_t, 2> pol, std::array<std::uint8_t, 2> hor,
                       std::array<std::uint8_t, 2> hem) {
        BalanceCounters b;
        b.modality = mod;
        b.element = el;
        b.houseClass = hc;
        b.houseElement = he;
        b.polarity = pol;
        b.horizon = hor;
        b.hemisphere = hem;
        return b;
    };
    const Case cases[] = {
        // Even spread: yang = yin, nothing dominant.
        {"balanced", counters({4, 4, 4}, {3, 3, 3, 3}, {4, 4, 4}, {3, 3, 3, 3}, {6, 6}, {6, 6}, {6, 6}), "R7 "},
        // Unknown time: signs only; yang 9 against yin 3 (difference 6): row 2; cardinal
        // 8 against 2 and 2: dominant; fire 6 against 2: dominant; water 0: weak.
        {"signs only", counters({8, 2, 2}, {6, 2, 4, 0}, {0, 0, 0}, {0, 0, 0, 0}, {9, 3}, {0, 0}, {0, 0}),
         "R2 R14 R19 R26 "},
        // Yin ahead by 12, east and below strong; a weak mutable adds a blank only.
        {"yin and the eastern night", counters({6, 6, 0}, {3, 3, 3, 3}, {6, 6, 0}, {3, 3, 3, 3}, {0, 12}, {2, 10}, {10, 2}),
         "R6 R8 R10  "},
        {"yang by exactly 3", counters({4, 4, 4}, {3, 3, 3, 3}, {4, 4, 4}, {3, 3, 3, 3}, {7, 5}, {7, 6}, {6, 6}), "R1 "},
        {"west above", counters({4, 4, 4}, {3, 3, 3, 3}, {4, 4, 4}, {3, 3, 3, 3}, {6, 6}, {10, 2}, {2, 10}),
         "R2 R9 R12 "},  // yang 16 against yin 8
    };
    for (const Case& c : cases) EXPECT_EQ(BalanceSummary(c.c, suma), c.expected) << c.name;
}
