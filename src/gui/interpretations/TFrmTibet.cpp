/*
 * Shows the four pillars of a chart's moment on two tabs. Adv1 gives the year, month, day and hour
 * pillars two columns each, with branch and stem element, counts of yin and yang values, and rows
 * of branch relations; Adv2 lists the hidden stems by level with their relation to the day stem
 * and its score. ShowFor computes pillars_ and sets computed_; Fill redraws both grids from
 * pillars_, and SetCaptions calls it again for a language change only after a computation. The PDF
 * and XLS buttons export the grid of the visible tab.
 */
#include "gui/interpretations/TFrmTibet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/common/TableExport.h"
#include "gui/common/UiContext.h"
#include "gui/interpretations/ChartHeading.h"

namespace orvelan {

// Colour gives odd values kYang and even values kYin, for branches and stems alike.
const QColor TFrmTibet::kYang(100, 149, 237);
const QColor TFrmTibet::kYin(186, 85, 211);

namespace {

QString BranchName(int branch) { return Phrase(703 + branch); }
// (stem + 1) / 2 makes consecutive stems share an element: stems 1 and 2 give Phrase(716), stems 5
// and 6 give Phrase(718).
QString StemElement(int stem) { return Phrase(715 + (stem + 1) / 2); }
QColor Colour(int value) { return value % 2 ? TFrmTibet::kYang : TFrmTibet::kYin; }

// Read-only grid without headers, shared by both tabs.
QTableWidget* MakeGrid(const char* name, int columns, QWidget* parent) {
    auto* grid = new QTableWidget(0, columns, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setWordWrap(false);
    return grid;
}

// An invalid default colour means the cell keeps the grid's background.
QTableWidgetItem* Cell(const QString& text, bool centred, const QColor& background = QColor()) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    if (background.isValid()) item->setBackground(background);
    return item;
}

}  // namespace

TFrmTibet::TFrmTibet(QWidget* parent) : DialogBase("FrmTibet", parent) {
    SetHelpPage(55);
    SetGeometryKey(QStringLiteral("Tibet"), QRect(0, 0, 820, 470));
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    adv1_ = MakeGrid("Adv1", 8, pages_);
    adv2_ = MakeGrid("Adv2", 3, pages_);
    pages_->addTab(adv1_, QString());
    pages_->addTab(adv2_, QString());
    buttonPdf_ = MakeButton("ButtonPDF", this);
    buttonPdf_->setText(QStringLiteral("PDF"));
    buttonXls_ = MakeButton("ButtonXLS", this);
    buttonXls_->setText(QStringLiteral("XLS"));
    connect(buttonPdf_, &QPushButton::clicked, this, [this] {
        TableExport::Run(this, TableExport::Format::Pdf, *ActiveGrid()->model(),
                         Phrase(678) + QStringLiteral(": ") + label1_->text(), Phrase(1597));
    });
    connect(buttonXls_, &QPushButton::clicked, this, [this] {
        TableExport::Run(this, TableExport::Format::Xlsx, *ActiveGrid()->model(),
                         Phrase(678) + QStringLiteral(": ") + label1_->text());
    });
    buttonHelp_ = MakeHelpButton();
    buttonClose_ = MakeButton("ButtonZavrit", this);
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonPdf_);
    buttons->addWidget(buttonXls_);
    buttons->addStretch(1);
    buttons->addWidget(buttonHelp_);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
}

// Every tab other than index 1 exports Adv1.
QTableWidget* TFrmTibet::ActiveGrid() const { return pages_->currentIndex() == 1 ? adv2_ : adv1_; }

void TFrmTibet::SetCaptions() {
    setWindowTitle(Phrase(378));
    pages_->setTabText(0, Phrase(132));
    pages_->setTabText(1, Phrase(751));
    buttonHelp_->setText(Phrase(1661));
    buttonClose_->setText(Phrase(1029));
    if (computed_) Fill();
}

void TFrmTibet::ShowFor(const Clovek& chart) {
    chart_ = chart;
    pillars_ = ComputePillars(chart.DatumCas, chart.Zona);
    computed_ = true;
    show();
    Fill();
}

void TFrmTibet::Fill() {
    label1_->setText(ChartHeading(chart_, true));
    FillPillars();
    FillHiddenStems();
}

