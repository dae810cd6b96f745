/*
 * Checks the engine's text formatting against expected strings: angles as degrees and minutes,
 * longitudes within a sign, zone offsets, Roman numerals, font specs, display masks and date-time
 * patterns. The HandMadeEngine supplies the phrase table and settings that the sign labels and the
 * settings-based overloads read. Most checks are single expected strings; zone offsets are also
 * read back over a whole range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HandMadeChart.h"
#include "engine/Format.h"

using namespace orvelan;
using orvelan::testing::HandMadeEngine;

namespace {
const std::string kDeg = "\xC2\xB0";
const std::string kMin = "\xC2\xB4";
// Expected angle text is the degrees, kDeg, a space, the minutes and kMin, so every case below
// shares one layout.
std::string Angle(const std::string& d, const std::string& m) { return d + kDeg + " " + m + kMin; }
}  // namespace

TEST(Format, Angles) {
    struct Case {
        double x;
        std::string expected;
    };
    // Example: 29.9999 is 29° 59.994′, and the minutes round to 60, which carries into 30° 00′.
    // 10° plus half a minute is a tie, and it shows as 00.
    const Case cases[] = {
        {12.5, Angle("12", "30")},
        {0.0, Angle("0", "00")},
        {-0.5, Angle("-0", "30")},       // between -1 and 0 the sign is kept
        {-12.25, Angle("-12", "15")},
        {29.9999, Angle("30", "00")},    // a rounded 60 carries into the degree
        {-3.9999, Angle("-4", "00")},    // away from zero for negative values
        {359.9999, Angle("0", "00")},    // 360 shows as 0
        {10.0 + 0.5 / 60.0, Angle("10", "00")},  // half a minute rounds to even: 0
        {10.0 + 1.5 / 60.0, Angle("10", "02")},  // 1.5 rounds to 2
        {std::nan(""), "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAngle(c.x), c.expected) << c.x;

    FormatSettings decimal;
    // With decimalDegrees, FormatValue prints two decimals followed by kDeg instead of degrees and
    // minutes.
    decimal.decimalDegrees = true;
    EXPECT_EQ(FormatValue(12.345, decimal), "12.35" + kDeg);
    EXPECT_EQ(FormatValue(12.5, FormatSettings{}), Angle("12", "30"));
    EXPECT_EQ(FormatValue(std::nan(""), decimal), "-");
}

TEST(Format, LongitudesWithinTheSign) {
    HandMadeEngine h;
    const char* labels[] = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
    // The label for sign i is phrase 894 + i, which the expected strings below rely on.
    for (int i = 0; i < 12; ++i) h.phrases.Set(894 + i, labels[i]);
    const FormatSettings plain;
    EXPECT_EQ(FormatLongitude(0.0, plain, h.phrases), "0 Ari 00");
    // 135.25 is 4 × 30 + 15.25, so it lands in the fifth sign at 15° 15′.
    EXPECT_EQ(FormatLongitude(135.25, plain, h.phrases), "15 Leo 15");
    // 29°59.7′ of Aries shows as 0° of Taurus.
    EXPECT_EQ(FormatLongitude(29.0 + 59.7 / 60.0, plain, h.phrases), "0 Tau 00");
    // 359° 59.8′ rounds up to 360, which wraps to 0 of the first sign, the same as 360.0 itself.
    EXPECT_EQ(FormatLongitude(359.0 + 59.8 / 60.0, plain, h.phrases), "0 Ari 00");
    EXPECT_EQ(FormatLongitude(360.0, plain, h.phrases), "0 Ari 00");
    EXPECT_EQ(FormatLongitude(std::nan(""), plain, h.phrases), "-");
    FormatSettings ecliptic;
    ecliptic.eclipticLongitude = true;
    EXPECT_EQ(FormatLongitude(135.25, ecliptic, h.phrases), Angle("135", "15"));
    // Through the settings.
    h.settings.Set("EkliptikDelka", "1");
    h.settings.Set("StupneDecimal", "1");
    EXPECT_EQ(FormatLongitude(135.25, h.settings, h.phrases), "135.25" + kDeg);
}

TEST(Format, ZoneOffsets) {
    struct Case {
        double hours;
        const char* expected;
    };
    // Nonzero minutes are not padded ("+5:7"), while zero minutes show as "00". 5.125 h is 7.5
    // minutes and shows as 7.
    const Case cases[] = {
        {1.0, "+1:00"},   {-3.5, "-3:30"},  {5.75, "+5:45"},       {5.125, "+5:7"},  {0.0, "+0:00"},
        {-0.5, "-0:30"},  {-9.5, "-9:30"},  {12.75, "+12:45"},     {14.0, "+14:00"},
        {5.0 + 5.0 / 60.0, "+5:5"},          // not a minute short
        {1.0 + 20.0 / 60.0, "+1:20"},
        {0.9622222222, "+0:57"},             // 0:57:44, a local mean time; seconds are not shown
    };
    for (const Case& c : cases) EXPECT_EQ(FormatZoneOffset(c.hours), c.expected) << c.hours;

    // Every whole-minute offset from -12:00 to +14:00 stored as hours reads back exactly.
    for (int minutes = -12 * 60; minutes <= 14 * 60; ++minutes) {
        // Parses the sign, hours and minutes back out of the text to check that each offset
        // round-trips exactly.
        const std::string text = FormatZoneOffset(minutes / 60.0);
        const int sign = text[0] == '-' ? -1 : 1;
        const auto colon = text.find(':');
        const int h = std::stoi(text.substr(1, colon - 1));
        const int m = std::stoi(text.substr(colon + 1));
        ASSERT_EQ(sign * (h * 60 + m), minutes) << text;
    }
}

TEST(Format, RomanFontsAndMasks) {
    EXPECT_EQ(RomanNumeral(1), "I");
    EXPECT_EQ(RomanNumeral(4), "IV");
    EXPECT_EQ(RomanNumeral(9), "IX");
    EXPECT_EQ(RomanNumeral(12), "XII");
    EXPECT_EQ(RomanNumeral(13), "13");
    EXPECT_EQ(RomanNumeral("11"), "XI");
    EXPECT_EQ(RomanNumeral("Asc"), "Asc");

    // The ';' fields are size, colour, bold, italic, underline and strikeOut. A missing or
    // non-numeric size falls back to 12, and the later fields are still read.
    const FontSpec def = ParseFontSpec("12;0;0;0;0;0;");
    EXPECT_EQ(def.size, 12);
    EXPECT_FALSE(def.bold || def.italic || def.underline || def.strikeOut);
    const FontSpec f = ParseFontSpec("24;-16777208;1;0;1;1;");
    EXPECT_EQ(f.size, 24);
    EXPECT_EQ(f.colour, -16777208);
    EXPECT_TRUE(f.bold);
    EXPECT_FALSE(f.italic);
    EXPECT_TRUE(f.underline);
    EXPECT_TRUE(f.strikeOut);
    EXPECT_EQ(ParseFontSpec("").size, 12);
    EXPECT_EQ(ParseFontSpec("x;;1;").size, 12);
    EXPECT_TRUE(ParseFontSpec("x;;1;").bold);

    HandMadeEngine h;
    // Flag numbers are 1-based, so flag 11 sets character 10 of mask 2.
    SetDisplayFlag(*h.e, 2, 11, true);
    EXPECT_EQ(h.e->masks[2][10], '1');
    SetDisplayFlag(*h.e, 2, 1, false);
    EXPECT_EQ(h.e->masks[2][0], '0');
    SetDisplayFlag(*h.e, 8, 6, true);
    EXPECT_EQ(h.e->masks[8], "11111100000000000000");
    // A flag past the mask's 20 characters, or a mask index with no mask, changes nothing and
    // leaves the length at 20.
    SetDisplayFlag(*h.e, 8, 21, true);  // beyond the mask: ignored
    SetDisplayFlag(*h.e, 12, 1, true);
    EXPECT_EQ(h.e->masks[8].size(), 20u);
}

TEST(Format, DateTime) {
    const double t = EncodeCivil(2024, 3, 7, 14, 5, 9);
    EXPECT_EQ(FormatDateTime(t), "2024-03-07 14:05");
    EXPECT_EQ(FormatDateTime(t, {"d.M.yyyy", "H:mm:ss"}), "7.3.2024 14:05:09");
    // Lowercase h gives a 12-hour clock with AP as the upper-case marker. In the 1650 case, hour 0
    // shows as 12 am, and quoted 'th' is literal text.
    EXPECT_EQ(FormatDateTime(t, {"M/d/yy", "h:mm AP"}), "3/7/24 2:05 PM");
    EXPECT_EQ(FormatDateTime(t, {"dd'th' MM", ""}), "07th 03");
    EXPECT_EQ(FormatDateTime(EncodeCivil(1650, 12, 31, 0, 0), {"yyyy-MM-dd", "hh:mm ap"}), "1650-12-31 12:00 am");
}
