// What every window inherits from the dialog base class: its manual page by button and F1,
// captions at each showing and on a language change while shown, the window's geometry kept
// in the settings under its key and restored on the next run, and Initialize at each
// showing.
#include <QtTest>

#include <QPushButton>

#include "gui/WindowFixture.h"
#include "gui/common/DialogBase.h"
#include "store/SettingsStore.h"

using namespace orvelan;
using orvelan::testing::WindowFixture;

namespace {

// A minimal window that counts the base's calls to SetCaptions and Initialize, so the tests can
// check when those calls happen.
class ProbeWindow : public DialogBase {
public:
    explicit ProbeWindow(QWidget* parent = nullptr) : DialogBase("FrmProbe", parent) {
        SetHelpPage(21);
        // The key prefixes the stored names ProbeX, ProbeY, ProbeWidth and ProbeHeight, which the
        // geometry tests read. The rectangle is used when no values are stored.
        SetGeometryKey(QStringLiteral("Probe"), QRect(0, 0, 420, 300));
        help = MakeHelpButton();
    }
    QPushButton* help;
    int captions = 0;
    int initialized = 0;

protected:
    void SetCaptions() override { ++captions; }
    void Initialize() override { ++initialized; }
};

}  // namespace

class DialogBaseTest : public QObject {
    Q_OBJECT

    std::vector<int> opened_;

private slots:
    void init() {
        opened_.clear();
        // Records each requested page instead of opening a manual. cleanup clears the opener so
        // that nothing calls into a destroyed test object afterwards.
        UiContext::SetHelpOpener([this](int page) { opened_.push_back(page); });
    }
    void cleanup() { UiContext::SetHelpOpener(nullptr); }

    void helpButtonAndF1OpenTheWindowsPage() {
        WindowFixture fx;
        ProbeWindow w;
        QCOMPARE(w.help->objectName(), QStringLiteral("ButtonHelp"));
        // The test requires that the help button is not auto-default, so it cannot become the
        // dialog's default button when it gets focus.
        QVERIFY(!w.help->autoDefault());
        w.show();
        w.help->click();
        QTest::keyClick(&w, Qt::Key_F1);
        // The button and F1 each open page 21, the page set in the constructor.
        QCOMPARE(opened_, (std::vector<int>{21, 21}));
    }

    void captionsAtEachShowingAndOnALanguageChangeWhileShown() {
        WindowFixture fx;
        ProbeWindow w;
        // Construction alone sets no captions; they come with the first showing.
        QCOMPARE(w.captions, 0);
        w.show();
        QCOMPARE(w.captions, 1);
        QCOMPARE(w.initialized, 1);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&w, &change);
        QCOMPARE(w.captions, 2);
        w.hide();
        QApplication::sendEvent(&w, &change);  // a hidden window waits for its next showing
        QCOMPARE(w.captions, 2);
        w.show();
        QCOMPARE(w.captions, 3);
        QCOMPARE(w.initialized, 2);
    }

    void geometryIsKeptUnderTheWindowsKey() {
        WindowFixture fx;
        SettingsStore& settings = fx.store->settings();
        {
            ProbeWindow w;
            w.show();
            // This check expects the fixture's settings to hold no Probe values yet.
            QCOMPARE(w.size(), QSize(420, 300));  // the defaults without stored values
            w.move(40, 50);
            w.resize(500, 350);
            w.hide();
        }
        // Once the window has been hidden and destroyed, its last position and size are in the
        // settings under the key's names.
        QCOMPARE(settings.GetInt("ProbeX", 0), 40);
        QCOMPARE(settings.GetInt("ProbeY", 0), 50);
        QCOMPARE(settings.GetInt("ProbeWidth", 0), 500);
        QCOMPARE(settings.GetInt("ProbeHeight", 0), 350);
        // A new window with the same key picks these values up at its first showing.
        ProbeWindow again;
        again.show();
        QCOMPARE(again.pos(), QPoint(40, 50));
        QCOMPARE(again.size(), QSize(500, 350));
    }

    void aStoredGeometryBeyondTheScreenComesBackOntoIt() {
        WindowFixture fx;
        SettingsStore& settings = fx.store->settings();
        // The stored X lies far to the right, the Y above the top, and the width is wider than any
        // screen. The test requires the whole window inside the available area, so the size must
        // shrink as well as the position moving.
        settings.SetInt("ProbeX", 90000);
        settings.SetInt("ProbeY", -500);
        settings.SetInt("ProbeWidth", 90000);
        settings.SetInt("ProbeHeight", 300);
        ProbeWindow w;
        w.show();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect placed(w.pos(), w.size());
        QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                         .arg(placed.x())
                                                         .arg(placed.y())
                                                         .arg(placed.width())
                                                         .arg(placed.height())
                                                         .arg(screen.width())
                                                         .arg(screen.height())));
    }
};

QTEST_MAIN(DialogBaseTest)
#include "DialogBaseTest.moc"
