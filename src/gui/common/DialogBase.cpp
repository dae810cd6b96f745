/*
 * Implements the behaviour every window shares, driven by Qt's show, hide, change and key events.
 * A show the program asks for sets the captions, restores the geometry on the first showing only,
 * passes the event to QDialog and then calls Initialize. Hiding stores the geometry, but only once
 * it has been restored, so a window never shown leaves the stored values alone. Geometry is read
 * as text from the settings source and written as integers through the writable store inside
 * StoreQuietly.
 */
#include "gui/common/DialogBase.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <string>

#include "gui/common/UiContext.h"
#include "gui/common/StoreWrite.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {
// Builds a settings key such as "<key>Width" by appending the part's name to the geometry key.
std::string KeyOf(const QString& key, const char* part) { return key.toStdString() + part; }

// A stored geometry that no screen shows any more (another monitor, a smaller screen) is
// moved back onto the screen nearest to it and cut to its size.
QRect OnScreen(QRect r) {
    // The screen that holds the centre is used; with none (the centre lies off every monitor) the
    // primary screen is used, and with no screen at all the rectangle is returned as it came.
    QScreen* screen = QGuiApplication::screenAt(r.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return r;
    const QRect area = screen->availableGeometry();
    // The size is cut before any move so that the moves can always fit the whole rectangle: an
    // area 0..1919 wide and a rectangle at x 1800 and 400 wide gives right 2199, moved right to
    // 1919, so left becomes 1520.
    r.setWidth(std::min(r.width(), area.width()));
    r.setHeight(std::min(r.height(), area.height()));
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}
}  // namespace

QPushButton* MakeButton(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    // With autoDefault off the button does not turn into the default button when it takes the
    // focus.
    b->setAutoDefault(false);
    return b;
}

DialogBase::DialogBase(const char* objectName, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(objectName));
}

void DialogBase::ShowHelp() const {
    if (helpPage_ > 0) UiContext::OpenHelp(helpPage_);
}

QPushButton* DialogBase::MakeHelpButton(const char* name) {
    QPushButton* b = MakeButton(name, this);
    connect(b, &QPushButton::clicked, this, [this] { ShowHelp(); });
    return b;
}

void DialogBase::SetGeometryKey(const QString& key, const QRect& defaults) {
    geometryKey_ = key;
    defaultGeometry_ = defaults;
    // The default size applies at once, before any stored geometry is read at the first showing.
    resize(defaults.size());
}

void DialogBase::RestoreGeometry() {
    if (geometryKey_.isEmpty()) return;
    const SettingsSource& s = UiContext::Settings();
    // Reads one stored number, with the default as fallback; text that is not an integer once
    // trimmed also gives the default.
    auto number = [&](const char* part, int def) {
        const std::string text = s.GetString(KeyOf(geometryKey_, part), std::to_string(def));
        bool ok = false;
        const int v = QString::fromStdString(text).trimmed().toInt(&ok);
        return ok ? v : def;
    };
    const QRect d = defaultGeometry_;
    // The minimum size hint is a lower bound, so a stored size too small for the controls is
    // enlarged.
    const int w = std::max(minimumSizeHint().width(), number("Width", d.width()));
    const int h = std::max(minimumSizeHint().height(), number("Height", d.height()));
    // A non-empty stored X counts as a stored position; with no stored position and a null default
    // position only the size is set and the placement is left to Qt.
    const bool stored = s.GetString(KeyOf(geometryKey_, "X"), "").size() > 0;
    if (stored || !d.topLeft().isNull()) {
        // The position is the frame's, as pos() reports it; the size is the window's own.
        const QRect r = OnScreen(QRect(number("X", d.x()), number("Y", d.y()), w, h));
        resize(r.size());
        move(r.topLeft());
    } else {
        resize(w, h);
    }
}

void DialogBase::StoreGeometry() {
    // Nothing is stored before the geometry was restored, so a hide before the first showing
    // cannot overwrite the stored values with the defaults.
    if (geometryKey_.isEmpty() || !geometryRestored_) return;
    SettingsStore* s = UiContext::WritableSettings();
    // Without writable settings the geometry is simply not kept.
    if (!s) return;
    StoreQuietly([&] {
        s->SetInt(KeyOf(geometryKey_, "X"), pos().x());
        s->SetInt(KeyOf(geometryKey_, "Y"), pos().y());
        s->SetInt(KeyOf(geometryKey_, "Width"), width());
        s->SetInt(KeyOf(geometryKey_, "Height"), height());
    });
}

void DialogBase::changeEvent(QEvent* event) {
    // A hidden window takes the new captions when it is shown next.
    if (event->type() == QEvent::LanguageChange && isVisible()) SetCaptions();
    QDialog::changeEvent(event);
}

void DialogBase::showEvent(QShowEvent* event) {
    // A window the window system shows again (restored from an icon, another desktop) keeps
    // what it shows.
    if (!event->spontaneous()) {
        // Captions come before the geometry because RestoreGeometry reads minimumSizeHint, which
        // depends on the texts in the current language.
        SetCaptions();
        if (!geometryRestored_) {
            RestoreGeometry();
            geometryRestored_ = true;
        }
    }
    QDialog::showEvent(event);
    // Initialize runs after QDialog has handled the show, so the controls are filled in a window
    // already shown.
    if (!event->spontaneous()) Initialize();
}

void DialogBase::hideEvent(QHideEvent* event) {
    StoreGeometry();
    QDialog::hideEvent(event);
}

void DialogBase::keyPressEvent(QKeyEvent* event) {
    // F1 is consumed only when the window has a help page; otherwise it goes on to QDialog.
    if (event->key() == Qt::Key_F1 && helpPage_ > 0) {
        ShowHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace orvelan
