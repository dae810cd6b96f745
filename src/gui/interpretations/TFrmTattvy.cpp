/*
 * Shows the sixty tattva periods of a chart's day in a 6×13 grid: row 0 holds the twelve sign
 * glyphs, column 0 the five tattva names and the remaining cells the start times of the periods.
 * ShowFor loads the saved first tattva, system and open-document choice under the filling_ guard,
 * then Compute gets the periods and the period of the chart's moment, and Fill writes the grid. A
 * change of system recomputes before filling; a change of first tattva only refills from the
 * periods already held in day_.
 */
#include "gui/interpretations/TFrmTattvy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "gui/common/Messages.h"
#include "gui/common/TableExport.h"
#include "gui/common/UiContext.h"
#include "gui/interpretations/ChartHeading.h"

namespace orvelan {

namespace {
// Background of the cell of the period that contains the chart's moment (current_).
const QColor kCurrent(255, 140, 0);
}

TFrmTattvy::TFrmTattvy(QWidget* parent) : DialogBase("FrmTattvy", parent) {
    SetHelpPage(69);
    SetGeometryKey(QStringLiteral("Tattvy"), QRect(0, 0, 830, 340));

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    grid1_ = new QTableWidget(6, 13, this);
    grid1_->setObjectName(QStringLiteral("Grid1"));
    grid1_->horizontalHeader()->hide();
    grid1_->verticalHeader()->hide();
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setSelectionMode(QAbstractItemView::NoSelection);
    // Column 0 carries the tattva names and is wider; columns 1..12 are one per sign.
    for (int c = 1; c < 13; ++c) grid1_->setColumnWidth(c, 50);
    grid1_->setColumnWidth(0, 150);

    labelTattva_ = new QLabel(this);
    comboTattva_ = new QComboBox(this);
    comboTattva_->setObjectName(QStringLiteral("ComboTattva"));
    // Five empty items so that SetCaptions can set their texts by index, and index + 1 is the
    // first tattva 1..5.
    for (int t = 1; t <= 5; ++t) comboTattva_->addItem(QString());
    radioSystem_ = new QGroupBox(this);
    radioSystem_->setObjectName(QStringLiteral("RadioSystem"));
    auto* radios = new QHBoxLayout(radioSystem_);
    for (int i = 0; i < 2; ++i) {
        system_[i] = new QRadioButton(radioSystem_);
        system_[i]->setObjectName(QStringLiteral("RadioSystem%1").arg(i));
        radios->addWidget(system_[i]);
        // toggled fires for the button going off and for the one going on; only the one going on
        // reacts, so a switch runs OnSystem once.
        connect(system_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) OnSystem(i);
        });
    }
    checkOpen_ = new QCheckBox(this);
    checkOpen_->setObjectName(QStringLiteral("CheckOpen"));
    connect(checkOpen_, &QCheckBox::toggled, this, [this](bool on) {
        // filling_ keeps ShowFor's loading of the saved value from being written straight back as
        // a setting.
        if (!filling_) StoreSetting("OpenDok", on ? "1" : "0");
    });
    // This signal also fires when ShowFor sets the saved index; OnFirstTattva ignores it then
    // through filling_.
    connect(comboTattva_, qOverload<int>(&QComboBox::currentIndexChanged), this, &TFrmTattvy::OnFirstTattva);

    buttonPdf_ = MakeButton("ButtonPDF", this);
    buttonPdf_->setText(QStringLiteral("PDF"));
    buttonXls_ = MakeButton("ButtonXLS", this);
    buttonXls_->setText(QStringLiteral("XLS"));
    connect(buttonPdf_, &QPushButton::clicked, this, [this] {
        TableExport::Run(this, TableExport::Format::Pdf, *grid1_->model(),
                         Phrase(401) + QStringLiteral(": ") + label1_->text(), Phrase(1597));
    });
    connect(buttonXls_, &QPushButton::clicked, this, [this] {
        TableExport::Run(this, TableExport::Format::Xlsx, *grid1_->model(), Phrase(401) + QStringLiteral(": ") + label1_->text());
    });
    buttonHelp_ = MakeHelpButton();
    buttonClose_ = MakeButton("ButtonZavrit", this);
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::close);

    auto* options = new QHBoxLayout;
    options->addWidget(labelTattva_);
    options->addWidget(comboTattva_);
    options->addWidget(radioSystem_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkOpen_);
    buttons->addWidget(buttonPdf_);
    buttons->addWidget(buttonXls_);
    buttons->addStretch(1);
    buttons->addWidget(buttonHelp_);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1_);
    layout->addWidget(grid1_, 1);
    layout->addLayout(options);
    layout->addLayout(buttons);
}

