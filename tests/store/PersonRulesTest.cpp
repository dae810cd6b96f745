// The mail and web field rules, the web address a stored text may open, and the Julian to
// Gregorian date button of the persons window.
#include <gtest/gtest.h>

#include "engine/TimeBase.h"
#include "store/PersonRules.h"
#include "store/ZoneDateText.h"

namespace orvelan {
namespace {

TEST(PersonRulesTest, WebButton) {
    EXPECT_TRUE(PersonWebEnabled("abc.de"));    // six characters, the only "." fourth
    EXPECT_FALSE(PersonWebEnabled("abc.d"));    // five: the "." one before the last
    EXPECT_FALSE(PersonWebEnabled(".abcdef"));  // "." first
    EXPECT_FALSE(PersonWebEnabled("abcdef"));
    EXPECT_FALSE(PersonWebEnabled(""));
    EXPECT_TRUE(PersonWebEnabled("www.orvelan.cz"));
}

TEST(PersonRulesTest, MailField) {
    EXPECT_TRUE(PersonMailKept(""));
    EXPECT_TRUE(PersonMailKept("jan@post.cz"));
    EXPECT_TRUE(PersonMailKept("abc.d@post.cz"));   // first "." fourth
    EXPECT_FALSE(PersonMailKept("a.bc@post.cz"));   // first "." second, "@" later
    EXPECT_FALSE(PersonMailKept("jan@postcz"));     // no "." at all
    EXPECT_FALSE(PersonMailKept("@post.cz"));       // "@" first
    EXPECT_FALSE(PersonMailKept("jan.post.cz"));    // no "@"
}

TEST(PersonRulesTest, WebAddressOpensOnlyWebPages) {
    struct Case {
        const char* stored;
        const char* opens;  // nullptr: nothing is opened
    } cases[] = {
        {"www.orvelan.cz", "https://www.orvelan.cz"},
        {"  www.orvelan.cz ", "https://www.orvelan.cz"},
        {"orvelan.cz/kontakt?a=1", "https://orvelan.cz/kontakt?a=1"},
        {"example.cz:8080/x", "https://example.cz:8080/x"},
        {"http://example.com", "http://example.com"},
        {"HTTPS://EXAMPLE.COM/a", "HTTPS://EXAMPLE.COM/a"},
        {"file:///etc/passwd", nullptr},
        {"FILE://C:/Windows/notepad.exe", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:jan@post.cz", nullptr},
        {"ftp://example.com", nullptr},
        {"C:\\Windows\\System32\\calc.exe", nullptr},
        {"C:/Windows/System32/calc.exe", nullptr},
        {"\\\\server\\share\\run.bat", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"./run.sh", nullptr},
        {"~/run.sh", "https://~/run.sh"},  // a host name "~" that no resolver knows: harmless
        {"https://", nullptr},
        {"https:example.com", nullptr},
        {"www.example.com/a b", nullptr},
        {"www.example.com\n/bin/sh", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = PersonWebAddress(c.stored);
        if (c.opens) {
            ASSERT_TRUE(got.has_value()) << c.stored;
            EXPECT_EQ(*got, c.opens) << c.stored;
        } else {
            EXPECT_FALSE(got.has_value()) << c.stored << " -> " << got.value_or("");
        }
    }
}

TEST(PersonRulesTest, JulianToGregorian) {
    // The Gregorian reform: Julian Thursday 4 October 1582 was followed by Gregorian Friday
    // 15 October, so Julian 4 October is Gregorian 14 October; 1700 was a leap year only in
    // the Julian calendar, so the shift grows from 10 to 11 days at Julian 29 February 1700.
    struct Case {
        const char* julian;
        const char* gregorian;
    } cases[] = {
        {"1582-10-04 00:00:00", "1582-10-14 00:00:00"},
        {"1700-02-28 00:00:00", "1700-03-10 00:00:00"},
        {"1700-03-01 00:00:00", "1700-03-12 00:00:00"},
        {"1800-03-01 06:30:00", "1800-03-13 06:30:00"},
        {"1900-03-01 23:59:00", "1900-03-14 23:59:00"},
        {"1918-01-31 12:00:00", "1918-02-13 12:00:00"},  // Russia changed calendars here
    };
    for (const Case& c : cases) {
        const double civil = *CivilFromDateText(c.julian);
        EXPECT_EQ(DateTextFromCivil(JulianToGregorian(civil)), c.gregorian) << c.julian;
    }
}

}  // namespace
}  // namespace orvelan
