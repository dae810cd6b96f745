/*
 * Lists the stored persons whose birth month and day match the picked date, with the age they
 * reach in that year, and acts on the selected row. Search fills a four-column grid whose two
 * hidden columns keep each person's e-mail and ID. OnRowChanged enables the mail button from the
 * hidden e-mail cell, OnMail turns that cell into a mailto URL through MailtoUrl and hands it to
 * the desktop, and OnDetail passes the hidden ID to the workspace link. Initialize empties the
 * grid and resets the date to today, so each opening needs a new search.
 */
#include "gui/tools/TFrmNarozky.h"

#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "engine/TimeBase.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/Clock.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/common/WorkspaceLink.h"
#include "store/DataStore.h"
#include "store/PersonStore.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 76;
}

// Works on the trimmed text, so leading and trailing blanks are dropped, but any white space,
// control or format character inside, such as "a b@x" or a line break, gives none.
std::optional<QUrl> MailtoUrl(const QString& address) {
    const QString a = address.trimmed();
    if (a.isEmpty()) return std::nullopt;
    for (const QChar c : a)
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // As a decoded path: '?' and '#' stay part of the address and are encoded.
    url.setPath(a, QUrl::DecodedMode);
    // A path that QUrl still rejects gives none rather than a broken URL.
    if (!url.isValid()) return std::nullopt;
    return url;
}

// Lays out three grid rows: the date with the find button, the result table across all three
// columns, and the action buttons; texts come from SetCaptions.
TFrmNarozky::TFrmNarozky(DataStore& store, WorkspaceLink& link, QWidget* parent)
    : DialogBase("FrmNarozky", parent), store_(store), link_(link) {
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("Narozky"), QRect(0, 0, 360, 420));
    auto* grid = new QGridLayout(this);
    label1_ = new QLabel(this);
    date_ = CivilDateTimeEdit::MakeDate(this);
    date_->setObjectName(QStringLiteral("DateEdit1"));
    date_->setCalendarPopup(true);
    find_ = MakeButton("Button1", this);
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(date_, 0, 1);
    grid->addWidget(find_, 0, 2);
    grid_ = new QTableWidget(0, 4, this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setColumnWidth(0, 180);
    grid_->setColumnWidth(1, 55);
    grid_->setColumnHidden(2, true);  // the e-mail address and the ID: kept, not shown
    grid_->setColumnHidden(3, true);
    grid->addWidget(grid_, 1, 0, 1, 3);
    auto* bottom = new QHBoxLayout;
    detail_ = MakeButton("ButtDetail", this);
    mail_ = MakeButton("ButtMail", this);
    close_ = MakeButton("Button4", this);
    bottom->addWidget(detail_);
    bottom->addWidget(mail_);
    bottom->addStretch(1);
    bottom->addWidget(close_);
    bottom->addWidget(MakeHelpButton());
    grid->addLayout(bottom, 2, 0, 1, 3);

    connect(find_, &QPushButton::clicked, this, &TFrmNarozky::Search);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(mail_, &QPushButton::clicked, this, &TFrmNarozky::OnMail);
    connect(detail_, &QPushButton::clicked, this, &TFrmNarozky::OnDetail);
    // Every change of the current cell, including the one Search causes, re-evaluates the mail
    // button.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { OnRowChanged(); });
}

void TFrmNarozky::SetCaptions() {
    setWindowTitle(Phrase(1490));
    if (auto* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    label1_->setText(Phrase(1494) + QStringLiteral(":"));
    find_->setText(Phrase(1493));
    detail_->setText(Phrase(1495));
    mail_->setText(Phrase(634));
    close_->setText(Phrase(1029));
    // The two hidden columns get empty headers.
    grid_->setHorizontalHeaderLabels({Phrase(151), Phrase(1491), QString(), QString()});
    date_->setDisplayFormat(CivilTime::DisplayFormat(UiContext::Language(), false));
}

// Each opening starts empty: today's date, and both action buttons off until a search finds
// someone.
void TFrmNarozky::Initialize() {
    grid_->setRowCount(0);
    date_->setDate(Clock::Instance().Now().date());
    detail_->setEnabled(false);
    mail_->setEnabled(false);
    date_->setFocus();
}

void TFrmNarozky::Search() {
    // Earlier results are removed first, so repeated searches never pile up rows.
    grid_->setRowCount(0);
    const QDate day = date_->date();
    // Only month and day are matched; the picked year serves just for the age.
    const auto persons = PersonStore(store_.files().personal()).BornOn(day.month(), day.day());
    for (const Person& p : persons) {
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        grid_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(p.jmeno)));
        // The picked year minus the birth year: born in 1980 and a date in 2025 gives 45, the age
        // reached on that birthday.
        auto* age = new QTableWidgetItem(QString::number(day.year() - CivilYear(p.datum)));
        age->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(row, 1, age);
        grid_->setItem(row, 2, new QTableWidgetItem(QString::fromStdString(p.mail)));
        grid_->setItem(row, 3, new QTableWidgetItem(QString::number(p.id)));
    }
    // With hits the first row is selected and OnRowChanged is called directly, so the mail button
    // matches that row whether or not the cell signal fired.
    if (grid_->rowCount() > 0) {
        grid_->setFocus();
        grid_->setCurrentCell(0, 0);
        OnRowChanged();
        detail_->setEnabled(true);
        return;
    }
    // No match: a message, both buttons off and the focus back on the date.
    Tell(Phrase(1492));
    detail_->setEnabled(false);
    mail_->setEnabled(false);
    date_->setFocus();
}

void TFrmNarozky::OnRowChanged() {
    const int row = grid_->currentRow();
    // Enabled only for a valid row whose hidden e-mail cell is not blank after trimming.
    mail_->setEnabled(row >= 0 && grid_->item(row, 2) && !grid_->item(row, 2)->text().trimmed().isEmpty());
}

void TFrmNarozky::OnMail() {
    const int row = grid_->currentRow();
    if (row < 0) return;
    // An address MailtoUrl rejects gets a message instead of opening a mail program.
    const auto url = MailtoUrl(grid_->item(row, 2)->text());
    if (!url) {
        Tell(Phrase(3501));
        return;
    }
    QDesktopServices::openUrl(*url);
}

void TFrmNarozky::OnDetail() {
    const int row = grid_->currentRow();
    if (row < 0) return;
    // toInt gives 0 for text that is not a number, and only a positive ID opens a record.
    const int id = grid_->item(row, 3)->text().toInt();
    if (id > 0) link_.OpenPerson(id);
}

}  // namespace orvelan
