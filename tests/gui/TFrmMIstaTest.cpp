// The places window: the filter on Enter with quotes and wildcards as plain text and with the
// atlas's other names, the save checks with their notices, the sign boxes, the birthplace
// guard on delete, the marker delay, the caller's result, the address search, and a click on
// the map proposing a town and state.
//
// Town coordinates are GeoNames' (cities500): Prague 50.08804 N 14.42076 E, Vienna 48.20849 N
// 16.37208 E, Denver 39.73915 N 104.9847 W, Reykjavik 64.13548 N 21.89541 W, Brno 49.19522 N
// 16.60796 E. The states are those whose IANA zone holds the town (Europe/Prague,
// Europe/Vienna, America/Denver, Atlantic/Reykjavik).
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "gui/WindowFixture.h"
#include "store/Person.h"
#include "store/PersonStore.h"
#include "store/PlaceStore.h"
#include "gui/records/MapTileSource.h"
#include "gui/records/MapView.h"
#include "gui/common/NameListModel.h"
#include "gui/records/TFrmMIsta.h"
#include "gui/records/TFrmNewMisto.h"

using namespace orvelan;
using orvelan::testing::WindowFixture;

// An online tile provider that cannot be reached, as without a network: it answers a probe
// with Unreachable() from the event loop, as a network reply would.
class UnreachableTiles : public MapTileSource {
public:
    // Counts requests and returns a null image, so nothing is drawn from it.
    QImage Tile(int, int, int) override {
        ++asked;
        return QImage();
    }
    QString Attribution() const override { return QStringLiteral("tiles"); }
    // The Unreachable signal is posted through a zero timer, so it arrives only after Probe has
    // returned and events are processed. That is why the tests call processEvents before checking
    // for the notice.
    void Probe() override {
        ++probes;
        QTimer::singleShot(0, this, [this] { emit Unreachable(); });
    }
    // Counts calls to Tile.
    int asked = 0;
    // Counts probes. The test expects none while the offline map is chosen.
    int probes = 0;
};

class TFrmMIstaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    std::unique_ptr<TFrmMIsta> w_;

    // A preselected id of 0 opens with no place given. Unlike the states window, this helper waits
    // only for exposure, not for activation.
    void Open(int preselected = 0) {
        w_ = std::make_unique<TFrmMIsta>(*fx_->store, fx_->zones.get());
        w_->SetReference(preselected);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    // Reads the display texts of column 0 in list order, so it reflects whatever filter is in
    // force.
    QStringList ListedNames() const {
        QStringList names;
        const auto* model = w_->GridMista()->model();
        for (int r = 0; r < model->rowCount(); ++r) names << model->index(r, 0).data().toString();
        return names;
    }
    // Setting the text alone does not filter; Return applies it.
    void Filter(const QString& text) {
        w_->SearchBox()->setText(text);
        QTest::keyClick(w_->SearchBox(), Qt::Key_Return);
    }
    // Each place's id is stored under Qt::UserRole + 1. If the id is not listed, nothing is
    // selected and the QCOMPARE fails.
    void Select(int placeId) {
        const auto* model = w_->GridMista()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data(Qt::UserRole + 1).toInt() == placeId)
                w_->GridMista()->setCurrentIndex(model->index(r, 0));
        QCOMPARE(w_->CurrentPlaceId(), placeId);
    }
    // Counts every place row with an ID above 0, used to see whether a save or delete added or
    // removed a row.
    int Places() { return fx_->Count("SELECT COUNT(*) FROM Mista WHERE ID > ?", 0); }
    QString LastShown() const { return fx_->dialogs.shown.isEmpty() ? QString() : fx_->dialogs.shown.last(); }
    // Centring on the point first puts it inside the view. toPoint rounds the pixel, so the
    // coordinates found may differ from the ones given by up to one pixel.
    void ClickMap(double sirka, double delka) {
        MapView* map = w_->Map();
        map->SetCenter(sirka, delka);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, map->PixelOf(sirka, delka).toPoint());
    }

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup() {
        w_.reset();
        fx_.reset();
    }

    // Both sign boxes are ticked because Prague's latitude and longitude are positive. Reference
    // stays -1 until a place is used.
    void opensOnThePreselectedPlace() {
        Open(479);
        QCOMPARE(w_->CurrentPlaceId(), 479);
        QCOMPARE(w_->EditNazev()->text(), QString("Praha"));
        QCOMPARE(w_->SelectedStateId(), fx_->StateOfZone("Europe/Prague"));
        QVERIFY(w_->CheckSever()->isChecked());
        QVERIFY(w_->CheckVychod()->isChecked());
        QVERIFY(w_->Map()->HasMarker());
        QCOMPARE(w_->Map()->MarkerSirka(), 50.08804);
        QCOMPARE(w_->Reference(), -1);
        QCOMPARE(w_->focusWidget(), w_->SearchBox());
    }

    // The typed text is bound: quotes and wildcards only match themselves.
    void filterOnEnterTakesTheTextLiterally() {
        // The name holds a quote, a percent sign and an underscore, so any of them read as SQL or
        // LIKE syntax would change the results.
        PlaceStore(fx_->personal()).InsertNew("O'Brien 100% _Bay", 53.0, -9.0, fx_->StateOfZone("Europe/Dublin"));
        Open();
        const int all = ListedNames().size();
        // Matching ignores case and finds text in the middle of the name.
        Filter("'brien 100%");
        QCOMPARE(ListedNames(), QStringList{"O'Brien 100% _Bay"});
        Filter("0% _");
        QCOMPARE(ListedNames(), QStringList{"O'Brien 100% _Bay"});
        // This text matches no name, so the filter is dropped and the full list returns.
        Filter("%' OR '1'='1");
        QCOMPARE(ListedNames().size(), all);  // nothing matches: the filter is removed
        QTest::keyClick(w_->SearchBox(), Qt::Key_Escape);
        QVERIFY(w_->SearchBox()->text().isEmpty());
    }

    void filterFindsAPlaceByAnyOfItsNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Czech") << "Vídeň";
        QTest::newRow("German") << "Wien";
        QTest::newRow("English") << "Vienna";
        QTest::newRow("without accents, other case") << "VIDEN";
    }
    void filterFindsAPlaceByAnyOfItsNames() {
        QFETCH(QString, typed);
        Open();
        Filter(typed);
        QVERIFY2(ListedNames().contains("Vídeň"), qPrintable(ListedNames().join(", ")));
        // Fewer than 50 rows shows that the filter was applied and not dropped.
        QVERIFY(ListedNames().size() < 50);
    }

    void typingMovesToTheFirstNameBeginningWithIt() {
        Open();
        QTest::keyClicks(w_->SearchBox(), "brno");
        QCOMPARE(w_->EditNazev()->text(), QString("Brno"));
        QTest::keyClick(w_->SearchBox(), Qt::Key_Down);
        QCOMPARE(w_->focusWidget(), w_->GridMista());
    }

    // Places sharing a name show their state after it in the interface language; a name of
    // its own shows alone, and typing still finds the shared name.
    void sharedNamesShowTheirState_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("usa");
        QTest::addColumn<QString>("britain");
        QTest::newRow("cs") << 0 << "Newark (Spojené státy – New York)" << "Newark (Spojené království)";
        QTest::newRow("en") << 2 << "Newark (United States – New York)" << "Newark (United Kingdom)";
    }
    void sharedNamesShowTheirState() {
        QFETCH(int, language);
        QFETCH(QString, usa);
        QFETCH(QString, britain);
        // The default fixture from init is replaced by one in the requested language. No window
        // exists yet at this point.
        fx_ = std::make_unique<WindowFixture>(language);
        PlaceStore places(fx_->personal());
        const int us = fx_->StateOfZone("America/New_York"), uk = fx_->StateOfZone("Europe/London");
        places.InsertNew("Newark", 40.73566, -74.17237, us);
        places.InsertNew("Newark", 53.07373, -0.80835, uk);
        // A name used by only one place, to show that it is listed without a state.
        places.InsertNew("Qwzyville", 10.0, 10.0, us);
        Open();
        Filter("Newark");
        QStringList listed = ListedNames();
        QVERIFY2(listed.contains(usa) && listed.contains(britain), qPrintable(listed.join(", ")));
        Filter("Qwzyville");
        QCOMPARE(ListedNames(), QStringList{"Qwzyville"});
        // The empty filter restores the full list. Typing then selects a Newark whose name field
        // holds the bare name, without the state.
        Filter("");
        QTest::keyClicks(w_->SearchBox(), "newar");
        QCOMPARE(w_->EditNazev()->text(), QString("Newark"));
    }

    // An empty focus means the entry must be saved. The other rows name the field that must take
    // the focus.
    void saveChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sirka");
        QTest::addColumn<QString>("delka");
        QTest::addColumn<int>("phrase");   // 0: no notice
        QTest::addColumn<QString>("focus");  // empty: saved
        QTest::newRow("no name") << "" << "10" << "10" << 3002 << "EditNazev";
        // A name of blanks alone counts as no name.
        QTest::newRow("only blanks") << "   " << "10" << "10" << 3002 << "EditNazev";
        QTest::newRow("longitude beyond 180") << "Test" << "10" << "180.5" << 31 << "EditDelka";
        // Both ends of the longitude range are checked, each with phrase 31.
        QTest::newRow("longitude beyond -180") << "Test" << "10" << "-180.01" << 31 << "EditDelka";
        QTest::newRow("latitude beyond 90") << "Test" << "90.5" << "10" << 29 << "EditSirka";
        QTest::newRow("latitude not a number") << "Test" << "abc" << "10" << 3004 << "EditSirka";
        // Here the last character of "1O" is a letter, so the longitude is not a number (phrase
        // 3005).
        QTest::newRow("longitude not a number") << "Test" << "10" << "1O" << 3005 << "EditDelka";
        // U+2212 is taken as a minus sign, so this latitude is -90 and within range.
        QTest::newRow("typographic minus") << "Test" << "\u221290" << "10" << 0 << "";
        // 180 itself is accepted, so the bound is inclusive.
        QTest::newRow("longitude 180") << "Test" << "10" << "180" << 0 << "";
        // A decimal comma is read as a point, and -90 with -180 lie on the bounds.
        QTest::newRow("latitude -90, decimal comma") << "Test" << "-90,0" << "-180" << 0 << "";
    }
    void saveChecks() {
        QFETCH(QString, name);
        QFETCH(QString, sirka);
        QFETCH(QString, delka);
        QFETCH(int, phrase);
        QFETCH(QString, focus);
        // Starting on Prague checks that the new place does not inherit Prague's state.
        Open(479);
        const int before = Places();
        w_->ButtonNovy()->click();
        QVERIFY(w_->Inserting());
        QCOMPARE(w_->focusWidget(), w_->EditNazev());
        QTest::keyClicks(w_->EditNazev(), name);
        // selectAll makes the typed text replace the field's contents instead of adding to them.
        w_->EditSirka()->selectAll();
        if (sirka.contains(QChar(0x2212))) {
            w_->EditSirka()->insert(sirka);  // pasted: the key clicks know no such character
        } else {
            QTest::keyClicks(w_->EditSirka(), sirka);
        }
        w_->EditDelka()->selectAll();
        QTest::keyClicks(w_->EditDelka(), delka);
        // A new place does not take the previous place's state: saved without one it asks.
        QCOMPARE(w_->DBGridStat()->currentIndex().isValid(), false);
        if (focus.isEmpty()) {
            w_->ButtonUloz()->click();
            // The first save without a state is refused with phrase 3008, the focus goes to the
            // state search box, and nothing is stored. Then Prague is chosen in the state list for
            // the second save.
            QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(3008)});
            QCOMPARE(w_->focusWidget(), w_->SearchBox1());
            QCOMPARE(Places(), before);
            fx_->dialogs.shown.clear();
            const auto* states = static_cast<const NameListModel*>(w_->DBGridStat()->model());
            w_->DBGridStat()->setCurrentIndex(states->index(states->RowOfId(fx_->StateOfZone("Europe/Prague")), 0));
        }
        w_->ButtonUloz()->click();
        if (!focus.isEmpty()) {
            // A refused entry: only the expected notice, if any, is shown, the focus is on the
            // named field, and the window is still inserting.
            QCOMPARE(fx_->dialogs.shown, phrase ? QStringList{Phrase(phrase)} : QStringList{});
            QCOMPARE(w_->focusWidget()->objectName(), focus);
            QCOMPARE(Places(), before);
            QVERIFY(w_->Inserting());
            return;
        }
        QVERIFY(fx_->dialogs.shown.isEmpty());
        QCOMPARE(Places(), before + 1);
        QVERIFY(!w_->Inserting());
        const auto stored = PlaceStore(fx_->personal()).Find(w_->CurrentPlaceId());
        QVERIFY(stored);
        QCOMPARE(QString::fromStdString(stored->nazevCZ), name);
        // The new name is written to both the Czech and the English columns.
        QCOMPARE(QString::fromStdString(stored->nazevEN), name);
        QCOMPARE(stored->stat, fx_->StateOfZone("Europe/Prague"));  // the state list's choice
        // Boundary points are stored but get no marker.
        QVERIFY(!w_->Map()->ShowMarker(stored->sirka, stored->delka));
    }

    void signBoxesAndCoordinateFields() {
        Open(479);
        // Unticking the box turns the shown latitude negative and leaves an unsaved change
        // pending.
        w_->CheckSever()->click();  // clear: negative
        QCOMPARE(w_->EditSirka()->text(), QString("-50.08804"));
        QVERIFY(w_->Pending());
        w_->CheckSever()->click();
        QCOMPARE(w_->EditSirka()->text(), QString("50.08804"));
        // Leaving a field sets its box from the sign of the value typed.
        w_->EditDelka()->setFocus();
        w_->EditDelka()->selectAll();
        QTest::keyClicks(w_->EditDelka(), "-14.5");
        // Tab leaves the field. The box then follows the typed minus sign, and the marker takes
        // the new longitude.
        QTest::keyClick(w_->EditDelka(), Qt::Key_Tab);
        QVERIFY(!w_->CheckVychod()->isChecked());
        QCOMPARE(w_->Map()->MarkerDelka(), -14.5);
        // Zero becomes -0 and stays shown as 0.
        w_->EditSirka()->selectAll();
        QTest::keyClicks(w_->EditSirka(), "0");
        QTest::keyClick(w_->EditSirka(), Qt::Key_Tab);
        // A typed 0 leaves the north box ticked.
        QVERIFY(w_->CheckSever()->isChecked());
        w_->CheckSever()->click();
        QCOMPARE(w_->EditSirka()->text(), QString("0"));
        // Unticking on a zero value keeps the text "0".
        QVERIFY(!w_->CheckSever()->isChecked());
        w_->ButtonUloz()->click();
        const auto stored = PlaceStore(fx_->personal()).Find(479);
        // The save stores the zero latitude and the longitude of -14.5 typed earlier.
        QCOMPARE(stored->sirka, 0.0);
        QCOMPARE(stored->delka, -14.5);
    }

    void deletingIsRefusedForABirthplace() {
        Person p;
        p.jmeno = "Franz Kafka";
        p.datum = 1.0;
        // Place 479 becomes this person's birthplace, which blocks its deletion with phrase 1345.
        p.misto = 479;
        PersonStore(fx_->personal()).Insert(p);
        Open(479);
        w_->ButtonSmaz()->click();
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(1345)});
        QVERIFY(PlaceStore(fx_->personal()).Find(479));

        Select(5885);  // Brno, no one's birthplace
        fx_->dialogs.Answer(TFrmDotaz::kNo);
        w_->ButtonSmaz()->click();
        // With No, only the question 12 is shown and Brno stays.
        QCOMPARE(LastShown(), Phrase(12));
        QVERIFY(PlaceStore(fx_->personal()).Find(5885));
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        w_->ButtonSmaz()->click();
        QVERIFY(!PlaceStore(fx_->personal()).Find(5885));
        // After the delete, another place is current.
        QVERIFY(w_->CurrentPlaceId() > 0);

        // A pending change is cancelled instead.
        w_->EditNazev()->setText("x");
        // The keyboard Backspace leaves the name "x" with its last character removed, which is an
        // edit by the user. The delete then cancels that edit without any question.
        QTest::keyClick(w_->EditNazev(), Qt::Key_Backspace);
        const int id = w_->CurrentPlaceId();
        const int shown = fx_->dialogs.shown.size();
        w_->ButtonSmaz()->click();
        QCOMPARE(fx_->dialogs.shown.size(), shown);
        QVERIFY(PlaceStore(fx_->personal()).Find(id));
        QVERIFY(!w_->Pending());
    }

    // Every move restarts the delay; the marker follows once, when it runs out.
    void markerFollowsTheLastMoveAfterTheDelay() {
        Open(479);
        // The timer runs once, 500 ms after it was last started.
        QCOMPARE(w_->MarkerTimer()->interval(), 500);
        QVERIFY(w_->MarkerTimer()->isSingleShot());
        Select(5885);
        // Two selections in a row: the second restarts the delay, so the marker has not moved yet.
        Select(412);
        QVERIFY(w_->MarkerTimer()->isActive());
        QCOMPARE(w_->Map()->MarkerSirka(), 50.08804);  // still Prague
        // Calls directly the step the timer would run. The marker jumps straight to the last
        // selection, and the timer stops.
        w_->FollowMarker();
        QCOMPARE(w_->Map()->MarkerSirka(), 48.20849);  // Vienna, the last one
        QVERIFY(!w_->MarkerTimer()->isActive());
    }

    void useReturnsThePlaceCloseReturnsMinusOne() {
        Open(479);
        Select(412);
        // Using a place returns its id and accepts the dialog. It also writes the map zoom "12"
        // under GmapZooom and "0" under Mapa to the settings.
        w_->ButtonUse()->click();
        QCOMPARE(w_->Reference(), 412);
        QCOMPARE(w_->result(), int(QDialog::Accepted));
        QCOMPARE(fx_->store->settings().GetString("GmapZooom", ""), std::string("12"));
        QCOMPARE(fx_->store->settings().GetString("Mapa", ""), std::string("0"));

        // Closing with the button saves a place being entered when it passes the checks.
        Open(479);
        const int before = Places();
        w_->ButtonNovy()->click();
        QTest::keyClicks(w_->EditNazev(), "Nove Mesto");
        const auto* states = static_cast<const NameListModel*>(w_->DBGridStat()->model());
        w_->DBGridStat()->setCurrentIndex(states->index(states->RowOfId(fx_->StateOfZone("Europe/Prague")), 0));
        // The close button saves a new entry that passes the checks, yet still returns -1 as the
        // result.
        w_->ButtonZavri()->click();
        QCOMPARE(w_->Reference(), -1);
        QCOMPARE(Places(), before + 1);

        // Closing by the frame keeps only what was saved.
        Open(479);
        w_->ButtonNovy()->click();
        QTest::keyClicks(w_->EditNazev(), "Zapomenute Mesto");
        // Closing through the frame drops the unsaved entry, so the count stays at before + 1.
        w_->close();
        QCOMPARE(w_->Reference(), -1);
        QCOMPARE(Places(), before + 1);
    }

    void addressSearchMovesTheMarker() {
        Open(479);
        // The first click of the search button only moves the focus to the address field.
        w_->ButtNajdi()->click();
        QCOMPARE(w_->focusWidget(), w_->EditNajdi());
        QTest::keyClicks(w_->EditNajdi(), "Brno");
        // Return searches the typed address and moves the marker to Brno's coordinates.
        QTest::keyClick(w_->EditNajdi(), Qt::Key_Return);
        QCOMPARE(w_->Map()->MarkerSirka(), 49.19522);
        QCOMPARE(w_->Map()->MarkerDelka(), 16.60796);
        w_->EditNajdi()->setText("Xqzzyvx");
        // An address that is not found shows phrase 1528.
        w_->ButtNajdi()->click();
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(1528)});
    }

    void mapClickProposesTheTownAndState_data() {
        QTest::addColumn<double>("sirka");
        QTest::addColumn<double>("delka");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("tz");
        QTest::newRow("Prague") << 50.0870 << 14.4210 << "Praha" << "Europe/Prague";
        QTest::newRow("Vienna") << 48.2085 << 16.3725 << "Vídeň" << "Europe/Vienna";
        // Denver is one of several zones for a single state, so the state must be found through
        // the zone that holds the point.
        QTest::newRow("Denver, one of several zones") << 39.7390 << -104.9850 << "Denver" << "America/Denver";
        QTest::newRow("Reykjavik") << 64.1355 << -21.8954 << "Reykjavík" << "Atlantic/Reykjavik";
    }
    void mapClickProposesTheTownAndState() {
        QFETCH(double, sirka);
        QFETCH(double, delka);
        QFETCH(QString, town);
        QFETCH(QString, tz);
        Open(479);
        const int before = Places();
        const int state = fx_->StateOfZone(tz.toStdString());
        QString shownName, shownState, shownSirka;
        // The zero timer fires only when an event loop runs, which here is the proposal dialog's
        // during the click. The lambda records the dialog's labels and then accepts with
        // ButtonNove.
        QTimer::singleShot(0, w_.get(), [&] {
            TFrmNewMisto* d = w_->NewPlaceDialog();
            shownName = d->LabelNazev()->text();
            shownState = d->LabelStat()->text();
            shownSirka = d->LabelSirka()->text();
            d->ButtonNove()->click();
        });
        ClickMap(sirka, delka);
        // A proposal with a known town and state shows no notice.
        QVERIFY(fx_->dialogs.shown.isEmpty());
        QCOMPARE(shownName, town);
        QCOMPARE(w_->Found().StatID, state);
        QCOMPARE(shownState, w_->Found().StatNazev);
        QCOMPARE(shownSirka, TFrmNewMisto::NumberText(w_->Found().Sirka));
        // The clicked point, to the map's pixel (at zoom 12 one pixel is 360 / 2^20 degrees
        // of longitude, less of latitude).
        const double pixel = 360.0 / (256.0 * 4096.0);
        QVERIFY(std::fabs(w_->Found().Sirka - sirka) < pixel);
        QVERIFY(std::fabs(w_->Found().Delka - delka) < pixel);
        // Accepting the proposal adds exactly one place, with the proposed town, state and
        // latitude, and moves the marker there.
        QCOMPARE(Places(), before + 1);
        const auto stored = PlaceStore(fx_->personal()).Find(w_->CurrentPlaceId());
        QCOMPARE(QString::fromStdString(stored->nazevCZ), town);
        QCOMPARE(stored->stat, state);
        QCOMPARE(stored->sirka, w_->Found().Sirka);
        QCOMPARE(w_->Map()->MarkerSirka(), w_->Found().Sirka);
    }

    void mapClickCanOverwriteOrDrop() {
        Open(5885);
        // The current place is Brno. ButtonZavrit drops the proposal, so no place is added and
        // Brno is left unchanged.
        QTimer::singleShot(0, w_.get(), [&] { w_->NewPlaceDialog()->ButtonZavrit()->click(); });
        const int before = Places();
        ClickMap(50.0870, 14.4210);
        QCOMPARE(Places(), before);
        QCOMPARE(PlaceStore(fx_->personal()).Find(5885)->nazevCZ, std::string("Brno"));
        // ButtonPrepsat writes the proposed town over the current place, place 5885. The count
        // stays the same, and both language names change.
        QTimer::singleShot(0, w_.get(), [&] { w_->NewPlaceDialog()->ButtonPrepsat()->click(); });
        ClickMap(50.0870, 14.4210);
        QCOMPARE(Places(), before);
        const auto overwritten = PlaceStore(fx_->personal()).Find(5885);
        QCOMPARE(overwritten->nazevCZ, std::string("Praha"));
        QCOMPARE(overwritten->nazevEN, std::string("Prague"));
    }

    // The network notice belongs to the online map only, once per showing.
    void onlineProviderWarnsWithoutANetwork() {
        // The tile source lives on the stack. The window is reset at the end so it is destroyed
        // before the source it points to.
        UnreachableTiles tiles;
        w_ = std::make_unique<TFrmMIsta>(*fx_->store, fx_->zones.get());
        w_->SetOnlineTiles(&tiles);
        w_->SetReference(479);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        // In the default offline mode no probe is sent, no notice is shown, and the map has no
        // tile source.
        QCoreApplication::processEvents();
        QVERIFY(w_->RadioProvider(TFrmMIsta::kOffline)->isChecked());
        QCOMPARE(tiles.probes, 0);
        QVERIFY(fx_->dialogs.shown.isEmpty());
        QVERIFY(!w_->Map()->TileSource());

        w_->Map()->SetZoom(9);
        w_->RadioProvider(TFrmMIsta::kOpenStreetMap)->click();
        QCOMPARE(w_->Map()->TileSource(), &tiles);
        // Processing events delivers the probe's Unreachable signal. Zoom and marker are kept, and
        // the single notice 1535 is shown.
        QCoreApplication::processEvents();  // the probe finds no network
        QCOMPARE(w_->Map()->Zoom(), 9);
        QCOMPARE(w_->Map()->MarkerSirka(), 50.08804);
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(1535)});
        // After the notice the outline map takes the blank online map's place.
        QVERIFY(w_->RadioProvider(TFrmMIsta::kOffline)->isChecked());
        QVERIFY(!w_->Map()->TileSource());
        // A second Unreachable signal on its own brings no further notice.
        emit tiles.Unreachable();
        QCOMPARE(fx_->dialogs.shown.size(), 1);
        const QImage drawn = w_->Map()->grab().toImage();
        QVERIFY(!drawn.isNull());

        // Chosen again, the online map stays: the notice comes once per showing.
        w_->RadioProvider(TFrmMIsta::kOpenStreetMap)->click();
        QCoreApplication::processEvents();
        QCOMPARE(fx_->dialogs.shown.size(), 1);  // once per showing
        QCOMPARE(w_->Map()->TileSource(), &tiles);
        w_->ButtonZavri()->click();
        // Closing stores the zoom of 9 set earlier.
        QCOMPARE(fx_->store->settings().GetString("GmapZooom", ""), std::string("9"));
        w_.reset();
    }

    void mapClickAtSeaOrWithoutAStateAsks() {
        Open(479);
        // A click on open sea finds no town or state and shows phrase 1349.
        ClickMap(45.0, -30.0);  // the open Atlantic
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(1349)});

        // A country without a town of the atlas (South Georgia, one state): the state is
        // known, the town is not.
        fx_->dialogs.Answer(TFrmDotaz::kNo);
        ClickMap(-54.45, -36.6);
        // With a state but no town, the notice joins phrases 1340 and 1531 with " - ". Found still
        // holds the state's code and id.
        QCOMPARE(LastShown(), Phrase(1340) + " - " + Phrase(1531));
        QCOMPARE(w_->Found().StatKod, QStringLiteral("GS"));
        QCOMPARE(w_->Found().StatID, fx_->StateOfZone("Atlantic/South_Georgia"));

        // Without a state for the country the user may enter the place by hand.
        fx_->personal().Prepare("DELETE FROM Stat WHERE Kod = ?").Bind(1, "IS").Run();
        fx_->dialogs.Answer(TFrmDotaz::kNo);
        ClickMap(64.1355, -21.8954);
        // With No, phrase 1343 is followed by 1531, and no entry is started.
        QCOMPARE(LastShown(), Phrase(1343) + " - " + Phrase(1531));
        QVERIFY(!w_->Inserting());
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        ClickMap(64.1355, -21.8954);
        // With Yes, a new entry is opened: the name is empty, the latitude is filled in, and the
        // east box is clear for the western longitude.
        QVERIFY(w_->Inserting());
        QVERIFY(w_->EditNazev()->text().isEmpty());
        QCOMPARE(w_->EditSirka()->text(), TFrmNewMisto::NumberText(w_->Found().Sirka));
        QVERIFY(!w_->CheckVychod()->isChecked());
        QCOMPARE(w_->focusWidget(), w_->EditNazev());
    }
};

QTEST_MAIN(TFrmMIstaTest)
#include "TFrmMIstaTest.moc"
