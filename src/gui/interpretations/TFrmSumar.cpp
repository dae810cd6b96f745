/*
 * Shows how a workspace chart's balance is spread, on three tabbed pages. The first page has count
 * grids of qualities, elements, polarities and halves, with the characteristics text. The second
 * has a detail grid of each placed object's classes, and the third a strength grid of the planets'
 * dignities. ShowFor keeps the slot and the placed predicate, then calls SetCaptions, which sets
 * the texts and calls Fill; Fill sets the heading and runs FillSummaryGrids, FillDetail and
 * FillStrength. For the partner and transit slots the cells show natal / workspace pairs, the
 * detail and strength tabs are hidden, and an agreement percentage replaces the text. The window
 * size is written to the settings by done and closeEvent.
 */
#include "gui/interpretations/TFrmSumar.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <vector>

#include "engine/BalanceCompare.h"
#include "engine/Dignities.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "gui/common/CivilTime.h"
#include "gui/common/UiContext.h"
#include "gui/common/WindowFonts.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/interpretations/ChartHeading.h"

namespace orvelan {

namespace {

// A filled circle marks a class or dignity that is set.
const QString kCircle = QStringLiteral("\u25CF");
// Blue marks the first six strength columns (domicile to term); red marks fall, detriment and
// peregrine.
const QColor kBlue(0x1f, 0x4e, 0xc8);
const QColor kRed(0xc8, 0x1f, 0x1f);

// Every grid is display only: it has no headers, no editing, no selection and no keyboard focus.
QTableWidget* MakeGrid(const char* name, int rows, int columns, QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    return grid;
}

// Each call replaces the item in the cell. Header cells are bold and drawn on the palette's button
// colour.
void SetCell(QTableWidget* grid, int row, int column, const QString& text, bool header = false) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    if (header) {
        QFont f = grid->font();
        f.setBold(true);
        item->setFont(f);
        item->setBackground(grid->palette().color(QPalette::Button));
    }
    grid->setItem(row, column, item);
}

// Columns share the grid's width, which never gets narrower than their texts; rows fit
// their text.
void FitGrid(QTableWidget* grid) {
    // Column widths are measured from the texts in Interactive mode, before the header is switched
    // to Stretch.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->resizeColumnsToContents();
    // Equal columns: each as wide as the widest text.
    int widest = 0;
    for (int c = 0; c < grid->columnCount(); ++c) widest = std::max(widest, grid->columnWidth(c) + 8);
    // For example, four columns whose widest text measures 50 each count as 58. The minimum width
    // is then 2 × frame + 2 + 232.
    const int width = 2 * grid->frameWidth() + 2 + widest * grid->columnCount();
    grid->setMinimumWidth(width);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->resizeRowsToContents();
    int height = 2 * grid->frameWidth();
    for (int r = 0; r < grid->rowCount(); ++r) height += grid->rowHeight(r);
    // The height is fixed to the frame plus all row heights, so the grid neither grows nor shrinks
    // vertically.
    grid->setFixedHeight(height);
}

// The twenty class columns of the detail grid, by phrase.
constexpr int kClassPhrases[kBalanceClassCount] = {133, 134, 135, 136, 137, 138, 144, 145, 146, 147,
                                                   144, 145, 146, 147, 140, 141, 142, 143, 1392, 1393};
// True for the classes counted by house, which are the groups under phrase 161 in FillDetail.
// These cells stay empty when the chart's time is unknown.
constexpr bool kClassByHouse[kBalanceClassCount] = {false, false, false, true, true, true, false, false, false, false,
                                                    true,  true,  true,  true, false, false, true, true, true, true};

// The dignity flags shown in the strength grid's columns 1..9, and their captions.
constexpr int kStrengthFlags[9] = {dignity::Domicile, dignity::Exaltation, dignity::Element,
                                   dignity::Decan,    dignity::Face,       dignity::Term,
                                   dignity::Fall,     dignity::Detriment,  dignity::Peregrine};
// The captions are in the order of kStrengthFlags. The element column reuses phrase 131, the
// element caption of the summary page.
constexpr int kStrengthPhrases[9] = {1674, 1675, 131, 1676, 1677, 1678, 1679, 1680, 1681};

}  // namespace

