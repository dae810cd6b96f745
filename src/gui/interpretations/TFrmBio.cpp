/*
 * Shows biorhythm cycles for the natal person in a day table and a graph. ShowFor stores the
 * person, loads the cycle checkboxes and the day count from the settings, shows the window and
 * calls Compute. Compute holds the start date in range, writes it into the date picker, computes
 * `days_`, then refills the table and redraws the graph. The date picker, the day spin box and a
 * drag on the graph all lead back to Compute, while a checkbox only redraws. While `filling_` is
 * set, handlers skip changes the code makes itself.
 */
#include "gui/interpretations/TFrmBio.h"

#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/TimeBase.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/Clock.h"
#include "gui/common/TableExport.h"
#include "gui/common/UiContext.h"
#include "gui/interpretations/BioGraph.h"
#include "gui/interpretations/ChartHeading.h"

namespace orvelan {

namespace {

const QColor kPlus(0, 255, 255);
const QColor kMinus(219, 112, 147);
const QColor kCritical(255, 0, 0);
const QColor kSemiCritical(255, 0, 255);

// The value returned after the switch, an invalid QColor, is reached only by a mark outside the
// four listed cases.
QColor MarkColour(BioMark m) {
    switch (m) {
    case BioMark::Plus: return kPlus;
    case BioMark::Minus: return kMinus;
    case BioMark::Critical: return kCritical;
    case BioMark::SemiCritical: return kSemiCritical;
    }
    return QColor();
}

// This is the latest start for which the last of `days` days still falls on 31 December 3000. With
// days = 30 the start is that date minus 29, so start + 29 is the end date.
double LastStart(int days) { return EncodeCivil(3000, 12, 31) - (days - 1); }

}  // namespace

TFrmBio::TFrmBio(QWidget* parent) : DialogBase("FrmBio", parent) {
    SetHelpPage(67);
    SetGeometryKey(QStringLiteral("Bio"), QRect(0, 0, 1100, 620));

    labelHeading_ = new QLabel(this);
    labelHeading_->setObjectName(QStringLiteral("LabelNadpis"));
    labelCykly_ = new QLabel(this);
    listCykly_ = new QListWidget(this);
    listCykly_->setObjectName(QStringLiteral("ListCykly"));
    listCykly_->setMaximumHeight(70);
    // There is one checkable item per cycle, all checked until ShowFor loads the stored states.
    // Their texts are set in SetCaptions.
    for (int c = 0; c < 3; ++c) {
        auto* item = new QListWidgetItem(listCykly_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Ignored while `filling_` is set, so neither SetCaptions nor ShowFor writes the settings
    // back. Otherwise it stores "1" or "0" under TypCyklu1..3, which ShowFor reads with GetBool.
    // Only the graph is redrawn, because `days_` does not depend on which cycles are shown.
    connect(listCykly_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (filling_) return;
        const int c = listCykly_->row(item);
        StoreSetting("TypCyklu" + std::to_string(c + 1), item->checkState() == Qt::Checked ? "1" : "0");
        UpdateGraph();
    });
    labelStart_ = new QLabel(this);
    dateStart_ = CivilDateTimeEdit::MakeDate(this);
    dateStart_->setObjectName(QStringLiteral("DateStart"));
    dateStart_->setCalendarPopup(true);
    connect(dateStart_, &QDateTimeEdit::dateChanged, this, [this] { OnStartChanged(); });
    labelDny_ = new QLabel(this);
    spinDny_ = new QSpinBox(this);
    spinDny_->setObjectName(QStringLiteral("SpinDny"));
    // This range matches the clamp ShowFor applies to the stored count.
    spinDny_->setRange(10, 100);
    connect(spinDny_, qOverload<int>(&QSpinBox::valueChanged), this, &TFrmBio::OnDaysChanged);

    tabBio_ = new QTableWidget(0, 6, this);
    tabBio_->setObjectName(QStringLiteral("TabBio"));
    tabBio_->verticalHeader()->hide();
    tabBio_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabBio_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabBio_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabBio_->setColumnWidth(0, 92);
    tabBio_->setColumnWidth(1, 60);
    for (int c = 2; c < 6; ++c) tabBio_->setColumnWidth(c, 48);
    tabBio_->setMinimumWidth(380);
    // FillTable writes one row per entry of `days_`, in order, so the table row is also the
    // graph's day index.
    connect(tabBio_, &QTableWidget::currentCellChanged, this, [this](int row) { imgBio_->SetMarkedDay(row); });

    imgBio_ = new BioGraph(this);
    connect(imgBio_, &BioGraph::Dragged, this, &TFrmBio::MoveStart);

    buttonJpg_ = MakeButton("ButtonJPG", this);
    buttonJpg_->setText(QStringLiteral("JPG"));
    // The save dialog opens in the last used folder if it still exists. ".jpg" is added unless the
    // name already ends with it in any case: "bio" becomes "bio.jpg", while "Bio.JPG" stays. The
    // folder is remembered, and the file opened when OpenDok is set, only after a successful save.
    connect(buttonJpg_, &QPushButton::clicked, this, [this] {
        const QString folder = QString::fromStdString(UiContext::Settings().GetString("LastPDF", ""));
        const QString path = QFileDialog::getSaveFileName(this, QString(), QDir(folder).exists() ? folder : QString(),
                                                          QStringLiteral("JPG (*.jpg)"));
        if (path.isEmpty()) return;
        const QString file = path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".jpg");
        if (!SaveJpg(file)) return;
        StoreSetting("LastPDF", QFileInfo(file).absolutePath().toStdString());
        if (UiContext::Settings().GetBool("OpenDok", false)) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    });
    buttonPdf_ = MakeButton("ButtonPDF", this);
    buttonPdf_->setText(QStringLiteral("PDF"));
    buttonXls_ = MakeButton("ButtonXLS", this);
    buttonXls_->setText(QStringLiteral("XLS"));
    connect(buttonPdf_, &QPushButton::clicked, this, [this] {
        TableExport::Run(this, TableExport::Format::Pdf, *tabBio_->model(), Phrase(1456) + QStringLiteral(": ") + heading_,
                         Phrase(1597));
    });
    connect(buttonXls_, &QPushButton::clicked, this, [this] {
        TableExport::Run(this, TableExport::Format::Xlsx, *tabBio_->model(), Phrase(1456) + QStringLiteral(": ") + heading_);
    });
    buttonHelp_ = MakeHelpButton();
    buttonClose_ = MakeButton("ButtonZavrit", this);
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::close);