void TFrmTibet::FillPillars() {
    QTableWidget* g = adv1_;
    // Spans and contents are cleared because Fill runs again on a language change; the 11 rows are
    // headings, sub-headings, values, yin and yang counts, a title and six relation rows.
    g->clearSpans();
    g->setRowCount(11);
    g->clearContents();
    for (int c = 0; c < 4; ++c) {
        // Each pillar's heading spans its branch and stem columns.
        g->setSpan(0, 2 * c, 1, 2);
        g->setItem(0, 2 * c, Cell(Phrase(721 + c), true));
        g->setItem(1, 2 * c, Cell(Phrase(725), true));
        g->setItem(1, 2 * c + 1, Cell(Phrase(726), true));
    }
    const Pillar pillars[4] = {pillars_.year, pillars_.month, pillars_.day, pillars_.hour};
    int yin = 0, yang = 0;
    for (int c = 0; c < 4; ++c) {
        const Pillar& p = pillars[c];
        g->setItem(2, 2 * c, Cell(BranchName(p.branch), true, Colour(p.branch)));
        g->setItem(2, 2 * c + 1, Cell(StemElement(p.stem), true, Colour(p.stem)));
        // Both the branch and the stem of each pillar are counted, so yin + yang is always 8.
        for (int v : {p.branch, p.stem}) (v % 2 ? yang : yin)++;
    }
    g->setSpan(3, 0, 1, 4);
    g->setSpan(3, 4, 1, 4);
    g->setItem(3, 0, Cell(Phrase(727) + QStringLiteral(": ") + QString::number(yin), true, kYin));
    g->setItem(3, 4, Cell(Phrase(728) + QStringLiteral(": ") + QString::number(yang), true, kYang));
    g->setSpan(4, 0, 1, 8);
    g->setItem(4, 0, Cell(Phrase(729), true));

    const std::array<int, 4> branches = {pillars_.year.branch, pillars_.month.branch, pillars_.day.branch,
                                         pillars_.hour.branch};
    // Pillar indices 0..3 (year to hour) from BranchTrines and BranchPairs are turned into the
    // names of those pillars' branches.
    auto name = [&branches](int pillar) { return BranchName(branches[static_cast<std::size_t>(pillar)]); };
    QStringList trines;
    for (const std::vector<int>& group : BranchTrines(branches)) {
        QStringList names;
        for (int i : group) names << name(i);
        trines << names.join(QStringLiteral(" - "));
    }
    auto pairs = [&](int steps) {
        QStringList entries;
        for (const BranchPair& p : BranchPairs(branches, steps)) {
            QString e = name(p.first) + QStringLiteral(" - ") + name(p.second);
            // Positive direction gets an up arrow, negative a down arrow, zero none.
            if (p.direction > 0) e += QStringLiteral("\u2191");
            if (p.direction < 0) e += QStringLiteral("\u2193");
            entries << e;
        }
        return entries.join(QStringLiteral(", "));
    };
    // Rows 5..10: groups of three, then branches 5, 6, 2, 3 and 1 steps apart.
    const QString texts[6] = {trines.join(QStringLiteral(", ")), pairs(5), pairs(6), pairs(2), pairs(3), pairs(1)};
    for (int r = 0; r < 6; ++r) {
        // The row label spans columns 0..2 and its text columns 3..7.
        g->setSpan(5 + r, 0, 1, 3);
        g->setSpan(5 + r, 3, 1, 5);
        g->setItem(5 + r, 0, Cell(Phrase(730 + r), false));
        g->setItem(5 + r, 3, Cell(texts[r], false));
    }
    for (int c = 0; c < 8; ++c) g->setColumnWidth(c, 95);
}

void TFrmTibet::FillHiddenStems() {
    QTableWidget* g = adv2_;
    // Old rows are dropped because rows are appended one per hidden stem below.
    g->clearContents();
    g->setRowCount(0);
    const auto levels = StemLevels(pillars_);
    const auto score = RelationScores(levels, pillars_.day.stem);
    for (int level = 0; level < 4; ++level) {
        bool first = true;
        for (int stem : levels[static_cast<std::size_t>(level)]) {
            // Stem 0 marks an empty slot in a level and gets no row.
            if (stem == 0) continue;
            const int row = g->rowCount();
            g->insertRow(row);
            // Only the first row of a level carries its label; a level without stems adds no rows
            // at all.
            if (first) g->setItem(row, 0, Cell(Phrase(752 + level) + QStringLiteral(":"), false));
            first = false;
            const int relation = StemRelation(stem, pillars_.day.stem);
            g->setItem(row, 1, Cell(StemElement(stem), true, Colour(stem)));
            // Relations are 1-based, so relation 3 shows Phrase(742) with score[2].
            g->setItem(row, 2, Cell(Phrase(740 + relation) + QStringLiteral(" (") +
                                         QString::number(score[static_cast<std::size_t>(relation - 1)]) + QStringLiteral(")"),
                                     false));
        }
    }
    g->setColumnWidth(0, 160);
    g->setColumnWidth(1, 110);
    g->setColumnWidth(2, 260);
}

}  // namespace orvelan
