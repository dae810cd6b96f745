// The rules that fill a chart slot's input: the zone from the birth state's rules (not the
// zone stored with the person), the Julian day, the polar rule of the house systems, the
// present moment at the home place and the year bounds of the date pickers.
#include <QtTest>

#include <cmath>

#include "engine/Settings.h"
#include "gui/mainwindow/SlotInputs.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "store/Person.h"
#include "store/PlaceStore.h"
#include "store/ProgramFolder.h"
#include "store/ZoneTable.h"

using namespace orvelan;
using orvelan::testing::ProgramFolder;
using orvelan::testing::RecordedMessages;

namespace {
// States of the shipped table (IANA zones Europe/Prague and Europe/Oslo).
constexpr int kCzechia = 132;
constexpr int kNorway = 273;
}  // namespace

class SlotInputsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder_;
    RecordedMessages messages_;
    std::unique_ptr<DataStore> store_;
    std::unique_ptr<PlaceStore> places_;
    std::unique_ptr<ZoneTable> zones_;
    MapSettings settings_;

    // Places of the test's own, added to the shipped ones.
    int kPrague = 0, kHammerfest = 0, kSouth70 = 0;

    int AddPlace(const char* name, double lat, double lon, int stat) {
        Database& db = store_->files().personal();
        db.Prepare("INSERT INTO Mista (NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (?, ?, ?, ?, ?, ?)")
            .BindAll(name, name, name, lat, lon, stat)
            .Run();
        return static_cast<int>(db.LastInsertRowId());
    }

    SlotInputs Inputs() { return SlotInputs(*places_, settings_, *zones_); }

    static Person BornAt(int place) {
        Person p;
        p.id = 7;
        p.jmeno = "Test";
        p.sex = 0;
        p.datum = SlotInputs::CivilFromDateTime(QDateTime(QDate(2000, 7, 1), QTime(12, 0)));
        p.misto = place;
        p.zona = 5.0;  // stored with the person, never used
        return p;
    }