// Only builds the widgets; nothing is filled until ShowFor. The heading is bold at 1.2 times the
// default point size.
TFrmSumar::TFrmSumar(const EngineState& engine, QWidget* parent) : DialogBase("FrmSumar", parent), engine_(engine) {
    labelNadpis_ = new QLabel(this);
    labelNadpis_->setObjectName(QStringLiteral("LabelNadpis"));
    QFont bold = labelNadpis_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    labelNadpis_->setFont(bold);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pageSumar_ = new QWidget(pages_);
    pageDetail_ = new QWidget(pages_);
    pageSila_ = new QWidget(pages_);
    pages_->addTab(pageSumar_, QString());
    pages_->addTab(pageDetail_, QString());
    pages_->addTab(pageSila_, QString());

    labelKvalita_ = new QLabel(pageSumar_);
    labelZivel_ = new QLabel(pageSumar_);
    labelPolarita_ = new QLabel(pageSumar_);
    labelPolovina_ = new QLabel(pageSumar_);
    // In the quality grid, header rows 0 and 2 alternate with value rows 1 and 3, and row 4 holds
    // the totals. The element grid has one header row above three value rows.
    gridKvalita_ = MakeGrid("GridKvalita", 5, 4, pageSumar_);
    gridZivel_ = MakeGrid("GridZivel", 4, 5, pageSumar_);
    gridPolarita_ = MakeGrid("GridPolarita", 2, 2, pageSumar_);
    gridPolovina_ = MakeGrid("GridPolovina", 2, 4, pageSumar_);
    labelDolni_ = new QLabel(pageSumar_);
    labelDolni_->setObjectName(QStringLiteral("LabelDolni"));
    QFont dolni = labelDolni_->font();
    dolni.setBold(true);
    labelDolni_->setFont(dolni);
    memoCharakteristika_ = new QTextEdit(pageSumar_);
    memoCharakteristika_->setObjectName(QStringLiteral("MemoCharakteristika"));
    memoCharakteristika_->setReadOnly(true);

    auto* grids = new QGridLayout;
    grids->addWidget(labelKvalita_, 0, 0);
    grids->addWidget(gridKvalita_, 1, 0, Qt::AlignTop);
    grids->addWidget(labelZivel_, 0, 1);
    grids->addWidget(gridZivel_, 1, 1, Qt::AlignTop);
    grids->addWidget(labelPolarita_, 2, 0);
    grids->addWidget(gridPolarita_, 3, 0, Qt::AlignTop);
    grids->addWidget(labelPolovina_, 2, 1);
    grids->addWidget(gridPolovina_, 3, 1, Qt::AlignTop);
    grids->setColumnStretch(0, 4);
    grids->setColumnStretch(1, 5);
    auto* sumar = new QVBoxLayout(pageSumar_);
    sumar->addLayout(grids);
    sumar->addWidget(labelDolni_);
    sumar->addWidget(memoCharakteristika_, 1);
    sumar->addStretch(0);  // takes the room of the text when two charts are compared
    // Kept so FillSummaryGrids can change the stretch of the spacer, the layout's last item.
    sumarLayout_ = sumar;

    // One name column plus one column for each balance class. The row count is set again at each
    // fill.
    gridDetail_ = MakeGrid("GridDetail", 2, 1 + kBalanceClassCount, pageDetail_);
    auto* detail = new QVBoxLayout(pageDetail_);
    detail->addWidget(gridDetail_);
    // Row 0 is the header. FillStrength uses the planet numbers obj::Sun..obj::Pluto directly as
    // row indices.
    gridSila_ = MakeGrid("GridSila", 11, 10, pageSila_);
    auto* sila = new QVBoxLayout(pageSila_);
    sila->addWidget(gridSila_);

    buttonClose_ = MakeButton("ButtonZavrit", this);
    // Close accepts the dialog, which runs done and so stores the size.
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(buttonClose_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelNadpis_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
}

void TFrmSumar::ShowFor(int slot, std::function<bool(int object)> placed) {
    slot_ = slot;
    placed_ = std::move(placed);
    // The size is reapplied from the settings at every call, with 797 × 591 as the default. show()
    // keeps the window modeless.
    resize(SettingInt("SumaW", 797), SettingInt("SumaH", 591));
    SetCaptions();
    show();
    raise();
    activateWindow();
}

void TFrmSumar::SetCaptions() {
    setWindowTitle(Phrase(655));
    pages_->setTabText(0, Phrase(655));
    pages_->setTabText(1, Phrase(3860));
    pages_->setTabText(2, Phrase(3861));
    labelKvalita_->setText(Phrase(128) + QStringLiteral(":"));
    labelZivel_->setText(Phrase(131) + QStringLiteral(":"));
    labelPolarita_->setText(Phrase(132) + QStringLiteral(":"));
    labelPolovina_->setText(Phrase(161) + QStringLiteral(":"));
    buttonClose_->setText(Phrase(1029));
    // SetCaptions also refills, so changing the language redraws the grids with the new phrases.
    Fill();
}

void TFrmSumar::Fill() {
    // Every slot except partner and transit shows a single chart.
    const bool single = slot_ != slot::Par && slot_ != slot::Tranz;
    const Clovek& in = engine_.input[static_cast<std::size_t>(slot_)];
    const Clovek& natal = engine_.input[slot::Nat];
    QString heading;
    if (single) {
        heading = QString::fromStdString(in.Jmeno);
    } else if (slot_ == slot::Par) {
        heading = QString::fromStdString(natal.Jmeno) + QStringLiteral(" / ") + QString::fromStdString(in.Jmeno);
    } else {
        // Transit heading: the natal name, then the transit moment in the language's civil format
        // and its offset from UT.
        const std::string pattern = CivilTime::DisplayFormat(UiContext::Language(), true).toStdString();
        heading = Phrase(534) + QStringLiteral(": ") + QString::fromStdString(natal.Jmeno) + QStringLiteral(" / ") +
                  QString::fromStdString(FormatCivil(in.DatumCas, pattern)) + QStringLiteral(" (UT") +
                  QString::fromStdString(FormatZoneOffset(in.Zona)) + QStringLiteral(")");
    }
    labelNadpis_->setText(heading);
    const QFont font = WindowFonts::TextFont();
    // The text font is set before filling, so FitGrid measures the texts in that font.
    for (QTableWidget* g : {gridKvalita_, gridZivel_, gridPolarita_, gridPolovina_, gridDetail_, gridSila_}) g->setFont(font);
    FillSummaryGrids();
    // When comparing, the first page is made current, since one of the hidden tabs may have been
    // current.
    pages_->setTabVisible(1, single);
    pages_->setTabVisible(2, single);
    if (single) {
        FillDetail();
        FillStrength();
    } else {
        pages_->setCurrentIndex(0);
    }
}

void TFrmSumar::FillSummaryGrids() {
    const bool single = slot_ != slot::Par && slot_ != slot::Tranz;
    const ChartData& chart = engine_.chart[static_cast<std::size_t>(slot_)];
    const ChartData& natal = engine_.chart[slot::Nat];
    // CasNeznamy means the birth time is unknown. House-based values of such a chart show "?".
    const bool known = !engine_.input[static_cast<std::size_t>(slot_)].CasNeznamy;
    const bool natalKnown = !engine_.input[slot::Nat].CasNeznamy;
    const BalanceCounters& b = chart.balance;
    const BalanceCounters& n = natal.balance;

    // One cell: the workspace's value, or natal / workspace when comparing; "?" for a value
    // that depends on the houses of a chart whose time is unknown.
    auto value = [](int v, bool ok) { return ok ? QString::number(v) : QStringLiteral("?"); };
    // Example: when comparing, with natal 3 and workspace 5 in a sign class, the cell shows "3 /
    // 5". In a house class, with the workspace time unknown, it shows "3 / ?".
    auto cell = [&](int natalValue, int value1, bool byHouse) {
        if (single) return value(value1, !byHouse || known);
        return value(natalValue, !byHouse || natalKnown) + QStringLiteral(" / ") + value(value1, !byHouse || known);
    };

    QTableWidget* q = gridKvalita_;
    SetCell(q, 0, 0, Phrase(132), true);
    SetCell(q, 2, 0, Phrase(161), true);
    // The totals row adds the sign and house counts. It is passed as house-based, so any unknown
    // time turns it into "?".
    SetCell(q, 4, 0, Phrase(139), true);
    SetCell(q, 1, 0, QString());
    SetCell(q, 3, 0, QString());
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SetCell(q, 0, i + 1, Phrase(133 + i), true);
        SetCell(q, 2, i + 1, Phrase(136 + i), true);
        SetCell(q, 1, i + 1, cell(n.modality[k], b.modality[k], false));
        SetCell(q, 3, i + 1, cell(n.houseClass[k], b.houseClass[k], true));
        SetCell(q, 4, i + 1, cell(n.modality[k] + n.houseClass[k], b.modality[k] + b.houseClass[k], true));
    }

    QTableWidget* z = gridZivel_;
    SetCell(z, 0, 0, QString(), true);
    SetCell(z, 1, 0, Phrase(132), true);
    SetCell(z, 2, 0, Phrase(161), true);
    SetCell(z, 3, 0, Phrase(139), true);
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SetCell(z, 0, i + 1, Phrase(144 + i), true);
        SetCell(z, 1, i + 1, cell(n.element[k], b.element[k], false));
        SetCell(z, 2, i + 1, cell(n.houseElement[k], b.houseElement[k], true));
        SetCell(z, 3, i + 1, cell(n.element[k] + n.houseElement[k], b.element[k] + b.houseElement[k], true));
    }

    // The polarity grid has two columns. The halves grid holds the horizon halves in columns 0–1
    // and the hemispheres in columns 2–3, and all four are house-based.
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SetCell(gridPolarita_, 0, i, Phrase(140 + i), true);
        SetCell(gridPolarita_, 1, i, cell(n.polarity[k], b.polarity[k], false));
        SetCell(gridPolovina_, 0, i, Phrase(142 + i), true);
        SetCell(gridPolovina_, 1, i, cell(n.horizon[k], b.horizon[k], true));
        SetCell(gridPolovina_, 0, i + 2, Phrase(1392 + i), true);
        SetCell(gridPolovina_, 1, i + 2, cell(n.hemisphere[k], b.hemisphere[k], true));
    }
    // Fitted only after every cell is set, so the widths are measured on the final texts.
    for (QTableWidget* g : {gridKvalita_, gridZivel_, gridPolarita_, gridPolovina_}) FitGrid(g);

    if (single) {
        labelDolni_->setText(Phrase(165) + QStringLiteral(":"));
        memoCharakteristika_->setPlainText(QString::fromStdString(chart.balanceSummary).trimmed());
        memoCharakteristika_->show();
        // The last layout item is the spacer. Stretch 0 lets the memo take the free room; stretch
        // 1 makes the spacer fill the room of the hidden memo.
        sumarLayout_->setStretch(sumarLayout_->count() - 1, 0);
    } else {
        // BalanceAgreement is told whether both times are known.
        const int agreement = BalanceAgreement(n, b, known && natalKnown);
        labelDolni_->setText(Phrase(505) + QStringLiteral(": ") + QString::number(agreement) + QStringLiteral(" %"));
        memoCharakteristika_->clear();
        memoCharakteristika_->hide();
        sumarLayout_->setStretch(sumarLayout_->count() - 1, 1);
    }
}

