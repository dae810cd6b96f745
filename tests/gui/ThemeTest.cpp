// The seven visual themes: applied to the whole program, readable (text against its
// background) and back to the system look.
#include <QtTest>

#include <QApplication>
#include <QPushButton>
#include <QStyle>

#include <cmath>

#include "gui/common/UiContext.h"
#include "gui/common/Theme.h"

using namespace orvelan;

namespace {

// Relative luminance and contrast ratio of WCAG 2.1 (definitions of the W3C recommendation).
double Luminance(const QColor& c) {
    // Each sRGB channel is linearised: values up to 0.03928 are divided by 12.92, and larger ones
    // are raised to the power 2.4 after the offset. The weighted sum runs from 0 for black to 1
    // for white, since the three weights add up to 1.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Dividing the lighter value by the darker makes the argument order irrelevant. White on black
    // gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// systemStyle_ holds the style name seen before any theme is applied, so later checks can prove
// that index 0 brings it back.
class ThemeTest : public QObject {
    Q_OBJECT
    QString systemStyle_;

private slots:
    // initTestCase runs before every other slot, so the name is read while the system look is
    // still in force.
    void initTestCase() { systemStyle_ = QApplication::style()->name(); }

    void everyThemeIsReadable() {
        // Index 0 is the system look and has no fixed palette of its own, so only the themed
        // indices from 1 are checked.
        for (int i = 1; i < Theme::kCount; ++i) {
            const QPalette p = Theme::Palette(i);
            const struct {
                QPalette::ColorRole text, background;
                double least;
            } pairs[] = {
                {QPalette::WindowText, QPalette::Window, 4.5},    {QPalette::Text, QPalette::Base, 4.5},
                {QPalette::Text, QPalette::AlternateBase, 4.5},   {QPalette::ButtonText, QPalette::Button, 4.5},
                {QPalette::HighlightedText, QPalette::Highlight, 4.5}, {QPalette::ToolTipText, QPalette::ToolTipBase, 4.5},
                {QPalette::Link, QPalette::Base, 4.5},
                // Disabled texts are meant to recede, but must stay legible.
                {QPalette::PlaceholderText, QPalette::Base, 3.0},
            };
            for (const auto& pair : pairs) {
                // Only the Active group is measured here; the Disabled button colours are checked
                // after the loop against the lower bound of 2.0.
                const double ratio = Contrast(p.color(QPalette::Active, pair.text), p.color(QPalette::Active, pair.background));
                QVERIFY2(ratio >= pair.least,
                         qPrintable(QString("theme %1 roles %2/%3: %4").arg(i).arg(pair.text).arg(pair.background).arg(ratio)));
            }
            const double disabled = Contrast(p.color(QPalette::Disabled, QPalette::ButtonText),
                                             p.color(QPalette::Disabled, QPalette::Button));
            QVERIFY2(disabled >= 2.0, qPrintable(QString("theme %1 disabled %2").arg(i).arg(disabled)));
        }
    }

    void themesAreDistinctAndDarkOnesAreDark() {
        QSet<QRgb> windows;
        // Collecting the rgb() values in a set removes duplicates, so a size of 6 means the six
        // themes' window colours all differ.
        for (int i = 1; i < Theme::kCount; ++i) windows << Theme::Palette(i).color(QPalette::Window).rgb();
        QCOMPARE(windows.size(), 6);
        for (int i : {3, 5, 6}) QVERIFY(Luminance(Theme::Palette(i).color(QPalette::Window)) < 0.1);
        for (int i : {1, 2, 4}) QVERIFY(Luminance(Theme::Palette(i).color(QPalette::Window)) > 0.5);
    }

    void applyChangesTheWholeInterfaceAndComesBack() {
        const QPalette system = QApplication::palette();
        // The button exists before Apply, so the comparison shows that widgets already on screen
        // also take the new palette.
        QPushButton button("OK");
        Theme::Apply(6);
        // Pending events are handled first, so the palette change has reached the button before it
        // is compared.
        QCoreApplication::processEvents();
        QCOMPARE(Theme::Current(), 6);
        // The name is lower-cased before comparing, so the letter case the style reports does not
        // matter.
        QCOMPARE(QApplication::style()->name().toLower(), QString("fusion"));
        QCOMPARE(button.palette().color(QPalette::Button), Theme::Palette(6).color(QPalette::Button));
        QCOMPARE(QApplication::palette().color(QPalette::Window), Theme::Palette(6).color(QPalette::Window));
        Theme::Apply(0);
        QCOMPARE(Theme::Current(), 0);
        QCOMPARE(QApplication::style()->name(), systemStyle_);
        QCOMPARE(QApplication::palette().color(QPalette::Window), system.color(QPalette::Window));
        // An index outside 0..6 is the system look.
        Theme::Apply(2);
        Theme::Apply(9);
        QCOMPARE(Theme::Current(), 0);
        QCOMPARE(QApplication::palette().color(QPalette::Window), system.color(QPalette::Window));
    }

    void listNames() {
        MapPhrases phrases;
        // The comparisons below show that theme i is listed under phrase 1512 + i, for example 1 →
        // 1513 and 6 → 1518, while index 0 gets an empty name.
        for (int id = 1513; id <= 1518; ++id) phrases.Set(id, "theme " + std::to_string(id));
        UiContext::SetPhrases(&phrases);
        QVERIFY(Theme::ListName(0).isEmpty());
        QCOMPARE(Theme::ListName(1), QString("theme 1513"));
        QCOMPARE(Theme::ListName(6), QString("theme 1518"));
        // The phrase table is a local object, so the pointer is cleared before the object is
        // destroyed.
        UiContext::SetPhrases(nullptr);
    }
};

QTEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
