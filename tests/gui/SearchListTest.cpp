// The search box over a name list: type-ahead to the first name beginning with the text,
// Enter filtering to names containing it (removed again when nothing matches, and by the
// next key), Escape, the down arrow, the ignored Delete key, a text that matches nothing,
// the fixed height and the search text cleared when the focus leaves.
#include <QtTest>

#include <QLineEdit>
#include <QListView>

#include "gui/common/SearchList.h"

using namespace orvelan;

namespace {
const std::vector<NamedRow> kPlaces = {{1, "Brno"}, {2, "Kladno"}, {3, "Plzeň"}, {4, "Praha"}, {5, "Přerov"}, {6, "Příbram"}};

std::vector<NamedRow> Load(const QString& filter) {
    std::vector<NamedRow> rows;
    for (const NamedRow& r : kPlaces)
        if (filter.isEmpty() || r.name.contains(filter, Qt::CaseInsensitive)) rows.push_back(r);
    return rows;
}
}  // namespace

class SearchListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    SearchList* list_ = nullptr;
    QLineEdit* other_ = nullptr;
    std::vector<int> moves_;

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        list_ = new SearchList("SearchMistoTed", "DBGridMistaTed", 150, window_.get());
        other_ = new QLineEdit(window_.get());
        other_->move(0, 400);
        list_->SetLoader(Load);
        list_->Reload();
        moves_.clear();
        connect(list_, &SearchList::Moved, this, [this](int id) { moves_.push_back(id); });
        window_->resize(300, 500);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void programPositioningIsSilent() {
        QVERIFY(list_->SetCurrentId(4));
        QCOMPARE(list_->CurrentId(), 4);
        QVERIFY(!list_->SetCurrentId(99));
        QVERIFY(moves_.empty());
    }

    void typingMovesToTheFirstNameBeginningWithTheText() {
        list_->Search()->setFocus();
        QTest::keyClicks(list_->Search(), "pr");
        QCOMPARE(list_->CurrentId(), 4);
        QTest::keyClick(list_->Search(), Qt::Key_Backspace);
        QTest::sendKeyEvent(QTest::Click, list_->Search(), Qt::Key_unknown, QStringLiteral("ř"), Qt::NoModifier);
        QCOMPARE(list_->CurrentId(), 5);
        QCOMPARE(moves_, (std::vector<int>{3, 4, 3, 5}));  // Plzeň, Praha, Plzeň, Přerov
    }

    void enterFiltersAndTheNextKeyRemovesTheFilter() {
        list_->Search()->setFocus();
        QTest::keyClicks(list_->Search(), "dn");
        QTest::keyClick(list_->Search(), Qt::Key_Return);
        QVERIFY(list_->filtered());
        QCOMPARE(list_->RowCount(), 1);  // Kladno
        QCOMPARE(list_->CurrentId(), 2);
        QTest::keyClick(list_->Search(), Qt::Key_Right);
        QVERIFY(!list_->filtered());
        QCOMPARE(list_->RowCount(), 6);
        QCOMPARE(list_->CurrentId(), 2);
    }

    void aFilterThatLeavesNothingIsRemoved() {
        list_->Search()->setFocus();
        QTest::keyClicks(list_->Search(), "xyz");
        QTest::keyClick(list_->Search(), Qt::Key_Enter);
        QVERIFY(!list_->filtered());
        QCOMPARE(list_->RowCount(), 6);
    }

    void escapeDeleteAndDownArrow() {
        list_->Search()->setFocus();
        QTest::keyClicks(list_->Search(), "Br");
        list_->Search()->setCursorPosition(0);
        QTest::keyClick(list_->Search(), Qt::Key_Delete);
        QCOMPARE(list_->Search()->text(), QString("Br"));
        QTest::keyClick(list_->Search(), Qt::Key_Escape);
        QCOMPARE(list_->Search()->text(), QString());
        QTest::keyClick(list_->Search(), Qt::Key_Down);
        QVERIFY(list_->List()->hasFocus());
    }

    // A text no name begins with does not leave the list on a row nobody chose: it goes back
    // to the row it had before the typing began, and the box says that nothing matched.
    void textMatchingNothingReturnsToTheRowBeforeTheSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::vector<int>>("moves");
        QTest::newRow("first letter matches, then nothing") << "Pxq" << std::vector<int>{3, 2};
        QTest::newRow("nothing at all") << "Xyzqw" << std::vector<int>{};
        QTest::newRow("long text") << QString(300, QLatin1Char('a')) << std::vector<int>{};
    }
    void textMatchingNothingReturnsToTheRowBeforeTheSearch() {
        QFETCH(QString, typed);
        QFETCH(std::vector<int>, moves);
        list_->SetCurrentId(2);  // Kladno
        list_->Search()->setFocus();
        QTest::keyClicks(list_->Search(), typed);
        QCOMPARE(list_->CurrentId(), 2);
        QCOMPARE(moves_, moves);
        QVERIFY(list_->NothingMatched());
        // A text that matches again clears the mark.
        list_->Search()->clear();
        QTest::keyClicks(list_->Search(), "Br");
        QVERIFY(!list_->NothingMatched());
        QCOMPARE(list_->CurrentId(), 1);
    }

    // Nothing below the list moves under the pointer: the height stays whatever has the focus.
    void theHeightStaysWhateverHasTheFocus() {
        other_->setFocus();
        QCOMPARE(list_->height(), 150);
        list_->Search()->setFocus();
        QTest::keyClicks(list_->Search(), "Pl");
        QCOMPARE(list_->height(), 150);
        list_->List()->setFocus();
        QCOMPARE(list_->height(), 150);
    }

    // An old search text does not stay beside a row it no longer names; a filter keeps its text.
    void leavingClearsTheSearchTextButNotAFilter() {
        list_->Search()->setFocus();
        QTest::keyClicks(list_->Search(), "Pl");
        list_->List()->setFocus();
        QCOMPARE(list_->Search()->text(), QString("Pl"));  // still searching
        other_->setFocus();
        QCOMPARE(list_->Search()->text(), QString());
        QCOMPARE(list_->CurrentId(), 3);
        list_->Search()->setFocus();
        QTest::keyClicks(list_->Search(), "dn");
        QTest::keyClick(list_->Search(), Qt::Key_Return);
        other_->setFocus();
        QVERIFY(list_->filtered());
        QCOMPARE(list_->Search()->text(), QString("dn"));
    }
};

QTEST_MAIN(SearchListTest)
#include "SearchListTest.moc"
