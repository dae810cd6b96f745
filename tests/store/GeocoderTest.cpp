// The atlas of the shipped databases: name search, the place at a point and its state, and
// the offset of that state on a date.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/TimeBase.h"
#include "store/Atlas.h"
#include "store/Database.h"
#include "store/GeocodeFold.h"
#include "store/Geocoder.h"
#include "store/ZoneTable.h"

namespace orvelan {
namespace {

const std::string kProgramDir = ORVELAN_PROGRAM_DIR;

class GeocoderTest : public ::testing::Test {
protected:
    Database program{kProgramDir + "/program.dbm", Database::Mode::ReadOnly};
    Database personal{kProgramDir + "/personal.dbm", Database::Mode::ReadOnly};
    Atlas atlas{program};
    Geocoder geocoder{atlas, personal};

    std::string StateTz(int stat) {
        Statement s = personal.Prepare("SELECT Tz FROM Stat WHERE ID = ?");
        s.Bind(1, stat);
        return s.Step() ? s.ColumnText(0) : std::string();
    }
};

TEST(GeocodeFoldTest, LatinLettersLoseCaseAndAccents) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"Vídeň", "viden"},         {"VÍDEŇ", "viden"},   {"Ústí nad Labem", "usti nad labem"},
                 {"Łódź", "lodz"},           {"Straße", "strasse"}, {"Ørsted", "orsted"},
                 {"Iași", "iasi"},           {"Москва", "Москва"}, {"São Paulo", "sao paulo"},
                 {"a\xC3", "a\xC3"}};  // a cut-off UTF-8 sequence stays as it is
    for (const Case& c : cases) EXPECT_EQ(GeocodeFold(c.in), c.out) << c.in;
}

// The search column was folded by the data tool; the program folds what the user types.
// Both must agree on every name of the gazetteer, or typed names would not be found.
TEST_F(GeocoderTest, SearchColumnFoldedLikeTheProgram) {
    Statement s = program.Prepare("SELECT NazevCZ, NazevSK, NazevEN, Hledat FROM AtlasMisto");
    long rows = 0, checked = 0;
    int failures = 0;
    while (s.Step()) {
        ++rows;
        const std::string column = s.ColumnText(3);
        for (int i = 0; i < 3; ++i) {
            const std::string folded = GeocodeFold(s.ColumnText(i));
            bool ascii = true;
            for (unsigned char c : folded) ascii = ascii && c < 0x80;
            if (!ascii || folded.size() > 40 || folded.find_first_not_of(' ') == std::string::npos)
                continue;
            ++checked;
            if (column.find("|" + folded + "|") == std::string::npos && ++failures <= 10)
                ADD_FAILURE() << s.ColumnText(i) << " -> " << folded << " not in " << column;
        }
    }
    EXPECT_GT(rows, 110000);  // GeoNames cities500 holds about 118,500 places of 1000 or more
    EXPECT_GT(checked, 3 * 100000);
}

TEST_F(GeocoderTest, FindsNamesInAnyLanguageLargestFirst) {
    // Vienna is GeoNames 2761369; Prague 3067696; Ústí nad Labem 3063548; Brno 3078610.
    struct Case {
        const char* text;
        std::int64_t first;
    } cases[] = {{"Vídeň", 2761369},  {"Wien", 2761369},   {"Vienna", 2761369},
                 {"viden", 2761369},  {"VIEDEŇ", 2761369}, {"  Wien ", 2761369},
                 {"Praha", 3067696},  {"Prag", 3067696},   {"Ústí nad L", 3063548},
                 {"brn", 3078610}};
    for (const Case& c : cases) {
        const auto found = atlas.Search(c.text, 5);
        ASSERT_FALSE(found.empty()) << c.text;
        EXPECT_EQ(found.front().id, c.first) << c.text << " found " << found.front().nazevEN;
    }
    const auto vienna = atlas.Search("Vídeň", 1).front();
    EXPECT_EQ(vienna.nazevCZ, "Vídeň");
    EXPECT_EQ(vienna.nazevSK, "Viedeň");
    EXPECT_EQ(vienna.nazevEN, "Vienna");
    EXPECT_EQ(vienna.kod, "AT");
    EXPECT_EQ(vienna.tz, "Europe/Vienna");
    // Prefix matches first, the largest first: "San" finds San Antonio, San Diego, ...
    // before the towns whose name only contains "san" (Busan, Osaka's "Sanda" ...).
    const auto many = atlas.Search("san", 50);
    ASSERT_EQ(many.size(), 50u);
    for (std::size_t i = 1; i < many.size(); ++i)
        EXPECT_GE(many[i - 1].populace, many[i].populace) << many[i].nazevEN;
    for (const char* none : {"", "   ", "%", "|", "xqzxqzxq"}) {
        EXPECT_TRUE(atlas.Search(none, 10).empty()) << '"' << none << '"';
    }
    EXPECT_TRUE(atlas.Search("Wien", 0).empty());
}

