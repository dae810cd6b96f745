// The message dialog: captions, which buttons show, where the focus goes and what each way of
// closing answers.
#include <QtTest>

#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "gui/common/Messages.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"

using namespace orvelan;

// All cases drive the one dialog from TFrmDotaz::Instance(). The static Text and Mode set by one
// case stay until the next case sets them.
class TFrmDotazTest : public QObject {
    Q_OBJECT

    MapPhrases phrases_;

    // Runs `act` on the dialog once it is showing, then returns exec()'s result.
    template <typename Act>
    int Run(const QString& text, int mode, Act act) {
        // Text and Mode are static and are set before exec(), so the dialog shows them.
        TFrmDotaz::Text = text;
        TFrmDotaz::Mode = mode;
        TFrmDotaz& d = TFrmDotaz::Instance();
        // A zero-delay timer fires only once exec()'s event loop runs, so act sees the dialog
        // shown. Act must close the dialog or exec() never returns. With the dialog as the timer's
        // context, the callback is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, &d, [&d, act] { act(d); });
        return d.exec();
    }

private slots:
    // Captions and button texts come from these phrases, set once for all cases.
    void initTestCase() {
        phrases_.Set(76, "Ano");
        phrases_.Set(77, "Ne");
        phrases_.Set(1244, "Dotaz");
        phrases_.Set(1245, "Upozorneni");
        UiContext::SetPhrases(&phrases_);
    }

    void questionShowsYesAndNoWithTheFocusOnNo() {
        QString title, focused, memo;
        bool yes = false, no = false, ok = true;
        const int result = Run("Smazat osobu?\nVcetne udalosti.", TFrmDotaz::kQuestion, [&](TFrmDotaz& d) {
            title = d.windowTitle();
            yes = d.ButtAno()->isVisible();
            no = d.ButtNe()->isVisible();
            ok = d.ButtOK()->isVisible();
            // focusWidget can be null, and then an empty name is recorded.
            focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
            memo = d.Memo1()->toPlainText();
            d.ButtNe()->click();
        });
        QCOMPARE(result, TFrmDotaz::kNo);
        QCOMPARE(title, QString("Dotaz"));
        QVERIFY(yes && no && !ok);
        QCOMPARE(focused, QString("ButtNe"));
        QCOMPARE(memo, QString("Smazat osobu?\nVcetne udalosti."));
        QCOMPARE(TFrmDotaz::Instance().ButtAno()->text(), QString("Ano"));
        QCOMPARE(TFrmDotaz::Instance().ButtNe()->text(), QString("Ne"));
        QCOMPARE(TFrmDotaz::Instance().size(), QSize(350, 199));
    }

    // how picks the way of closing in answers(); answer is what exec() must return.
    void answers_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes button") << 0 << TFrmDotaz::kYes;
        QTest::newRow("No button") << 1 << TFrmDotaz::kNo;
        QTest::newRow("Escape") << 2 << TFrmDotaz::kNo;
        // Enter goes to the focused widget, which is No in question mode, so it answers No.
        QTest::newRow("Enter on the focused No") << 3 << TFrmDotaz::kNo;
        // Closing with the window's close box answers kNone, unlike Escape.
        QTest::newRow("close box") << 4 << TFrmDotaz::kNone;
    }
    void answers() {
        QFETCH(int, how);
        QFETCH(int, answer);
        const int result = Run("?", TFrmDotaz::kQuestion, [how](TFrmDotaz& d) {
            switch (how) {
            case 0: d.ButtAno()->click(); break;
            case 1: d.ButtNe()->click(); break;
            case 2: QTest::keyClick(&d, Qt::Key_Escape); break;
            case 3: QTest::keyClick(d.focusWidget(), Qt::Key_Return); break;
            default: d.close(); break;
            }
        });
        QCOMPARE(result, answer);
        QVERIFY(!TFrmDotaz::Instance().isVisible());
        QCOMPARE(TFrmDotaz::Mode, TFrmDotaz::kQuestion);  // the dialog leaves the mode alone
    }

    // Yes and No start true and OK starts false, so the checks fail unless the callback really
    // ran.
    void noticeShowsOnlyOk() {
        QString title, focused;
        bool yes = true, no = true, ok = false;
        const int result = Run("Soubor nelze zapsat.", TFrmDotaz::kNotice, [&](TFrmDotaz& d) {
            title = d.windowTitle();
            yes = d.ButtAno()->isVisible();
            no = d.ButtNe()->isVisible();
            ok = d.ButtOK()->isVisible();
            focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
            // Enter on the focused OK closes the notice with kNone.
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(result, TFrmDotaz::kNone);
        QCOMPARE(title, QString("Upozorneni"));
        QVERIFY(!yes && !no && ok);
        QCOMPARE(focused, QString("ButtOK"));
        QCOMPARE(TFrmDotaz::Instance().ButtOK()->text(), QString("OK"));
    }

    // Mode 5 is neither question nor notice and is shown as a notice.
    void anyOtherModeIsANotice() {
        bool ok = false;
        Run("x", 5, [&](TFrmDotaz& d) {
            ok = d.ButtOK()->isVisible() && !d.ButtAno()->isVisible();
            d.ButtOK()->click();
        });
        QVERIFY(ok);
    }

    void emptyMessageStillShows() {
        bool shown = false;
        // Preset so that an empty memo proves the dialog replaced it.
        QString memo = "not cleared";
        Run(QString(), TFrmDotaz::kNotice, [&](TFrmDotaz& d) {
            shown = d.isVisible();
            memo = d.Memo1()->toPlainText();
            d.ButtOK()->click();
        });
        QVERIFY(shown);
        QVERIFY(memo.isEmpty());
    }

    // Ask and Tell set Mode themselves before showing the shared dialog. Each timer is queued
    // before the call, so it answers the dialog that call opens.
    void shortForms() {
        QTimer::singleShot(0, [] { TFrmDotaz::Instance().ButtAno()->click(); });
        QCOMPARE(Ask("Ulozit?"), TFrmDotaz::kYes);
        QCOMPARE(TFrmDotaz::Mode, TFrmDotaz::kQuestion);
        QString text;
        QTimer::singleShot(0, [&text] {
            text = TFrmDotaz::Instance().Memo1()->toPlainText();
            TFrmDotaz::Instance().ButtOK()->click();
        });
        Tell("Hotovo.");
        QCOMPARE(text, QString("Hotovo."));
        QCOMPARE(TFrmDotaz::Mode, TFrmDotaz::kNotice);
    }
};

QTEST_MAIN(TFrmDotazTest)
#include "TFrmDotazTest.moc"
