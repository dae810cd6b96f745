// Persons and events in a copy of the shipped "personal.dbm".
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/PersonStore.h"
#include "TempFolder.h"
#include "store/EmptyPersonal.h"
#include "store/ZoneTable.h"

namespace orvelan {
namespace {

class PersonStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::string(ORVELAN_PROGRAM_DIR) + "/personal.dbm",
                                   folder / "personal.dbm");
        db = Database(folder / "personal.dbm");
        zones = ZoneTable::Load(db);
        zones.SetCurrentYearSource([] { return 2024; });
    }

    Person Make(const std::string& name, std::int64_t misto, double datum) {
        Person p;
        p.jmeno = name;
        p.sex = 1;
        p.misto = misto;
        p.datum = datum;
        p.zona = *store.ZoneAt(zones, misto, datum);
        p.web = "www.example.cz";
        p.poznRtf = {'{', '\\', 'r', 't', 'f', '1', '}'};
        return p;
    }

    testing::TempFolder folder;
    Database db;
    ZoneTable zones;
    PersonStore store{db};
};

constexpr std::int64_t kPraha = 479;  // the shipped place Praha

TEST_F(PersonStoreTest, SavesReadsAndFindsPersons) {
    // Praha keeps Central European summer time (+2) on 1 July 2024 and CET (+1) in January.
    const double summer = EncodeCivil(2024, 7, 1, 12, 30);
    Person a = Make("Nováková Jana", kPraha, summer);
    EXPECT_DOUBLE_EQ(a.zona, 2.0);
    a.id = store.Insert(a);
    const std::int64_t b = store.Insert(Make("Novák Petr", kPraha, EncodeCivil(1990, 1, 5, 8)));
    store.Insert(Make("Černý Karel", kPraha, EncodeCivil(1985, 3, 3)));
    EXPECT_DOUBLE_EQ(store.Find(b)->zona, 1.0);

    const auto back = store.Find(a.id);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->jmeno, "Nováková Jana");
    EXPECT_DOUBLE_EQ(back->datum, summer);
    EXPECT_EQ(back->web, "www.example.cz");
    EXPECT_EQ(back->poznRtf, a.poznRtf);

    // Containing the text without regard to case, diacritics included; in name order.
    const auto found = store.Persons("NOVÁ");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].jmeno, "Novák Petr");
    EXPECT_EQ(found[1].jmeno, "Nováková Jana");
    EXPECT_TRUE(store.Persons("%").empty());  // the typed text is no pattern
    EXPECT_EQ(store.FirstStartingWith("čer")->jmeno, "Černý Karel");
    EXPECT_FALSE(store.FirstStartingWith("x").has_value());

    a.jmeno = "Nováková-Malá Jana";
    store.Update(a);
    EXPECT_EQ(store.Find(a.id)->jmeno, "Nováková-Malá Jana");
}

TEST_F(PersonStoreTest, EventsBelongToTheirPersonAndGoWithIt) {
    const std::int64_t a = store.Insert(Make("A", kPraha, EncodeCivil(1970, 1, 1)));
    const std::int64_t b = store.Insert(Make("B", kPraha, EncodeCivil(1971, 1, 1)));
    PersonEvent e;
    e.osoba = a;
    e.nazev = "Sňatek";
    e.datum = EncodeCivil(1995, 6, 10, 14);
    e.misto = kPraha;
    e.pozn = "note";
    const std::int64_t first = store.InsertEvent(e);
    e.nazev = "Maturita";
    e.datum = EncodeCivil(1988, 5, 20, 9);
    store.InsertEvent(e);
    e.osoba = b;
    e.nazev = "Other";
    const std::int64_t others = store.InsertEvent(e);

    // The transit workspace's columns stay as they are when this window saves an event.
    db.Prepare("UPDATE Event SET Zona = 5.5, Necas = 1 WHERE ID = ?").Bind(1, first).Run();
    auto events = store.Events(a);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].nazev, "Maturita");  // ordered by date
    PersonEvent wedding = events[1];
    wedding.nazev = "Svatba";
    wedding.zona = 0.0;
    wedding.necas = false;
    store.UpdateEvent(wedding);
    events = store.Events(a);
    EXPECT_EQ(events[1].nazev, "Svatba");
    EXPECT_DOUBLE_EQ(events[1].zona, 5.5);
    EXPECT_TRUE(events[1].necas);
    EXPECT_EQ(store.FirstEventStartingWith(a, "sva")->id, first);

    store.Remove(a);
    EXPECT_FALSE(store.Find(a).has_value());
    EXPECT_TRUE(store.Events(a).empty());
    ASSERT_EQ(store.Events(b).size(), 1u);
    EXPECT_EQ(store.Events(b)[0].id, others);
    store.RemoveEvent(others);
    EXPECT_TRUE(store.Events(b).empty());
}

TEST_F(PersonStoreTest, ZoneOfAPlace) {
    EXPECT_FALSE(store.ZoneAt(zones, 0, EncodeCivil(2024, 7, 1)).has_value());
    EXPECT_FALSE(store.StateOfPlace(-5).has_value());
    // Praha in the winter of 1946/47 kept GMT (0), by the Czechoslovak government decree the
    // IANA database cites.
    EXPECT_DOUBLE_EQ(*store.ZoneAt(zones, kPraha, EncodeCivil(1946, 12, 15, 12)), 0.0);
}

