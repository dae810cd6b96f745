// Typed dates: the whole text can be typed over, and a date that does not exist is told,
// kept for mending and never turned into another day.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "DialogScript.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/UiContext.h"

using namespace orvelan;

// Each test slot builds its own Form with a fresh edit, so no typed text, value or focus carries
// over from one slot to the next.
class CivilDateTimeEditTest : public QObject {
    Q_OBJECT

    struct Form {
        QWidget window;
        CivilDateTimeEdit* edit;
        QPushButton* other;
        explicit Form(int language) {
            auto* layout = new QVBoxLayout(&window);
            edit = new CivilDateTimeEdit(&window);
            // The language chooses the typed date format: in the invalid-date test, 0 takes "31.
            // 2. 2024 12:00" and 2 takes "31/02/2024 12:00".
            CivilTime::SetUp(edit, language, true);
            // 15 January 2024 10:00 UTC is the starting value. The arrow test steps from it to the
            // 16th, and the invalid-date test expects it to survive.
            edit->setDateTime(QDateTime(QDate(2024, 1, 15), QTime(10, 0), Qt::UTC));
            other = new QPushButton(QStringLiteral("other"), &window);
            layout->addWidget(edit);
            layout->addWidget(other);
            window.show();
            // Waiting until the window is exposed lets the key and focus events sent later reach a
            // shown widget.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            edit->setFocus();
        }
        // Text checks read what is displayed from the first QLineEdit child of the edit.
        QLineEdit* line() const { return edit->findChild<QLineEdit*>(); }
        // Selecting all the text first makes keyClicks replace the whole date rather than one
        // section, which is the case the file's heading describes.
        void TypeOver(const QString& text) {
            line()->selectAll();
            QTest::keyClicks(edit, text);
        }
    };

private slots:
    // Each row gives the text, whether a time is required, the expected result and the expected
    // UTC value. For example, "29. 2. 2023" fails because 2023 has no such day, and "15. 1. 2024"
    // fails with withTime but gives midnight without it.
    void parseTable() {
        struct Case {
            const char* text;
            bool withTime;
            bool valid;
            QDateTime value;
        } cases[] = {
            {"5. 3. 1990 14:30", true, true, QDateTime(QDate(1990, 3, 5), QTime(14, 30), Qt::UTC)},
            {"5.3.1990 14:30", true, true, QDateTime(QDate(1990, 3, 5), QTime(14, 30), Qt::UTC)},
            {"05/03/1990 14:30:15", true, true, QDateTime(QDate(1990, 3, 5), QTime(14, 30, 15), Qt::UTC)},
            {"29. 2. 2024 0:00", true, true, QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC)},
            {"29. 2. 2023 10:00", true, false, {}},
            {"31. 2. 2024 10:00", true, false, {}},
            {"31. 4. 2024 10:00", true, false, {}},
            {"15. 1. 2024 24:00", true, false, {}},
            {"15. 1. 2024 10:60", true, false, {}},
            {"15. 1. 24 10:00", true, false, {}},
            {"15. 1. 2024", true, false, {}},
            {"15. 1. 2024", false, true, QDateTime(QDate(2024, 1, 15), QTime(0, 0), Qt::UTC)},
            {"0. 1. 2024", false, false, {}},
        };
        for (const Case& c : cases) {
            QDateTime t;
            QCOMPARE(CivilDateTimeEdit::Parse(QString::fromLatin1(c.text), c.withTime, &t), c.valid);
            // The parsed value is checked only on success, so failing rows carry an empty
            // QDateTime.
            if (c.valid) QCOMPARE(t, c.value);
        }
    }

    void typingOverTheWholeDateTakesTheNewDate() {
        Form f(0);
        f.TypeOver(QStringLiteral("5.3.1990 14:30"));
        QTest::keyClick(f.edit, Qt::Key_Return);
        QCOMPARE(f.edit->dateTime(), QDateTime(QDate(1990, 3, 5), QTime(14, 30), Qt::UTC));
        // After Return the text is shown again in the spaced form "5. 3. 1990 14:30", even though
        // it was typed without spaces.
        QCOMPARE(f.line()->text(), QStringLiteral("5. 3. 1990 14:30"));
    }

    void aDateThatDoesNotExistIsToldAndKept() {
        for (int language : {0, 2}) {
            // dialogs.shown collects the phrases of the messages shown, so they can be counted and
            // compared.
            testing::DialogScript dialogs;
            Form f(language);
            const QDateTime before = f.edit->dateTime();
            f.TypeOver(language == 2 ? QStringLiteral("31/02/2024 12:00") : QStringLiteral("31. 2. 2024 12:00"));
            QTest::keyClick(f.edit, Qt::Key_Return);
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.shown.front(), Phrase(3010));
            // The old value stays and the typed "31" text is kept for mending; it is not rolled to
            // 29 February or into March.
            QCOMPARE(f.edit->dateTime(), before);
            QVERIFY(!f.edit->TextIsValid());
            QVERIFY(f.line()->text().startsWith(QStringLiteral("31")));

            // Leaving the field tells again and brings the focus back; nothing moved to 29. 2.
            QApplication::setActiveWindow(&f.window);
            QTRY_VERIFY(f.edit->hasFocus());
            f.other->setFocus();
            // QTRY waits while events are processed, because the second message and the return of
            // focus come only after leaving the field.
            QTRY_COMPARE(dialogs.shown.size(), 2);
            QTRY_COMPARE(f.window.focusWidget(), f.edit);
            QCOMPARE(f.edit->dateTime(), before);

            QApplication::setActiveWindow(&f.window);
            f.TypeOver(language == 2 ? QStringLiteral("29/02/2024 12:00") : QStringLiteral("29. 2. 2024 12:00"));
            f.other->setFocus();
            // A valid date is taken as soon as focus leaves. qWait(20) then gives any late message
            // time to appear, and the count must stay at 2.
            QCOMPARE(f.edit->dateTime(), QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC));
            QTest::qWait(20);
            QCOMPARE(dialogs.shown.size(), 2);
        }
    }

    void sectionsAndArrowsStillWork() {
        Form f(0);
        // With the day section selected, Up steps 15 to 16, and typing 7 then sets the day
        // directly.
        f.edit->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(f.edit, Qt::Key_Up);
        QCOMPARE(f.edit->date(), QDate(2024, 1, 16));
        f.edit->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(f.edit, QStringLiteral("7"));
        QCOMPARE(f.edit->date(), QDate(2024, 1, 7));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs each private slot.
QTEST_MAIN(CivilDateTimeEditTest)
#include "CivilDateTimeEditTest.moc"