void TFrmSumar::FillDetail() {
    const ChartData& chart = engine_.chart[static_cast<std::size_t>(slot_)];
    const bool known = !engine_.input[static_cast<std::size_t>(slot_)].CasNeznamy;
    QTableWidget* g = gridDetail_;
    // Spans from an earlier fill would otherwise stay in place.
    g->clearSpans();
    std::vector<int> objects;
    // Objects 1..LastLot, skipping the Ascendant..ImumCoeli range, kept only where placed_ returns
    // true. With no predicate the list is empty and only the two header rows remain.
    for (int o = 1; o <= obj::LastLot; ++o) {
        if (o >= obj::Ascendant && o <= obj::ImumCoeli) continue;
        if (placed_ && placed_(o)) objects.push_back(o);
    }
    // Resetting the row count drops any rows left from a previous fill.
    g->setRowCount(2 + static_cast<int>(objects.size()));
    // Header rows: the group over its columns, then the class.
    struct Group {
        int first, count;
        QString text;
    };
    const QString slash = QStringLiteral(" / ");
    const Group groups[] = {{1, 3, Phrase(128) + slash + Phrase(132)},  {4, 3, Phrase(128) + slash + Phrase(161)},
                            {7, 4, Phrase(131) + slash + Phrase(132)},  {11, 4, Phrase(131) + slash + Phrase(161)},
                            {15, 2, Phrase(132)},                       {17, 4, Phrase(161)}};
    SetCell(g, 0, 0, QString(), true);
    SetCell(g, 1, 0, QString(), true);
    for (const Group& gr : groups) {
        SetCell(g, 0, gr.first, gr.text, true);
        // Every cell under a span is still given a header item before the span covers it.
        for (int c = gr.first + 1; c < gr.first + gr.count; ++c) SetCell(g, 0, c, QString(), true);
        g->setSpan(0, gr.first, 1, gr.count);
    }
    // Row 1 holds the class captions. They repeat across groups; for example, the element names
    // 144..147 appear under both element groups.
    for (int c = 0; c < kBalanceClassCount; ++c) SetCell(g, 1, c + 1, Phrase(kClassPhrases[c]), true);
    int row = 2;
    for (int o : objects) {
        SetCell(g, row, 0, ObjectNames::Name(engine_, UiContext::Phrases(), o));
        g->item(row, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const BalanceClasses classes = ObjectBalanceClasses(chart, o, known);
        for (int c = 0; c < kBalanceClassCount; ++c) {
            // A circle appears only when the class is set and the cell does not depend on houses
            // of a chart with unknown time.
            const bool on = classes[static_cast<std::size_t>(c)] && (known || !kClassByHouse[c]);
            SetCell(g, row, c + 1, on ? kCircle : QString());
        }
        ++row;
    }
    // The class columns fit their contents, and the object name column takes the remaining width.
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->resizeRowsToContents();
}

void TFrmSumar::FillStrength() {
    const ChartData& chart = engine_.chart[static_cast<std::size_t>(slot_)];
    QTableWidget* g = gridSila_;
    SetCell(g, 0, 0, QString(), true);
    for (int c = 0; c < 9; ++c) SetCell(g, 0, c + 1, Phrase(kStrengthPhrases[c]), true);
    // The row index is the planet number itself.
    for (int p = obj::Sun; p <= obj::Pluto; ++p) {
        SetCell(g, p, 0, ObjectNames::Name(engine_, UiContext::Phrases(), p));
        g->item(p, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const auto& row = chart.dignity[static_cast<std::size_t>(p)];
        for (int c = 0; c < 9; ++c) {
            // The dignity row is indexed by the flag constant, and any nonzero entry counts as
            // set.
            const bool set = row[static_cast<std::size_t>(kStrengthFlags[c])] != 0;
            SetCell(g, p, c + 1, set ? kCircle : QString());
            if (set) g->item(p, c + 1)->setForeground(c < 6 ? kBlue : kRed);
        }
    }
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->resizeRowsToContents();
}

void TFrmSumar::StoreSize() {
    // Nothing is written for a hidden window, so a window that was never shown keeps the stored
    // size.
    if (!isVisible()) return;
    StoreSetting("SumaW", std::to_string(width()));
    StoreSetting("SumaH", std::to_string(height()));
}

void TFrmSumar::done(int result) {
    StoreSize();
    DialogBase::done(result);
}

void TFrmSumar::closeEvent(QCloseEvent* event) {
    StoreSize();
    DialogBase::closeEvent(event);
}

}  // namespace orvelan