// What the workspaces write: the birth data of a chart over a stored person, leaving the
// residence, contact data and note as they are; a name already taken, letter case aside;
// and a person deleted with every event of theirs and nothing else.
TEST(PersonStoreRows, BirthDataNamesAndDeletion) {
    testing::EmptyPersonal personal;
    Database& db = personal.db;
    PersonStore store(db);
    Person p;
    p.jmeno = "Šťastná Věra";
    p.sex = 0;
    p.datum = EncodeCivil(1980, 2, 29, 6, 15);
    p.misto = 3;
    p.zona = 1.0;
    p.mesto = "Brno";
    p.tel = "+420 123";
    p.poznRtf = {'{', '\\', 'r', 't', 'f', '1', '}'};
    p.id = store.Insert(p);
    db.Prepare("UPDATE Osoby SET Pobyt = 9 WHERE ID = ?").Bind(1, p.id).Run();

    Person birth;
    birth.id = p.id;
    birth.jmeno = "Šťastná-Nová Věra";
    birth.sex = 2;
    birth.datum = EncodeCivil(1980, 2, 29, 7, 45);
    birth.necas = true;
    birth.misto = 4;
    birth.zona = 2.0;
    store.UpdateBirthData(birth);
    const Person back = *store.Find(p.id);
    EXPECT_EQ(back.jmeno, birth.jmeno);
    EXPECT_EQ(back.sex, 2);
    EXPECT_DOUBLE_EQ(back.datum, birth.datum);
    EXPECT_TRUE(back.necas);
    EXPECT_EQ(back.misto, 4);
    EXPECT_DOUBLE_EQ(back.zona, 2.0);
    EXPECT_EQ(back.pobyt, 9);
    EXPECT_EQ(back.mesto, "Brno");
    EXPECT_EQ(back.tel, "+420 123");
    EXPECT_EQ(back.poznRtf, p.poznRtf);
    birth.id = p.id + 100;  // no such person: nothing is written
    store.UpdateBirthData(birth);
    EXPECT_EQ(store.Persons().size(), 1u);

    const struct {
        const char* name;
        bool exists;
    } names[] = {
        {"Šťastná-Nová Věra", true},
        {"ŠŤASTNÁ-NOVÁ VĚRA", true},
        {"šťastná-nová věra", true},
        {"Šťastná-Nová", false},
        {"Šťastná-Nová Věra ", false},
        {"%", false},
        {"Šťastná Věra", false},  // the name before the update
    };
    for (const auto& n : names) EXPECT_EQ(store.NameExists(n.name), n.exists) << n.name;
    EXPECT_TRUE(store.AnyBornAt(4));
    EXPECT_FALSE(store.AnyBornAt(3));

    const std::int64_t other = store.Insert(p);
    for (std::int64_t osoba : {p.id, p.id, other}) {
        PersonEvent e;
        e.osoba = osoba;
        e.nazev = "Událost";
        store.InsertEvent(e);
    }
    store.Remove(p.id);
    EXPECT_FALSE(store.Find(p.id).has_value());
    EXPECT_TRUE(store.Events(p.id).empty());
    EXPECT_EQ(store.Events(other).size(), 1u);
    ASSERT_EQ(store.Names().size(), 1u);
    EXPECT_EQ(store.Names()[0].id, other);
}

// The persons window keeps the last person of the table from deletion: the count is that of
// the whole table, not of the persons a search leaves, and follows inserts and deletions.
TEST(PersonStoreRows, CountIsTheWholeTable) {
    testing::EmptyPersonal personal;
    PersonStore store(personal.db);
    EXPECT_EQ(store.Count(), 0u);
    std::int64_t ids[3] = {};
    const char* names[] = {"Adam", "Božena", "Cyril"};
    for (int i = 0; i < 3; ++i) {
        Person p;
        p.jmeno = names[i];
        ids[i] = store.Insert(p);
        EXPECT_EQ(store.Count(), static_cast<std::size_t>(i + 1));
    }
    PersonEvent e;
    e.osoba = ids[0];
    e.nazev = "Svatba";
    store.InsertEvent(e);
    ASSERT_EQ(store.Persons("cyr").size(), 1u);
    EXPECT_EQ(store.Count(), 3u);  // events and a search change nothing
    store.Remove(ids[0]);
    EXPECT_EQ(store.Count(), 2u);
    EXPECT_EQ(store.Count(), store.Persons().size());
    store.Remove(ids[0]);  // no longer there
    EXPECT_EQ(store.Count(), 2u);
}

}  // namespace
}  // namespace orvelan

namespace orvelan {
namespace {

TEST_F(PersonStoreTest, BirthdaysByMonthAndDay) {
    store.Insert(Make("Leap Day", kPraha, EncodeCivil(2000, 2, 29, 23, 59)));
    store.Insert(Make("Feb 28", kPraha, EncodeCivil(1999, 2, 28, 0, 0)));
    store.Insert(Make("Mar 1", kPraha, EncodeCivil(1999, 3, 1, 0, 0)));
    auto names = [&](int month, int day) {
        std::vector<std::string> out;
        for (const Person& p : store.BornOn(month, day)) out.push_back(p.jmeno);
        return out;
    };
    EXPECT_EQ(names(2, 29), std::vector<std::string>{"Leap Day"});
    EXPECT_EQ(names(2, 28), std::vector<std::string>{"Feb 28"});
    EXPECT_EQ(names(3, 1), std::vector<std::string>{"Mar 1"});
    EXPECT_TRUE(names(12, 24).empty());
}

}  // namespace
}  // namespace orvelan