    auto* left = new QVBoxLayout;
    left->addWidget(labelCykly_);
    left->addWidget(listCykly_);
    left->addWidget(labelStart_);
    left->addWidget(dateStart_);
    left->addWidget(labelDny_);
    left->addWidget(spinDny_);
    left->addWidget(tabBio_, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(imgBio_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonJpg_);
    buttons->addWidget(buttonPdf_);
    buttons->addWidget(buttonXls_);
    buttons->addStretch(1);
    buttons->addWidget(buttonHelp_);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelHeading_);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
}

// Setting item texts emits itemChanged, so `filling_` keeps the checkbox handler from storing
// settings during the change of language. When days are already computed, the table and graph are
// rebuilt because their dates, titles and day kinds come from phrases.
void TFrmBio::SetCaptions() {
    filling_ = true;
    setWindowTitle(Phrase(1456));
    labelCykly_->setText(Phrase(1614) + QStringLiteral(":"));
    labelStart_->setText(Phrase(582) + QStringLiteral(":"));
    labelDny_->setText(Phrase(1615) + QStringLiteral(":"));
    for (int c = 0; c < 3; ++c) listCykly_->item(c)->setText(Phrase(1611 + c));
    tabBio_->setHorizontalHeaderLabels(
        {Phrase(177), Phrase(186), Phrase(1616), Phrase(1617), Phrase(1618), QString()});
    buttonHelp_->setText(Phrase(1661));
    buttonClose_->setText(Phrase(1029));
    // Any dateChanged this setup causes falls under `filling_` and so does not move the start.
    CivilTime::SetUp(dateStart_, UiContext::Language(), false);
    filling_ = false;
    if (!days_.empty()) {
        FillTable();
        UpdateGraph();
    }
}

// The heading names the natal person when opened from the transit workspace, and `current`
// otherwise. `earliest_`, the lower bound for picked dates, is always the whole day of `current`.
void TFrmBio::ShowFor(const Clovek& natal, const Clovek& current, bool fromTransit) {
    natal_ = natal;
    // The women's days are those of the natal person, whichever workspace opened the window.
    female_ = natal.Sex == 0;
    const Clovek& person = fromTransit ? natal : current;
    heading_ = QString::fromStdString(person.Jmeno) + QStringLiteral(", ") + Phrase(253) + QStringLiteral(": ") +
               ChartDate(person.DatumCas);
    earliest_ = std::floor(current.DatumCas);
    const double today = std::floor(CivilTime::FromDateTime(Clock::Instance().Now().toLocalTime()));
    start_ = fromTransit ? std::floor(current.DatumCas) : today;

    // Under `filling_`, loading the checkboxes and the count neither stores settings nor computes.
    // Compute then runs once, after show.
    filling_ = true;
    for (int c = 0; c < 3; ++c)
        listCykly_->item(c)->setCheckState(
            UiContext::Settings().GetBool("TypCyklu" + std::to_string(c + 1), true) ? Qt::Checked : Qt::Unchecked);
    // Stored counts outside the spin box range are pulled in: 5 becomes 10 and 250 becomes 100.
    spinDny_->setValue(std::clamp(SettingInt("BioPocetDnu", 30), 10, 100));
    filling_ = false;
    show();
    Compute();
}