void TFrmTattvy::SetCaptions() {
    filling_ = true;
    setWindowTitle(Phrase(401));
    labelTattva_->setText(Phrase(209) + QStringLiteral(":"));
    checkOpen_->setText(Phrase(1133));
    radioSystem_->setTitle(Phrase(210));
    system_[0]->setText(Phrase(211));
    system_[1]->setText(Phrase(212));
    buttonHelp_->setText(Phrase(1661));
    buttonClose_->setText(Phrase(1029));
    for (int t = 1; t <= 5; ++t) comboTattva_->setItemText(t - 1, Phrase(827 + t));
    filling_ = false;
    // Refills so the row names follow the new language, but only once a Compute has found the
    // chart's period (current_ > 0).
    if (current_ > 0) Fill(false);
}

bool TFrmTattvy::ShowFor(const Clovek& chart) {
    chart_ = chart;
    filling_ = true;
    checkOpen_->setChecked(UiContext::Settings().GetBool("OpenDok", true));
    const int first = SettingInt("PrvniTattva", 1);
    // A saved value outside 1..5 falls back to the first item.
    comboTattva_->setCurrentIndex(first >= 1 && first <= 5 ? first - 1 : 0);
    // A stored "0" selects the first system; any other text selects the second.
    system_[UiContext::Settings().GetString("SystemTattev", "0") == "0" ? 0 : 1]->setChecked(true);
    filling_ = false;
    // Compute reads the second radio button, so the buttons must be set before this call.
    if (!Compute()) {
        hide();
        Tell(Phrase(208));
        return false;
    }
    label1_->setText(ChartHeading(chart_, true));
    show();
    Fill(true);
    return true;
}

bool TFrmTattvy::Compute() {
    day_ = TattvaPeriodsAt(chart_.DatumCas, chart_.Zona, chart_.MistoSirka, chart_.MistoDelka, system_[1]->isChecked());
    // The fractional part of DatumCas is the moment within the day, e.g. 0.75 for a DatumCas of
    // 45123.75; current_ stays 0 when the day is not valid.
    current_ = day_.valid ? TattvaPeriodAt(day_, chart_.DatumCas - std::floor(chart_.DatumCas)) : 0;
    return day_.valid;
}

void TFrmTattvy::Fill(bool scroll) {
    grid1_->setUpdatesEnabled(false);
    // The signs Aries .. Pisces as the Unicode zodiac symbols.
    QFont glyphs = grid1_->font();
    glyphs.setPointSize(12);
    glyphs.setBold(true);
    for (int c = 1; c <= 12; ++c) {
        // U+2648 is the Aries sign, so column c gets U+2648 + c − 1 and column 12 gets U+2653,
        // Pisces.
        auto* item = new QTableWidgetItem(QString(QChar(0x2648 + c - 1)));
        item->setFont(glyphs);
        item->setTextAlignment(Qt::AlignCenter);
        grid1_->setItem(0, c, item);
    }
    grid1_->setItem(0, 0, new QTableWidgetItem);
    // The combo index 0..4 becomes the first tattva 1..5.
    const int first = comboTattva_->currentIndex() + 1;
    for (int r = 1; r <= 5; ++r) {
        // TattvaOfRow gives the tattva of row r when the order starts at first; its name uses the
        // same phrase base 827 as the combo items.
        auto* item = new QTableWidgetItem(Phrase(827 + TattvaOfRow(r, first)));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid1_->setItem(r, 0, item);
    }
    // Periods are numbered 1..60 while day_.start is zero-based; TattvaRow and TattvaColumn place
    // period i in the grid.
    for (int i = 1; i <= 60; ++i) {
        auto* item = new QTableWidgetItem(QString::fromStdString(TattvaTime(day_.start[static_cast<std::size_t>(i - 1)])));
        item->setTextAlignment(Qt::AlignCenter);
        if (i == current_) item->setBackground(kCurrent);
        grid1_->setItem(TattvaRow(i), TattvaColumn(i), item);
    }
    grid1_->setUpdatesEnabled(true);
    // Only the first fill of a chart scrolls the current period to the middle; refills keep the
    // user's scroll position.
    if (scroll && current_ > 0)
        grid1_->scrollToItem(grid1_->item(TattvaRow(current_), TattvaColumn(current_)), QAbstractItemView::PositionAtCenter);
}

void TFrmTattvy::OnSystem(int index) {
    if (filling_) return;
    // The index 0 or 1 is stored as "0" or "1", the form ShowFor reads back.
    StoreSetting("SystemTattev", std::to_string(index));
    // When Compute fails the grid is not refilled and current_ becomes 0, so later caption changes
    // and first-tattva changes do not refill either.
    if (Compute()) Fill(false);
}

void TFrmTattvy::OnFirstTattva(int index) {
    // Index −1 comes from a combo without a current item.
    if (filling_ || index < 0) return;
    // Stored 1-based, matching the range check in ShowFor.
    StoreSetting("PrvniTattva", std::to_string(index + 1));
    if (current_ > 0) Fill(false);
}

}  // namespace orvelan
