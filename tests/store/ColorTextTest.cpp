/*
 * Checks the colour text of the settings. Parse turns palette names, '$' and '0x' hex, decimal and
 * '#' RGB hex into a 24-bit value with red in the low byte. Format writes a palette name where one
 * exists and '$00' hex otherwise. FromAlphaText rewrites older texts that carry an alpha byte into
 * that current notation.
 */
#include "store/ColorText.h"

#include <gtest/gtest.h>

namespace orvelan {
namespace {

// Reference values: the classic desktop palette (Delphi VCL Graphics unit: clRed = $000000FF,
// clMoneyGreen = $00C0DCC0, clSkyBlue = $00F0CAA6, clCream = $00F0FBFF, clMedGray = $00A4A0A0)
// and the CSS Color Module Level 3 keyword table (steelblue = #4682B4, gold = #FFD700).
TEST(ColorText, ParsesEveryNotationOfASetting) {
    // '#' text is read as RGB and swapped, so #FF8000 gives 0x0080FF, while '$', '0x' and decimal
    // are taken as the value itself; names match in any case.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"clRed", 0x0000FF},      {"CLRED", 0x0000FF},       {"clMoneyGreen", 0xC0DCC0},
        {"clSkyBlue", 0xF0CAA6},  {"clCream", 0xF0FBFF},     {"clMedGray", 0xA4A0A0},
        {"black", 0x000000},      {"White", 0xFFFFFF},       {"steelblue", 0xB48246},
        {"clWebGold", 0x00D7FF},  {"$00563412", 0x563412},   {"$FF", 0x0000FF},
        {"255", 0x0000FF},        {"16711680", 0xFF0000},    {"#FF8000", 0x0080FF},
        {"0x00FF00", 0x00FF00},
    };
    for (const auto& [text, bgr] : cases) {
        auto parsed = ColorText::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, bgr) << text;
    }
    // Refused: a '$' value above 24 bits, a negative number, trailing letters, a five-digit '#', a
    // bare '$' and a name missing from the table.
    for (const char* bad : {"", "clNoSuch", "$FF000000", "-16777201", "12ab", "#12345", "$", "clBtnFace"})
        EXPECT_FALSE(ColorText::Parse(bad)) << bad;
}

TEST(ColorText, FormatsANameWhereOneExistsElseBgrHex) {
    EXPECT_EQ(ColorText::Format(0x0000FF), "clRed");
    EXPECT_EQ(ColorText::Format(0xFF0000), "clBlue");
    EXPECT_EQ(ColorText::Format(0x808080), "clGray");
    EXPECT_EQ(ColorText::Format(0xC0DCC0), "clMoneyGreen");
    EXPECT_EQ(ColorText::Format(0x563412), "$00563412");
    // FromRgb(0xD4, 0xA0, 0x17) packs to 0x17A0D4, which has no name, so the '$' form comes out.
    EXPECT_EQ(ColorText::Format(ColorText::FromRgb(0xD4, 0xA0, 0x17)), "$0017A0D4");
    for (std::uint32_t bgr : {0x000000u, 0x123456u, 0xFFFFFFu, 0xA4A0A0u})
        EXPECT_EQ(ColorText::Parse(ColorText::Format(bgr)), bgr);
}

TEST(ColorText, ConvertsOlderAlphaColours) {
    // The alpha byte is dropped whatever its value: #80123456 keeps red 0x12, green 0x34 and blue
    // 0x56 as $00563412. Names without the prefix gain 'cl', and a colour with no palette name,
    // such as gold, comes out as hex.
    const std::pair<const char*, const char*> cases[] = {
        {"#FFFF0000", "clRed"},      {"$FF0000FF", "clBlue"},   {"#00FF0000", "clRed"},  // alpha ignored
        {"Red", "clRed"},            {"claRed", "clRed"},       {"claGold", "$0000D7FF"},
        {"Moneygreen", "clMoneyGreen"}, {"#80123456", "$00563412"}, {"4294901760", "clRed"},  // 0xFFFF0000
    };
    for (const auto& [old, now] : cases) {
        auto converted = ColorText::FromAlphaText(old);
        ASSERT_TRUE(converted) << old;
        EXPECT_EQ(*converted, now) << old;
    }
    for (const char* bad : {"", "claNoSuch", "#FFF", "x"}) EXPECT_FALSE(ColorText::FromAlphaText(bad)) << bad;
}

}  // namespace
}  // namespace orvelan