// The clamp keeps the whole run inside 1601 to 3000, using the current count. The picker is
// written under `filling_` so OnStartChanged does not re-enter Compute. The days are always
// computed from the natal date.
void TFrmBio::Compute() {
    const int count = spinDny_->value();
    start_ = std::clamp(start_, EncodeCivil(1601, 1, 1), LastStart(count));
    filling_ = true;
    CivilTime::Set(dateStart_, start_);
    filling_ = false;
    days_ = ComputeBiorhythm(natal_.DatumCas, start_, count);
    FillTable();
    UpdateGraph();
}

void TFrmBio::FillTable() {
    // Repainting is suspended while every cell is replaced, and turned back on at the end.
    tabBio_->setUpdatesEnabled(false);
    tabBio_->setRowCount(static_cast<int>(days_.size()));
    for (int r = 0; r < static_cast<int>(days_.size()); ++r) {
        const BioDay& d = days_[static_cast<std::size_t>(r)];
        tabBio_->setItem(r, 0, new QTableWidgetItem(ChartDate(d.date)));
        tabBio_->setItem(r, 1, new QTableWidgetItem(QString::number(d.days)));
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(QString::fromLatin1(BioMarkText(d.mark[static_cast<std::size_t>(c)])));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(MarkColour(d.mark[static_cast<std::size_t>(c)]));
            tabBio_->setItem(r, 2 + c, item);
        }
        // A day kind is shown only for a female natal person on a day with a nonzero `womenDay`,
        // whose value offsets the phrase. Every other row shows "?".
        const QString kind = female_ && d.womenDay ? Phrase(249 + d.womenDay) : QStringLiteral("?");
        tabBio_->setItem(r, 5, new QTableWidgetItem(kind));
    }
    tabBio_->setUpdatesEnabled(true);
}

// The title spans from `start_` to `start_` + size − 1, so 30 days from day N ends on N + 29. The
// marked day is the table's current row.
void TFrmBio::UpdateGraph() {
    BioGraph::Content content;
    content.title = Phrase(1456) + QStringLiteral(" (") + Phrase(283) + QStringLiteral(": ") + ChartDate(start_) +
                    QStringLiteral(" - ") + ChartDate(start_ + static_cast<double>(days_.size()) - 1.0) + QStringLiteral(")");
    content.heading = heading_;
    for (std::size_t c = 0; c < 3; ++c) {
        content.names[c] = Phrase(1611 + static_cast<int>(c));
        content.shown[c] = listCykly_->item(static_cast<int>(c))->checkState() == Qt::Checked;
    }
    content.days = days_;
    content.markedDay = tabBio_->currentRow();
    imgBio_->SetContent(content);
}

// The picked date is cut to a whole day and raised to `earliest_` if it is earlier. Compute then
// applies the upper bound.
void TFrmBio::OnStartChanged() {
    if (filling_) return;
    double s = std::floor(CivilTime::Get(dateStart_));
    // The start is not earlier than the chart's own date.
    if (s < earliest_) s = earliest_;
    start_ = s;
    Compute();
}

void TFrmBio::MoveStart(int days) {
    // Unlike the date picker a drag may go before the chart's date, but not out of the years
    // the program computes.
    start_ = std::clamp(start_ + days, EncodeCivil(1601, 1, 1), LastStart(spinDny_->value()));
    // Compute clamps again with the same bounds before recomputing.
    Compute();
}

// The new count is stored as BioPocetDnu. Compute's upper bound uses it, so a start near the end
// of 3000 moves earlier when the count grows.
void TFrmBio::OnDaysChanged(int days) {
    if (filling_) return;
    StoreSetting("BioPocetDnu", std::to_string(days));
    Compute();
}

// The graph is rendered to an image, and the result of saving that image is returned.
bool TFrmBio::SaveJpg(const QString& path) const { return imgBio_->Render().save(path, "JPG"); }

}  // namespace orvelan
