// The agreement of two charts' balance and the classes of a single object, with counters
// and positions set by hand so that the expected values follow from the definitions.
#include <gtest/gtest.h>

#include "engine/BalanceCompare.h"
#include "engine/TextKey.h"

using namespace orvelan;

namespace {

// Every group of counters sums to 12. The sign side then gives 3 + 4 + 2 = 9 pairs and the house
// side 3 + 4 + 2 + 2 = 11, which are the counts the percentages below divide by.
BalanceCounters Sample() {
    BalanceCounters c;
    c.modality = {4, 3, 5};
    c.element = {3, 3, 4, 2};
    c.polarity = {7, 5};
    c.houseClass = {5, 4, 3};
    c.houseElement = {2, 4, 3, 3};
    c.horizon = {6, 6};
    c.hemisphere = {8, 4};
    return c;
}

}  // namespace

TEST(BalanceAgreement, IdenticalChartsAgreeFully) {
    EXPECT_EQ(BalanceAgreement(Sample(), Sample(), true), 100);
    EXPECT_EQ(BalanceAgreement(Sample(), Sample(), false), 100);
    // Two all-zero counter sets still give 100, so a zero against a zero counts as agreeing,
    // unlike a zero against a nonzero count.
    EXPECT_EQ(BalanceAgreement(BalanceCounters{}, BalanceCounters{}, true), 100);
}

TEST(BalanceAgreement, ZeroAgainstThreeContributesNothing) {
    BalanceCounters a = Sample(), b = Sample();
    a.modality[0] = 0;
    b.modality[0] = 3;
    // 9 sign pairs, one of them 0: 8/9 = 88.9 %; with the 11 house pairs 19/20 = 95 %.
    EXPECT_EQ(BalanceAgreement(a, b, false), 89);
    EXPECT_EQ(BalanceAgreement(a, b, true), 95);
}

TEST(BalanceAgreement, UnknownTimesCompareTheSignsOnly) {
    BalanceCounters a = Sample(), b = Sample();
    // Clearing all of b's house-side counters leaves only its sign counters to compare, so with
    // false the result stays 100.
    b.houseClass = {0, 0, 0};
    b.houseElement = {0, 0, 0, 0};
    b.horizon = {0, 0};
    b.hemisphere = {0, 0};
    EXPECT_EQ(BalanceAgreement(a, b, false), 100);
    // Known times: 9 equal sign pairs and 11 house pairs, none agreeing: r(x, 0) = 0.
    EXPECT_EQ(BalanceAgreement(a, b, true), 45);  // 9 / 20
    // Only the second polarity count now differs, 5 against 4. One of the nine sign pairs drops to
    // 0.8 while modality and element still match.
    b.polarity = {7, 4};                           // r = 4/5
    EXPECT_EQ(BalanceAgreement(a, b, false), 98);  // (8 + 0.8) / 9 = 97.8 %
}

TEST(ObjectBalanceClasses, SignHouseAndHalves) {
    ChartData c;
    // Angles: ASC 0° Aries, DSC 180°, MC 270°, IC 90°.
    c.pl[obj::Ascendant].delka = 0.0;
    c.pl[obj::Descendant].delka = 180.0;
    c.pl[obj::Midheaven].delka = 270.0;
    c.pl[obj::ImumCoeli].delka = 90.0;
    // Mars at 15° Leo (fixed, fire, odd) in house 5 (succedent, fire), between ASC and DSC
    // going forward: below the horizon; between IC and MC going forward: west.
    c.pl[obj::Mars].delka = 135.0;
    c.pl[obj::Mars].znameni = 5;
    c.pl[obj::Mars].Dum = 5;
    // The third argument says whether the time is known. With true the 20 classes cover the sign,
    // the house and the two halves of the chart.
    const BalanceClasses k = ObjectBalanceClasses(c, obj::Mars, true);
    const BalanceClasses expected = {false, true, false, false, true, false, true, false, false, false,
                                     true,  false, false, false, true, false, false, true, false, true};
    EXPECT_EQ(k, expected);
    // Time unknown: the sign classes only.
    const BalanceClasses signs = ObjectBalanceClasses(c, obj::Mars, false);
    const BalanceClasses expectedSigns = {false, true, false, false, false, false, true, false, false, false,
                                          false, false, false, false, true, false, false, false, false, false};
    // Against the full result, the same three sign entries stay true and the four entries set by
    // house, horizon and hemisphere fall to false.
    EXPECT_EQ(signs, expectedSigns);
}