TEST_F(GeocoderTest, PlaceAtAPointAndItsOffset) {
    // Town centres from the towns' Wikipedia articles; zones and offsets from the laws the
    // IANA database cites: Broken Hill keeps South Australian time (+9:30) though in New
    // South Wales; El Paso keeps Mountain time, Ciudad Juarez has US summer time since 2022;
    // Indianapolis had no summer time until 2006; Kaliningrad was +3 all year 2011-2014;
    // Czechoslovakia kept GMT in the winter 1946/47; Kosovo keeps Serbia's time.
    struct Case {
        const char* name;
        double sirka, delka;
        const char* kod;
        const char* tz;
        const char* town;  // a part of the English name
        int year, month, day;
        double hours;
    } cases[] = {
        {"Praha", 50.0875, 14.4214, "CZ", "Europe/Prague", "Prague", 2024, 7, 1, 2.0},
        {"Praha, winter 1946", 50.0875, 14.4214, "CZ", "Europe/Prague", "Prague", 1946, 12, 15, 0.0},
        {"Brno", 49.1951, 16.6068, "CZ", "Europe/Prague", "Brno", 2024, 1, 15, 1.0},
        {"Bratislava", 48.1486, 17.1077, "SK", "Europe/Bratislava", "Bratislava", 2024, 7, 1, 2.0},
        {"Cesky Tesin (border)", 49.7461, 18.6261, "CZ", "Europe/Prague", "Těšín", 2024, 7, 1, 2.0},
        {"Cieszyn (border)", 49.7497, 18.6320, "PL", "Europe/Warsaw", "Cieszyn", 2024, 7, 1, 2.0},
        {"Gorlitz (border)", 51.1528, 14.9872, "DE", "Europe/Berlin", "rlitz", 2024, 7, 1, 2.0},
        {"Kehl (border on the Rhine)", 48.5725, 7.8156, "DE", "Europe/Berlin", "Kehl", 2024, 7, 1, 2.0},
        {"Strasbourg", 48.5734, 7.7521, "FR", "Europe/Paris", "Strasbourg", 2024, 7, 1, 2.0},
        {"El Paso (border)", 31.7619, -106.4850, "US", "America/Denver", "El Paso", 2024, 7, 1, -6.0},
        {"Ciudad Juarez (border)", 31.6904, -106.4245, "MX", "America/Ciudad_Juarez", "Ju", 2024, 7, 1, -6.0},
        {"Indianapolis 1990", 39.7684, -86.1581, "US", "America/Indiana/Indianapolis", "Indianapolis", 1990, 7, 1, -5.0},
        {"Broken Hill", -31.9539, 141.4539, "AU", "Australia/Broken_Hill", "Broken Hill", 2024, 7, 1, 9.5},
        {"Kaliningrad 2013", 54.7104, 20.4522, "RU", "Europe/Kaliningrad", "Kaliningrad", 2013, 7, 1, 3.0},
        {"Pristina", 42.6629, 21.1655, "XK", "Europe/Belgrade", "Pristina", 2024, 7, 1, 2.0},
    };
    ZoneTable zones = ZoneTable::Load(personal);
    zones.SetCurrentYearSource([] { return 2024; });
    for (const Case& c : cases) {
        const auto hit = geocoder.At(c.sirka, c.delka);
        ASSERT_TRUE(hit.has_value()) << c.name;
        EXPECT_EQ(hit->place.kod, c.kod) << c.name;
        EXPECT_EQ(hit->place.tz, c.tz) << c.name;
        EXPECT_NE(hit->place.nazevEN.find(c.town), std::string::npos)
            << c.name << ": " << hit->place.nazevEN;
        EXPECT_LT(hit->place.distanceKm, 10.0) << c.name;
        EXPECT_EQ(StateTz(hit->stat), c.tz) << c.name;
        EXPECT_DOUBLE_EQ(zones.ZoneOffset(hit->stat, EncodeCivil(c.year, c.month, c.day, 12)),
                         c.hours)
            << c.name;
    }
    // The outlines drawn on the map: closed rings within the globe, every country with a
    // state of its own among them (Natural Earth 1:50m has 241 countries and territories).
    const auto rings = atlas.Rings();
    ASSERT_GT(rings.size(), 1000u);
    std::set<std::string> countries;
    for (const AtlasRing& r : rings) {
        ASSERT_GE(r.points.size(), 4u) << r.kod;
        EXPECT_EQ(r.points.front(), r.points.back()) << r.kod;
        for (const auto& [lon, lat] : r.points) {
            ASSERT_LE(std::fabs(lon), 180.0) << r.kod;
            ASSERT_LE(std::fabs(lat), 90.0) << r.kod;
        }
        countries.insert(r.kod);
    }
    for (const char* kod : {"CZ", "SK", "AT", "XK", "US", "AU", "RU", "CX", "CC"})
        EXPECT_EQ(countries.count(kod), 1u) << kod;
    EXPECT_GT(countries.size(), 230u);
    // Every outline carries a code the states use (CLDR also maps the numeric ids of the
    // Congo and East Timor to their withdrawn codes ZR and TP); Heard Island alone is
    // uninhabited and has no time zone of its own.
    std::set<std::string> stateCodes;
    Statement codes = personal.Prepare("SELECT DISTINCT Kod FROM Stat");
    while (codes.Step()) stateCodes.insert(codes.ColumnText(0));
    for (const std::string& kod : countries) {
        if (kod == "HM") continue;
        EXPECT_EQ(stateCodes.count(kod), 1u) << kod;
    }
    // Far from any town, inland: the nearest town of the country the point lies in.
    const struct {
        double sirka, delka;
        const char* kod;
    } inland[] = {{-1.0, 22.0, "CD"}, {-8.8, 126.0, "TL"}, {-20.0, 135.0, "AU"}};
    for (const auto& c : inland) {
        const auto hit = geocoder.At(c.sirka, c.delka);
        ASSERT_TRUE(hit.has_value()) << c.kod;
        EXPECT_EQ(hit->place.kod, c.kod);
    }

    // Open sea in the middle of the North Atlantic, and points off the globe.
    EXPECT_FALSE(geocoder.At(45.0, -30.0).has_value());
    EXPECT_FALSE(atlas.CountryAt(45.0, -30.0).has_value());
    EXPECT_FALSE(geocoder.At(91.0, 0.0).has_value());
    EXPECT_FALSE(geocoder.At(0.0, std::nan("")).has_value());
}

}  // namespace
}  // namespace orvelan
