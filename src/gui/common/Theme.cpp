/*
 * Switches the whole application's look between the system look (index 0) and six fixed colour
 * themes drawn with the Fusion style. The first call to Palette or Apply made while an application
 * exists records the system style name and palette, so index 0 can restore them later. Apply also
 * records which index is in force, for Current. Palette builds a QPalette from one row of kThemes:
 * the same colours for the active, inactive and disabled groups, then muted text for the disabled
 * group.
 */
#include "gui/common/Theme.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include "gui/common/UiContext.h"

namespace orvelan {

namespace {

// The colours of themes 1..6. Every text colour is chosen against its background for a
// contrast ratio of at least 4.5 : 1 (WCAG 2.1, success criterion 1.4.3).
struct ThemeColours {
    const char* window;
    const char* windowText;
    const char* base;
    const char* alternateBase;
    const char* text;
    const char* button;
    const char* buttonText;
    const char* highlight;
    const char* highlightedText;
    const char* link;
    const char* disabledText;
};

// Indexed by theme number. Row 0 holds only null pointers and is never read, because Palette and
// Apply send index 0 to the saved system look.
constexpr ThemeColours kThemes[Theme::kCount] = {
    {},  // 0: the system look
    // 1 blue
    {"#d6e4f2", "#10233a", "#ffffff", "#e9f1f9", "#10233a", "#bcd3ec", "#10233a", "#1f5fa8", "#ffffff", "#0b4f9c", "#5f7286"},
    // 2 light blue
    {"#eef5fc", "#1b2d40", "#ffffff", "#f3f8fd", "#1b2d40", "#dbeaf8", "#1b2d40", "#2f78c4", "#ffffff", "#1a5fa8", "#6b7b8c"},
    // 3 dark blue
    {"#1c2740", "#e3e9f4", "#141c30", "#1f2a45", "#e3e9f4", "#2a3858", "#e3e9f4", "#5d8fd6", "#0b1220", "#8fb8ff", "#8a96ad"},
    // 4 light grey
    {"#e6e6e6", "#1e1e1e", "#ffffff", "#f2f2f2", "#1e1e1e", "#d4d4d4", "#1e1e1e", "#4d6f91", "#ffffff", "#2a5d8f", "#6e6e6e"},
    // 5 dark grey
    {"#3a4046", "#eceff1", "#2c3136", "#353b41", "#eceff1", "#4a5259", "#eceff1", "#8aa4bd", "#15191d", "#a9cdf2", "#9aa3ab"},
    // 6 near black
    {"#1f1f1f", "#f0f0f0", "#141414", "#1c1c1c", "#f0f0f0", "#2d2d2d", "#f0f0f0", "#3d8fd9", "#0a0a0a", "#7cc0ff", "#8c8c8c"},
};

// The index in force and the system look, which is captured only once.
int g_current = 0;
QString g_systemStyle;
QPalette g_systemPalette;
bool g_systemSaved = false;

// Runs at most once, and only when an application exists. It must run before any theme is applied,
// or it would record the theme's palette as the system one, which is why Apply calls it first.
void SaveSystemLook() {
    if (g_systemSaved || !qApp) return;
    g_systemSaved = true;
    g_systemStyle = QApplication::style()->name();
    g_systemPalette = QApplication::palette();
}

}  // namespace

QPalette Theme::Palette(int index) {
    // Any index outside 1 to kCount - 1, including 0 and negative values, gives the saved system
    // palette. Before an application exists, that is a default-constructed palette.
    if (index < 1 || index >= kCount) {
        SaveSystemLook();
        return g_systemPalette;
    }
    const ThemeColours& c = kThemes[index];
    QPalette p;
    const QColor window(c.window), base(c.base), button(c.button), text(c.text), highlight(c.highlight);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, QColor(c.windowText));
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::AlternateBase, QColor(c.alternateBase));
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, button);
        p.setColor(g, QPalette::ButtonText, QColor(c.buttonText));
        p.setColor(g, QPalette::BrightText, QColor(Qt::red));
        p.setColor(g, QPalette::Highlight, highlight);
        p.setColor(g, QPalette::HighlightedText, QColor(c.highlightedText));
        p.setColor(g, QPalette::ToolTipBase, base);
        p.setColor(g, QPalette::ToolTipText, text);
        p.setColor(g, QPalette::PlaceholderText, QColor(c.disabledText));
        p.setColor(g, QPalette::Link, QColor(c.link));
        p.setColor(g, QPalette::LinkVisited, QColor(c.link));
        // The 3-D shades of frames and bevels, from the button colour.
        p.setColor(g, QPalette::Light, button.lighter(130));
        p.setColor(g, QPalette::Midlight, button.lighter(115));
        p.setColor(g, QPalette::Mid, button.darker(130));
        p.setColor(g, QPalette::Dark, button.darker(160));
        p.setColor(g, QPalette::Shadow, button.darker(250));
    }
    // The disabled group gets the muted colour for its texts, replacing the normal text colours
    // the loop above set for it.
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, r, QColor(c.disabledText));
    }
    return p;
}

void Theme::Apply(int index) {
    if (!qApp) return;
    SaveSystemLook();
    // An out-of-range index falls back to the system look instead of failing.
    if (index < 0 || index >= kCount) index = 0;
    g_current = index;
    if (index == 0) {
        // The system style is recreated by the name recorded in SaveSystemLook.
        QApplication::setStyle(QStyleFactory::create(g_systemStyle));
        QApplication::setPalette(g_systemPalette);
        return;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(Palette(index));
}

int Theme::Current() { return g_current; }

// Only themes 1 to 6 have list names. Index 0 and any other value give an empty string.
QString Theme::ListName(int index) {
    switch (index) {
    case 1: return Phrase(1513);
    case 2: return Phrase(1514);
    case 3: return Phrase(1515);
    case 4: return Phrase(1516);
    case 5: return Phrase(1517);
    case 6: return Phrase(1518);
    default: return QString();
    }
}

}  // namespace orvelan