TEST(IsValidNewKey, TableOfCases) {
    struct Case {
        const char* name;
        TextKey key;
        bool valid;
    };
    // Read against the case names, entry three holds a sign, four a house, five an aspect, six a
    // second object, seven a second sign and eight a natal house; a leading 2 or 3 marks partner
    // and transit keys. Natal pairs are accepted only with the lower object first, while partner
    // pairs take either order. Star code 300 may pair with another star, but 301 and 302 may not
    // pair with each other.
    const Case cases[] = {
        {"Sun in Aries", {1, 1, 1, 0, 0, 0, 0, 0}, true},
        {"Sun in house 5", {1, 1, 0, 5, 0, 0, 0, 0}, true},
        {"the first object alone", {1, 1, 0, 0, 0, 0, 0, 0}, false},
        {"no first object", {1, 0, 1, 0, 0, 0, 0, 0}, false},
        {"Sun conjunct Moon", {1, 1, 0, 0, 1, 2, 0, 0}, true},
        {"the same pair reversed", {1, 2, 0, 0, 1, 1, 0, 0}, false},
        {"an aspect without a second object", {1, 1, 0, 0, 1, 0, 0, 0}, false},
        {"a second object without an aspect", {1, 1, 1, 0, 0, 2, 0, 0}, false},
        {"a second sign without an aspect", {1, 1, 1, 0, 0, 0, 3, 0}, false},
        {"cusp I in Aries", {1, 31, 1, 0, 0, 0, 0, 0}, true},
        {"cusp I in a house", {1, 31, 0, 5, 0, 0, 0, 0}, false},
        {"two cusps", {1, 31, 0, 0, 1, 33, 0, 0}, false},
        {"cusp and fixed star", {1, 31, 0, 0, 1, 300, 0, 0}, true},
        {"cusp and the last fixed star", {1, 42, 0, 0, 5, 364, 0, 0}, true},
        {"two fixed stars", {1, 301, 0, 0, 1, 302, 0, 0}, false},
        {"star code 300 with another star", {1, 300, 0, 0, 1, 301, 0, 0}, true},
        {"the node pair", {1, 11, 0, 0, 5, 12, 0, 0}, false},
        {"two axes", {1, 13, 0, 0, 5, 15, 0, 0}, false},
        {"the Vertex pair", {1, 19, 0, 0, 5, 20, 0, 0}, false},
        {"Moon and ASC", {1, 2, 0, 0, 3, 13, 0, 0}, true},
        {"partner aspect", {2, 1, 0, 0, 1, 2, 0, 0}, true},
        {"partner aspect, any pair order", {2, 5, 0, 0, 1, 1, 0, 0}, true},
        {"partner object in a natal house", {2, 1, 0, 0, 0, 0, 0, 7}, true},
        {"partner object in a natal house with a sign", {2, 1, 3, 0, 0, 0, 0, 7}, false},
        {"partner object without a house", {2, 1, 0, 0, 0, 0, 0, 0}, false},
        {"transit aspect without a second object", {3, 6, 0, 0, 3, 0, 0, 0}, false},
        {"transit object in a natal house", {3, 6, 0, 0, 0, 0, 0, 10}, true},
        {"transit object with its own house", {3, 6, 0, 4, 0, 0, 0, 10}, false},
    };
    // Streaming the case name into each expectation labels which row of the table failed.
    for (const Case& c : cases) EXPECT_EQ(IsValidNewKey(c.key), c.valid) << c.name;
}
