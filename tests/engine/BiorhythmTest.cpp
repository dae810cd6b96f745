#include <gtest/gtest.h>

#include "engine/Biorhythm.h"
#include "engine/TimeBase.h"

using namespace orvelan;

TEST(Biorhythm, ValuesOnBothSidesOfTheBirth) {
    // sin(2 pi k / P) worked by hand for k = 6 and 100 days after the birth and 6 and 1 days
    // before it; before the birth the cycles run backwards, not mirrored.
    struct Case {
        int days;
        double physical, emotional, intellectual;
    };
    const Case cases[] = {
        {6, 0.997669, 0.974928, 0.909632},
        {100, 0.816970, -0.433884, 0.189251},
        {-6, -0.997669, -0.974928, -0.909632},
        {-1, -0.269797, -0.222521, -0.189251},
    };
    const double birth = EncodeCivil(2000, 1, 1, 15, 30);
    for (const Case& c : cases) {
        const auto rows = ComputeBiorhythm(birth, EncodeCivil(2000, 1, 1) + c.days, 1);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].days, c.days);
        EXPECT_NEAR(rows[0].value[0], c.physical, 1e-6) << c.days;
        EXPECT_NEAR(rows[0].value[1], c.emotional, 1e-6) << c.days;
        EXPECT_NEAR(rows[0].value[2], c.intellectual, 1e-6) << c.days;
    }
}

TEST(Biorhythm, Marks) {
    // The birth day is critical in all three cycles, the next day semi-critical.
    const auto rows = ComputeBiorhythm(EncodeCivil(1990, 5, 5), EncodeCivil(1990, 5, 4), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(rows[0].mark[c], BioMark::SemiCritical);
        EXPECT_EQ(rows[1].mark[c], BioMark::Critical);
        EXPECT_EQ(rows[2].mark[c], BioMark::SemiCritical);
    }
    struct Case {
        int position;
        BioMark mark;
    };
    const Case physical[] = {{11, BioMark::Critical}, {10, BioMark::SemiCritical}, {12, BioMark::SemiCritical},
                             {5, BioMark::Plus},      {15, BioMark::Minus},        {22, BioMark::SemiCritical}};
    for (const Case& c : physical) EXPECT_EQ(BioMarkOf(c.position, 23), c.mark) << c.position;
    EXPECT_EQ(BioMarkOf(14, 28), BioMark::Critical);
    EXPECT_EQ(BioMarkOf(16, 33), BioMark::Critical);
    // Days before the birth take the positions counted backwards: one day before is 22.
    EXPECT_EQ(BioPosition(-1, 23), 22);
}

TEST(Biorhythm, WomensDays) {
    // Kind 1: physical position 2..9 with emotional 16..26; kind 2: physical 13..21 with
    // emotional 2..12. Positions worked by hand: 72 -> (3, 16), 40 -> (17, 12),
    // -51 -> (18, 5), 20 -> (20, 20).
    EXPECT_EQ(BioWomenDay(72), 1);
    EXPECT_EQ(BioWomenDay(40), 2);
    EXPECT_EQ(BioWomenDay(-51), 2);
    EXPECT_EQ(BioWomenDay(20), 0);
}