private slots:
    void initTestCase() {
        folder_ = std::make_unique<ProgramFolder>();
        store_ = std::make_unique<DataStore>(folder_->path(), messages_);
        QCOMPARE(store_->Start(), StartupResult::Continue);
        kPrague = AddPlace("Praha test", 50.0833, 14.4167, kCzechia);
        kHammerfest = AddPlace("Hammerfest test", 70.66, 23.68, kNorway);
        kSouth70 = AddPlace("Jih", -70.0, 10.0, kNorway);
        places_ = std::make_unique<PlaceStore>(store_->files().personal());
        zones_ = std::make_unique<ZoneTable>(ZoneTable::Load(store_->files().personal()));
    }
    void init() { settings_ = MapSettings(); }
    void cleanupTestCase() {
        store_->Shutdown();
        store_.reset();
        folder_.reset();
    }

    // Prague keeps Central European Summer Time (UT + 2) on 1 July 2000 (IANA Europe/Prague);
    // 2000-07-01 10:00 UT is JD 2451726.5 + 10/24 (JD 2451545.0 = 2000-01-01 12:00 UT,
    // Meeus, Astronomical Algorithms, ch. 7).
    void personTakesTheZoneOfItsBirthState() {
        Clovek c;
        QVERIFY(!Inputs().LoadPerson(c, BornAt(kPrague)));
        QCOMPARE(c.ID, 7);
        QCOMPARE(c.MistoID, kPrague);
        QCOMPARE(c.MistoNazev, std::string("Praha test"));
        QCOMPARE(c.stat, kCzechia);
        QCOMPARE(c.Zona, 2.0);
        QVERIFY(std::fabs(c.JD - (2451726.5 + 10.0 / 24.0)) < 1e-9);
        QCOMPARE(c.Dum, 1);
    }

    void polarRule_data() {
        QTest::addColumn<int>("place");  // 0 Prague, 1 Hammerfest, 2 70 S
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("polar");
        QTest::addColumn<int>("expected");
        QTest::newRow("70 N, Placidus preferred") << 1 << "1" << "" << 5;
        QTest::newRow("70 N, Koch preferred, own polar system") << 1 << "4" << "7" << 7;
        QTest::newRow("70 N, equal houses preferred") << 1 << "6" << "" << 6;
        QTest::newRow("70 S keeps Placidus") << 2 << "1" << "" << 1;
        QTest::newRow("Prague keeps Placidus") << 0 << "1" << "" << 1;
    }
    void polarRule() {
        QFETCH(int, place);
        QFETCH(QString, preferred);
        QFETCH(QString, polar);
        QFETCH(int, expected);
        settings_.Set("PreferDum", preferred.toStdString());
        if (!polar.isEmpty()) settings_.Set("PreferDumKruh", polar.toStdString());
        Clovek c;
        const int places[] = {kPrague, kHammerfest, kSouth70};
        const bool changed = Inputs().LoadPerson(c, BornAt(places[place]));
        QCOMPARE(c.Dum, expected);
        QCOMPARE(changed, expected != preferred.toInt());
    }

    void presentMomentAtTheHomePlaceWithoutSeconds() {
        settings_.Set("Domov", std::to_string(kPrague));
        Clovek c;
        // The computer's clock at 11:34:56 UT: 12:34 in Prague, whatever zone the computer is in.
        Inputs().InitPresent(c, QDateTime(QDate(2024, 1, 15), QTime(11, 34, 56, 789), Qt::UTC), true, "Now");
        QCOMPARE(c.ID, -1);
        QCOMPARE(c.Jmeno, std::string("Now"));
        QCOMPARE(c.Sex, 2);
        QVERIFY(!c.CasNeznamy);
        QCOMPARE(SlotInputs::DateTimeFromCivil(c.DatumCas), QDateTime(QDate(2024, 1, 15), QTime(12, 34)));
        QCOMPARE(c.MistoID, kPrague);
        QCOMPARE(c.Zona, 1.0);  // Central European Time in January
        QVERIFY(std::fabs(c.JD - (2460324.5 + (11.0 + 34.0 / 60.0) / 24.0)) < 1e-9);
    }

    // The clock's instant as local time of the place around the changes of summer time. The
    // EU changes at 01:00 UT on the last Sundays of March and October (Directive 2000/84/EC):
    // in 2024 on 31 March and 27 October. The local time and zone must give back the instant.
    void presentMomentAcrossSummerTimeChanges_data() {
        QTest::addColumn<QDateTime>("universal");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<double>("zone");
        const auto ut = [](int month, int day, int h, int m) { return QDateTime(QDate(2024, month, day), QTime(h, m), Qt::UTC); };
        const auto local = [](int month, int day, int h, int m) { return QDateTime(QDate(2024, month, day), QTime(h, m)); };
        QTest::newRow("before spring change") << ut(3, 31, 0, 59) << local(3, 31, 1, 59) << 1.0;
        QTest::newRow("after spring change") << ut(3, 31, 1, 30) << local(3, 31, 3, 30) << 2.0;
        QTest::newRow("summer") << ut(7, 1, 10, 0) << local(7, 1, 12, 0) << 2.0;
        QTest::newRow("repeated hour, first pass") << ut(10, 27, 0, 30) << local(10, 27, 2, 30) << 2.0;
        QTest::newRow("repeated hour, second pass") << ut(10, 27, 1, 30) << local(10, 27, 2, 30) << 1.0;
        QTest::newRow("after autumn change") << ut(10, 27, 2, 0) << local(10, 27, 3, 0) << 1.0;
    }
    void presentMomentAcrossSummerTimeChanges() {
        QFETCH(QDateTime, universal);
        QFETCH(QDateTime, local);
        QFETCH(double, zone);
        Clovek c;
        QVERIFY(Inputs().SetPlace(c, kPrague));
        Inputs().SetPresent(c, universal, false);
        QCOMPARE(SlotInputs::DateTimeFromCivil(c.DatumCas), local);
        QCOMPARE(c.Zona, zone);
        const double jd = 2440587.5 + universal.toSecsSinceEpoch() / 86400.0;  // JD of 1970-01-01 0h UT
        QVERIFY(std::fabs(c.JD - jd) < 1e-8);
    }

    void yearsAreHeldWithinThePickerBounds_data() {
        QTest::addColumn<QDateTime>("typed");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("before 1601") << QDateTime(QDate(1500, 6, 15), QTime(10, 30, 45))
                                     << QDateTime(QDate(1601, 6, 15), QTime(10, 30));
        QTest::newRow("after 3000") << QDateTime(QDate(3100, 2, 28), QTime(23, 59, 1))
                                    << QDateTime(QDate(3000, 2, 28), QTime(23, 59));
        QTest::newRow("29 February of a leap year") << QDateTime(QDate(1600, 2, 29), QTime(6, 0))
                                                    << QDateTime(QDate(1601, 2, 28), QTime(6, 0));
        QTest::newRow("within the bounds") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 30))
                                           << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 30));
    }
    void yearsAreHeldWithinThePickerBounds() {
        QFETCH(QDateTime, typed);
        QFETCH(QDateTime, expected);
        QCOMPARE(SlotInputs::ClampYear(typed), expected);
    }
};

QTEST_MAIN(SlotInputsTest)
#include "SlotInputsTest.moc"
