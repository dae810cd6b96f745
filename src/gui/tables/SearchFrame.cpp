/*
 * Creates the controls every search window shares, all as children of the window. OK runs the
 * window's start function, interrupt goes to the runner, and close goes to the dialog. The window
 * places the controls with DateRow and AddBottom, calls LoadDates when shown and StoreDates when
 * closing, and checks DatesInOrder before a search. It brackets each search with Lock(true) and
 * Lock(false); interrupt and progress stay hidden except while Lock shows them.
 */
#include "gui/tables/SearchFrame.h"

#include <QDateTimeEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/Clock.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/tables/SearchDates.h"
#include "gui/tables/SearchRunner.h"

namespace orvelan {

namespace {
// Named button whose text is set later by SetCaptions.
QPushButton* Button(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
}  // namespace

SearchFrame::SearchFrame(QDialog* window, const std::function<void()>& start) {
    labelDates = new QLabel(window);
    labelOd = new QLabel(window);
    labelDo = new QLabel(window);
    dateOd = MakeDateEdit("DateOd", window);
    dateDo = MakeDateEdit("DateDo", window);
    ok = Button("ButtonOK", window);
    // As the dialog's default button, OK is what Enter triggers.
    ok->setDefault(true);
    interrupt = Button("ButtonPrerusit", window);
    interrupt->hide();
    close = Button("ButtonZavrit", window);
    progress = new QProgressBar(window);
    progress->setObjectName(QStringLiteral("ProgressBar1"));
    progress->hide();
    runner = new SearchRunner(progress, window);
    QObject::connect(ok, &QPushButton::clicked, window, start);
    QObject::connect(interrupt, &QPushButton::clicked, runner, &SearchRunner::Interrupt);
    QObject::connect(close, &QPushButton::clicked, window, &QDialog::close);
}

QHBoxLayout* SearchFrame::DateRow(bool withTitle) const {
    auto* row = new QHBoxLayout;
    // The label is a window child whether or not it is placed, so without the title it is hidden
    // rather than left loose.
    if (withTitle) row->addWidget(labelDates);
    else labelDates->hide();
    for (QWidget* w : {static_cast<QWidget*>(labelOd), static_cast<QWidget*>(dateOd), static_cast<QWidget*>(labelDo),
                       static_cast<QWidget*>(dateDo)})
        row->addWidget(w);
    row->addStretch(1);
    return row;
}

void SearchFrame::AddBottom(QVBoxLayout* layout, QWidget* help) const {
    layout->addWidget(progress);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(interrupt);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void SearchFrame::SetCaptions() const {
    labelDates->setText(Phrase(1222) + QStringLiteral(":"));
    labelOd->setText(Phrase(234));
    labelDo->setText(Phrase(355));
    ok->setText(QStringLiteral("OK"));
    interrupt->setText(Phrase(1600));
    close->setText(Phrase(1029));
}

// Each key falls back to today on its own, so one end can be stored while the other is today.
void SearchFrame::LoadDates() const {
    const QDate today = Clock::Instance().Now().date();
    dateOd->setDate(ReadStoredDate("DatumOd", today));
    dateDo->setDate(ReadStoredDate("DatumDo", today));
}

void SearchFrame::StoreDates() const {
    StoreDate("DatumOd", dateOd->date());
    StoreDate("DatumDo", dateDo->date());
}

bool SearchFrame::DatesInOrder() const {
    // Equal dates pass and give a one-day period.
    if (dateDo->date() >= dateOd->date()) return true;
    Tell(Phrase(39));
    dateOd->setFocus();
    return false;
}

// The frame's date fields, OK and close are always switched along with the caller's list;
// Lock(false) re-enables the same set and hides interrupt and progress again.
void SearchFrame::Lock(bool searching, std::initializer_list<QWidget*> locked) const {
    for (QWidget* w : locked) w->setEnabled(!searching);
    for (QWidget* w : {static_cast<QWidget*>(dateOd), static_cast<QWidget*>(dateDo), static_cast<QWidget*>(ok),
                       static_cast<QWidget*>(close)})
        w->setEnabled(!searching);
    interrupt->setVisible(searching);
    progress->setVisible(searching);
}

}  // namespace orvelan
