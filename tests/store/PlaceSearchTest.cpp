// Finding the shipped places by any of their names.
#include <gtest/gtest.h>

#include <string>

#include "store/Atlas.h"
#include "store/Database.h"
#include "store/PlaceSearch.h"

namespace orvelan {
namespace {

TEST(PlaceSearchTest, ViennaByEveryName) {
    const std::string dir = ORVELAN_PROGRAM_DIR;
    Database personal(dir + "/personal.dbm", Database::Mode::ReadOnly);
    Database program(dir + "/program.dbm", Database::Mode::ReadOnly);
    Atlas atlas(program);
    PlaceSearch search(personal, atlas);
    // Vienna: Vídeň in Czech, Viedeň in Slovak, Wien in German, Bécs in Hungarian.
    for (const char* text : {"Vídeň", "Wien", "Vienna", "viden", "VIEDEŇ", "Bécs"}) {
        const auto hits = search.Find(text, 5);
        ASSERT_FALSE(hits.empty()) << text;
        EXPECT_EQ(hits.front().nazevCZ, "Vídeň") << text << " found " << hits.front().nazevEN;
        EXPECT_EQ(hits.front().tz, "Europe/Vienna") << text;
        EXPECT_EQ(hits.front().statEN, "Austria") << text;
    }
    const auto praha = search.Find("praha", 3);
    ASSERT_FALSE(praha.empty());
    EXPECT_EQ(praha.front().id, 479);  // the default home place
    EXPECT_EQ(praha.front().nazevEN, "Prague");
    EXPECT_TRUE(search.Find("   ", 5).empty());
    EXPECT_TRUE(search.Find("Wien", 0).empty());
    EXPECT_EQ(search.Find("a", 7).size(), 7u);
}

}  // namespace
}  // namespace orvelan
