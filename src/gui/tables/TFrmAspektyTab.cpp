/*
 * Fills two non-modal windows from the engine's computed chart grids and adds a graph widget. The
 * aspect table starts in Initialize, which restores the radio choices from settings, snapshots the
 * chart inputs into shown_ and calls Build; Build takes the row and column objects from Chosen,
 * reads each cell from the slot's AspectGrid and filters kinds by a mask string. CellChosen and
 * OpenGraph then use rows_ and columns_ to map grid positions back to objects. The parallels
 * window fills per-object latitude and declination arrays and a tickable list, then builds its
 * table. FillGraph hands ParallelGraph the ticked items and a callback that looks up the parallel
 * kind of a pair.
 */
#include "gui/tables/TFrmAspektyTab.h"

#include <QButtonGroup>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

#include "engine/AspectKinds.h"
#include "engine/Aspects.h"
#include "engine/ChartValidity.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "engine/ObjectCatalogue.h"
#include "engine/Parallels.h"
#include "engine/TimeBase.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/graphics/ImageExport.h"
#include "gui/tables/ExportBar.h"
#include "gui/tables/TableModel.h"
#include "gui/tables/TableTexts.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {

// Saves a boolean as the string "1" or "0"; does nothing when no writable settings store is
// available.
void Store(const char* key, bool on) {
    if (SettingsStore* s = UiContext::WritableSettings()) s->SetString(key, on ? "1" : "0");
}
// Only the exact string "1" counts as true; a missing key falls back to "0" and reads as false.
bool Setting(const char* key) { return UiContext::Settings().GetString(key, "0") == "1"; }

// The box gets an object name so SetCaptions can find it later with findChild. The two buttons
// come back through the reference parameters, laid out side by side; neither is checked here,
// since Initialize sets them from settings.
QGroupBox* RadioGroup(const char* name, QRadioButton*& first, QRadioButton*& second, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    first = new QRadioButton(box);
    second = new QRadioButton(box);
    auto* l = new QHBoxLayout(box);
    l->addWidget(first);
    l->addWidget(second);
    return box;
}

// Cells cannot be edited; the vertical header is hidden because model column 0 already carries
// each row's object name.
QTableView* MakeGrid(TableModel* model, QWidget* parent) {
    auto* g = new QTableView(parent);
    g->setObjectName(QStringLiteral("Grid"));
    g->setModel(model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

}  // namespace

TFrmAspektyTab::TFrmAspektyTab(EngineState& engine, WorkspaceAccess access, QWidget* parent)
    : DialogBase("FrmAspektyTab", parent), engine_(engine), access_(std::move(access)) {
    // Non-modal, so the window can stay open beside the chart while the user works elsewhere.
    setModal(false);
    SetHelpPage(22);
    SetGeometryKey(QStringLiteral("FrmAspektyTab"), QRect(QPoint(), QSize(1100, 650)));
    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignCenter);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    QGroupBox* objects = RadioGroup("RadioObjekty", objShown_, objAll_, this);
    QGroupBox* aspects = RadioGroup("RadioAspekty", aspShown_, aspAll_, this);
    checkLegend_ = new QCheckBox(this);
    checkLegend_->setObjectName(QStringLiteral("CheckLegenda"));
    legend_ = new QListWidget(this);
    legend_->setObjectName(QStringLiteral("Legenda"));
    legend_->setFixedWidth(210);
    model_ = new TableModel(this);
    grid_ = MakeGrid(model_, this);
    // The lambdas are evaluated at export time, so the bar always exports the current model and
    // heading text rather than those present at construction.
    export_ = new ExportBar(this, [this] { return model_; }, [this] { return heading_->text(); }, 0);
    close_ = MakeButton("ButtonZavrit", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    graphButton_ = MakeButton("ButtonGraf", this);
    connect(graphButton_, &QPushButton::clicked, this, &TFrmAspektyTab::OpenGraph);
    // Any move of the current cell re-evaluates whether the graph button may be used.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFrmAspektyTab::CellChosen);
    // Both buttons of a pair share one handler: whichever is clicked, the stored value is the
    // state of the "all" button, and the table is rebuilt.
    for (QRadioButton* r : {objShown_, objAll_})
        connect(r, &QRadioButton::clicked, this, [this] { Store("UkazAObjekt", objAll_->isChecked()); Build(); });
    for (QRadioButton* r : {aspShown_, aspAll_})
        connect(r, &QRadioButton::clicked, this, [this] { Store("UkazAAspekt", aspAll_->isChecked()); Build(); });
    // The key "LegendaAspekt" is the same one the parallels window reads, so toggling the legend
    // here changes that window's default the next time it is initialized.
    connect(checkLegend_, &QCheckBox::clicked, this, [this](bool on) {
        if (SettingsStore* s = UiContext::WritableSettings()) s->SetBool("LegendaAspekt", on);
        legend_->setVisible(on);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    auto* top = new QHBoxLayout;
    top->addWidget(objects);
    top->addWidget(aspects);
    top->addWidget(checkLegend_);
    top->addStretch(1);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addWidget(legend_);
    layout->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(export_, 1);
    bottom->addWidget(graphButton_);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    layout->addLayout(bottom);
}

// Snapshot of the slot's input values; OpenGraph compares it with shown_ to tell whether the chart
// has changed since Initialize built the table.
TFrmAspektyTab::Shown TFrmAspektyTab::ChartNow() const {
    const Clovek& c = engine_.input[static_cast<size_t>(slot_)];
    return Shown{c.JD, c.MistoSirka, c.MistoDelka, c.Dum, c.CasNeznamy};
}

namespace {
// Objects whose aspect can be followed in time: not the angles, lots or cusps.
bool Followable(int o) { return o >= 1 && o <= obj::LastStar && !(o >= 41 && o <= 46); }
}  // namespace

// Enables the graph button only for a valid current cell in a data column (1 and up) whose text is
// non-empty, whose row and column map to non-zero objects, and whose row object is followable. The
// column object must also be followable, except in the transit slot. For example, a row object of
// 42 falls in 41..46 and keeps the button disabled.
void TFrmAspektyTab::CellChosen() {
    const QModelIndex at = grid_->currentIndex();
    const int r = at.isValid() ? RowObject(at.row()) : 0, c = at.isValid() ? ColumnObject(at.column()) : 0;
    const bool filled = at.isValid() && at.column() >= 1 && !model_->Text(at.row(), at.column()).isEmpty();
    graphButton_->setEnabled(filled && r && c && Followable(r) && (slot_ == slot::Tranz || Followable(c)));
}

// Refuses with phrase 1692 when the workspace has moved to another slot or the chart inputs differ
// from the snapshot, since the table would then describe another chart. When currentSlot is not
// provided, only the snapshot comparison applies.
void TFrmAspektyTab::OpenGraph() {
    if ((access_.currentSlot && access_.currentSlot() != slot_) || !(ChartNow() == shown_)) {
        Tell(Phrase(1692));
        return;
    }
    const QModelIndex at = grid_->currentIndex();
    // The cell is checked again because the button state can lag behind the model; an empty cell
    // switches the button off.
    if (!at.isValid() || at.column() < 1 || model_->Text(at.row(), at.column()).isEmpty()) {
        graphButton_->setEnabled(false);
        return;
    }
    if (access_.openAspectDetail) access_.openAspectDetail(RowObject(at.row()), ColumnObject(at.column()));
}

// slot_ is set before show() so that everything run on showing reads the new slot; a window that
// is already open is closed and shown again rather than only raised.
void TFrmAspektyTab::ShowFor(int slot) {
    slot_ = slot;
    if (isVisible()) close();
    show();
    raise();
}

// The legend is cleared and rebuilt here so that it follows the current language. Each line reads
// abbreviation, "=", the translated name and the angle in degrees; a kind with angle 90 ends in
// "(90°)".
void TFrmAspektyTab::SetCaptions() {
    setWindowTitle(Phrase(318));
    findChild<QGroupBox*>(QStringLiteral("RadioObjekty"))->setTitle(Phrase(1588));
    findChild<QGroupBox*>(QStringLiteral("RadioAspekty"))->setTitle(Phrase(403));
    for (QRadioButton* r : {objShown_, aspShown_}) r->setText(Phrase(1589));
    for (QRadioButton* r : {objAll_, aspAll_}) r->setText(Phrase(306));
    checkLegend_->setText(Phrase(651));
    close_->setText(Phrase(1029));
    graphButton_->setText(Phrase(1696));
    // The help button is looked up and null-checked, whereas the group boxes created in the
    // constructor are assumed to exist.
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    export_->SetCaptions();
    legend_->clear();
    for (int k = 1; k <= kAspectKindCount; ++k)
        legend_->addItem(QString::fromLatin1(AspectKind(k).Zkratka) + QLatin1Char('=') +
                         QString::fromStdString(AspectName(UiContext::Phrases(), k)) + QStringLiteral(" (") +
                         QString::number(AspectKind(k).Uhel) + QStringLiteral("°)"));
}

// Build must come last because it reads the radio states and the snapshot set above. The graph
// button is offered only in the Ted, Nat and Tranz slots, the same slots where Build shows
// applying or separating motion.
void TFrmAspektyTab::Initialize() {
    objAll_->setChecked(Setting("UkazAObjekt"));
    objShown_->setChecked(!Setting("UkazAObjekt"));
    aspAll_->setChecked(Setting("UkazAAspekt"));
    aspShown_->setChecked(!Setting("UkazAAspekt"));
    const bool legend = UiContext::Settings().GetBool("LegendaAspekt", true);
    checkLegend_->setChecked(legend);
    legend_->setVisible(legend);
    shown_ = ChartNow();
    graphButton_->setVisible(slot_ == slot::Ted || slot_ == slot::Nat || slot_ == slot::Tranz);
    Build();
}

// In "all" mode, the list holds every object 1..obj::Count that the slot's validity allows aspects
// for and whose longitude is set. Otherwise it defers to access_.placed and comes out empty when
// that callback is absent. Objects are always listed in ascending order.
std::vector<int> TFrmAspektyTab::Chosen(int slot) const {
    std::vector<int> list;
    const ChartValidity v = ValidityOf(engine_, slot);
    const bool all = objAll_->isChecked();
    for (int o = 1; o <= obj::Count; ++o) {
        if (all) {
            if (v.AspectsObject(o) && IsSet(engine_.chart[static_cast<size_t>(slot)].pl[static_cast<size_t>(o)].delka))
                list.push_back(o);
        } else if (access_.placed && access_.placed(slot, o)) {
            list.push_back(o);
        }
    }
    return list;
}

// Returns 0 for any row outside rows_, such as -1 when nothing is selected.
int TFrmAspektyTab::RowObject(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)] : 0;
}
// Model column 0 holds the names, so column 1 maps to columns_[0]; column 0 or one past the end
// gives 0.
int TFrmAspektyTab::ColumnObject(int column) const {
    return column >= 1 && column <= static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column - 1)] : 0;
}

// In two-chart slots, the slot's objects form the rows and the natal objects the columns. Within
// one chart, every chosen object is a column but only those up to obj::LastStar become rows.
void TFrmAspektyTab::Build() {
    heading_->setText(CrossHeading(engine_, slot_));
    const bool cross = IsCrossAspectSlot(slot_);
    if (cross) {
        rows_ = Chosen(slot_);
        columns_ = Chosen(slot::Nat);
    } else {
        columns_ = Chosen(slot_);
        rows_.clear();
        for (int o : columns_)
            if (o <= obj::LastStar) rows_.push_back(o);
    }
    // The empty first caption heads the name column.
    QStringList captions{QString()};
    for (int o : columns_) captions << ObjectName(engine_, o);
    model_->Reset(captions);
    const AspectGrid& grid = engine_.chart[static_cast<size_t>(slot_)].aspects;
    // Slots above 5 all share the mask at index 11: slot 2 reads masks[8], while slot 7 reads
    // masks[11].
    const std::string& mask = engine_.masks[static_cast<size_t>(6 + std::min(slot_, 5))];
    const bool allKinds = aspAll_->isChecked();
    const bool motionShown = slot_ == slot::Ted || slot_ == slot::Nat || slot_ == slot::Tranz;
    for (int r : rows_) {
        QStringList cells{ObjectName(engine_, r)};
        for (int c : columns_) {
            // Own aspects hold both cells; cross aspects the natal object in the row index.
            const int gi = cross ? c : r, gj = cross ? r : c;
            const AspectCell& cell = grid.at(gi, gj);
            const int k = cell.kind;
            // Kind 0 means no aspect. With only switched-on kinds shown, character k-1 of the mask
            // decides: for k=3 and mask "1101", mask[2] is '0', so the cell stays empty. Kinds
            // beyond the mask's length are always shown.
            if (k == 0 || (!allKinds && k - 1 < static_cast<int>(mask.size()) && mask[static_cast<size_t>(k - 1)] == '0')) {
                cells << QString();
                continue;
            }
            QString text = QString::fromStdString(AspectName(UiContext::Phrases(), k)) + QStringLiteral(" (orb ") +
                           QString::fromStdString(FormatAngle(cell.deviation));
            // The motion as the applying/separating test left it; nothing where the pair is
            // not examined.
            if (motionShown) {
                // A negative result leaves the motion out; 0 appends ", A" and any other value
                // appends ", S".
                const int motion = AspectMotion(grid, cross, gi, gj);
                if (motion >= 0) text += motion ? QStringLiteral(", S") : QStringLiteral(", A");
            }
            // Closes the parenthesis opened after the aspect name, giving for example "name (orb
            // value, A)".
            cells << text + QLatin1Char(')');
        }
        model_->AddRow(cells);
    }
    // Columns are first fitted to their contents, then the name column is fixed at 150 pixels.
    grid_->resizeColumnsToContents();
    grid_->setColumnWidth(0, 150);
    // The model reset may have moved or emptied the current cell, so the button state is
    // recomputed.
    CellChosen();
}

// ---------------------------------------------------------------------------------------------

ParallelGraph::ParallelGraph(QWidget* parent) : QWidget(parent) {
    // Mouse tracking makes mouseMoveEvent arrive without a pressed button, which the hover marking
    // relies on.
    setObjectName(QStringLiteral("Graf"));
    setMouseTracking(true);
    setMinimumSize(200, 150);
}

// The mark is cleared because the marked object may be missing from the new items; update()
// schedules a repaint that rebuilds boxes_.
void ParallelGraph::SetData(std::vector<Item> items, std::function<int(int, int)> kindOf) {
    items_ = std::move(items);
    kindOf_ = std::move(kindOf);
    marked_ = 0;
    update();
}

// boxes_ runs parallel to items_ by index and comes from the last Render. Both sizes bound the
// loop because SetData can replace the items before the next render.
QPoint ParallelGraph::BoxCentre(int object) const {
    for (size_t k = 0; k < items_.size() && k < boxes_.size(); ++k)
        if (items_[k].object == object) return boxes_[k].center();
    return QPoint();
}

namespace {

// A grid label: a quarter step of the scale, to 4 significant digits, 2 decimals.
QString ScaleLabel(double value) {
    // Rounds through text to 4 significant digits, then formats with 2 decimals in the locale, so
    // a step of 12.5 becomes "12.50" (with the locale's decimal sign). Zero is passed through as
    // is.
    const double rounded = value == 0 ? 0 : std::stod(QString::number(value, 'g', 4).toStdString());
    return QLocale().toString(rounded, 'f', 2);
}

}  // namespace

// Draws the whole graph into a fresh image of at least 1x1 pixels and rebuilds boxes_ for
// hit-testing. It serves both painting and the JPG export. With no items, only the background is
// drawn and boxes_ stays empty.
QImage ParallelGraph::Render(QSize size) {
    const int wg = std::max(size.width(), 1), hg = std::max(size.height(), 1);
    QImage image(wg, hg, QImage::Format_RGB32);
    const ChartPalette palette(UiContext::Settings());
    image.fill(palette.Background());
    boxes_.clear();
    if (items_.empty()) return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    double top = 0;
    for (const Item& it : items_) top = std::max(top, std::fabs(it.value));
    // The scale s sits above the largest absolute value: a maximum of 3.4 gives s=4, and a maximum
    // of exactly 3 also gives 4. Grid steps are then 1, 2, 3 and 4.
    const double s = std::floor(top) + 1;
    // For a height of 410: zero=205, v=200 and q=51. The lines below are drawn at v+i*q (251, 302,
    // 353, 404) and those above at zero-i*q (154, 103, 52, 1).
    const int zero = static_cast<int>(std::lround(hg / 2.0));
    const int v = static_cast<int>(std::lround((hg - 10) / 2.0));
    const int q = v / 4 + 1;
    const QColor axis = palette.Line(0, 0);
    p.setPen(QPen(axis, 2));
    // The vertical axis at x=40 leaves a 40-pixel margin on the left for the scale labels.
    p.drawLine(40, zero, wg, zero);
    p.drawLine(40, 0, 40, hg);
    QFont labelFont = p.font();
    labelFont.setPointSize(10);
    p.setFont(labelFont);
    const int th = p.fontMetrics().height();
    // A label wider than the margin gets a smaller font rather than losing its sign.
    auto label = [&](int y, const QString& text) {
        QFont f = labelFont;
        while (f.pointSize() > 5 && QFontMetrics(f).horizontalAdvance(text) > 35) f.setPointSize(f.pointSize() - 1);
        p.setFont(f);
        p.setPen(axis);
        // The label rectangle spans x from -20 to 35, right-aligned and centred vertically on y;
        // the font steps down one point at a time, to no less than 5.
        p.drawText(QRect(-20, y - th / 2, 55, th), Qt::AlignRight | Qt::AlignVCenter, text);
    };
    label(zero, QStringLiteral("0"));
    for (int i = 1; i <= 4; ++i) {
        const double step = i * s / 4;
        p.setPen(QPen(axis, 1, Qt::DotLine));
        p.drawLine(40, v + i * q, wg, v + i * q);
        p.drawLine(40, zero - i * q, wg, zero - i * q);
        // Negative values are labelled below the zero line and positive ones above it.
        label(v + i * q, ScaleLabel(-step));
        label(zero - i * q, ScaleLabel(step));
    }
    const int count = static_cast<int>(items_.size());
    // Each item gets an equal column of the width right of the margin: a width of 640 with 4 items
    // gives 150 pixels each.
    const int cw = static_cast<int>(std::lround((wg - 40) / static_cast<double>(count)));
    QFont font = p.font();
    font.setBold(true);
    int fontSize = 0;
    // Picks the largest bold size from 16 down at which the widest name, cut to 7 characters,
    // still fits one column; fontSize stays 0 if none fits.
    for (int f = 16; f >= 1 && fontSize == 0; --f) {
        font.setPointSize(f);
        const QFontMetrics fm(font);
        int widest = 0;
        for (const Item& it : items_) widest = std::max(widest, fm.horizontalAdvance(it.name.left(7)));
        if (widest <= cw) fontSize = f;
    }
    // Below 5 points, phrase 1594 is drawn instead of the boxes; boxes_ stays empty, so hovering
    // marks nothing.
    if (fontSize < 5) {
        QFont big = p.font();
        big.setBold(false);
        big.setPointSize(14);
        p.setFont(big);
        p.setPen(axis);
        p.drawText(QRect(0, 0, wg, hg), Qt::AlignHCenter | Qt::AlignTop, Phrase(1594));
        return image;
    }
    font.setPointSize(fontSize);
    p.setFont(font);
    const int bh = static_cast<int>(std::lround(1.2 * QFontMetrics(font).boundingRect(QStringLiteral("W")).height()));
    for (int k = 0; k < count; ++k) {
        // Maps +s near the top and -s near the bottom, then lifts the box by 0.7 of its height.
        // With v=200 and s=4, a value of 2 gives 10+200-100, minus 0.7*bh.
        const int y = static_cast<int>(std::lround(10 + v - v * items_[static_cast<size_t>(k)].value / s - 0.7 * bh));
        boxes_.push_back(QRect(40 + k * cw, y, cw, bh));
    }
    // Lines are drawn before the boxes so that the boxes cover their ends. Kinds 1 and 3 are drawn
    // blue, other non-zero kinds red, and pairs with kind 0 get no line.
    if (marked_ && kindOf_) {
        const QPoint from = BoxCentre(marked_);
        for (const Item& it : items_) {
            if (it.object == marked_) continue;
            const int kind = kindOf_(marked_, it.object);
            if (kind == 0) continue;
            p.setPen(QPen(kind == 1 || kind == 3 ? QColor(Qt::blue) : QColor(Qt::red), 2));
            p.drawLine(from, BoxCentre(it.object));
        }
    }
    for (int k = 0; k < count; ++k) {
        const QRect box = boxes_[static_cast<size_t>(k)];
        // The hovered object's box gets a 2-pixel border.
        const bool marked = items_[static_cast<size_t>(k)].object == marked_;
        p.setPen(QPen(axis, marked ? 2 : 1));
        p.setBrush(QColor(Qt::yellow));
        p.drawRoundedRect(box.adjusted(-2, -2, 2, 2), 7, 7);
        p.setPen(QColor(Qt::black));
        p.drawText(box, Qt::AlignCenter, items_[static_cast<size_t>(k)].name.left(7));
    }
    return image;
}

// Rendering at the current size on every paint keeps boxes_ in step with what is on screen for the
// mouse tests.
void ParallelGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Render(size()));
}

// Edges count as inside, with +1 on the right and bottom because QRect::right() is left+width-1.
// When boxes overlap, the last item in order wins. A repaint happens only when the marked object
// changes.
void ParallelGraph::mouseMoveEvent(QMouseEvent* event) {
    int over = 0;
    const QPoint at = event->position().toPoint();
    for (size_t k = 0; k < boxes_.size() && k < items_.size(); ++k)
        if (at.x() >= boxes_[k].left() && at.x() <= boxes_[k].right() + 1 && at.y() >= boxes_[k].top() &&
            at.y() <= boxes_[k].bottom() + 1)
            over = items_[k].object;
    if (over != marked_) {
        marked_ = over;
        update();
    }
}

// Leaving the widget drops the mark and its lines.
void ParallelGraph::leaveEvent(QEvent*) {
    if (marked_) {
        marked_ = 0;
        update();
    }
}

// ---------------------------------------------------------------------------------------------

int TFrmParalel::ObjectRange(int year) {
    // The tests run in order: 1900..2100 gives 36, so the second test catches only 1800..1899 and
    // gives 10. Any other year, such as 1750 or 2150, gives 9.
    if (year >= 1900 && year <= 2100) return 36;
    if (year >= 1800 && year <= 2100) return 10;
    return 9;
}

TFrmParalel::TFrmParalel(EngineState& engine, WorkspaceAccess access, QWidget* parent)
    : DialogBase("FrmParalel", parent), engine_(engine), access_(std::move(access)) {
    setModal(false);
    SetHelpPage(23);
    SetGeometryKey(QStringLiteral("FrmParalel"), QRect(QPoint(), QSize(1000, 600)));
    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignCenter);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    QGroupBox* objects = RadioGroup("RadioObjekty", objShown_, objAll_, this);
    QGroupBox* source = RadioGroup("RadioZdroj", latitude_, declination_, this);
    checkLegend_ = new QCheckBox(this);
    legend_ = new QListWidget(this);
    legend_->setFixedWidth(210);
    model_ = new TableModel(this);
    grid_ = MakeGrid(model_, this);
    // Same export bar as the aspect table, with 1597 in place of 0 as the last argument.
    export_ = new ExportBar(this, [this] { return model_; }, [this] { return heading_->text(); }, 1597);
    close_ = MakeButton("ButtonZavrit", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    for (QRadioButton* r : {objShown_, objAll_})
        connect(r, &QRadioButton::clicked, this, [this] { Store("ParalelObjekt", objAll_->isChecked()); Build(); });
    for (QRadioButton* r : {latitude_, declination_})
        connect(r, &QRadioButton::clicked, this, [this] { Store("ParalelAspekt", declination_->isChecked()); Build(); });
    connect(checkLegend_, &QCheckBox::clicked, this, [this](bool on) {
        if (SettingsStore* s = UiContext::WritableSettings()) s->SetBool("LegendaAspekt", on);
        legend_->setVisible(on);
    });
    tabs_ = new QTabWidget(this);
    auto* tablePage = new QWidget(tabs_);
    auto* tableLayout = new QVBoxLayout(tablePage);
    auto* top = new QHBoxLayout;
    top->addWidget(objects);
    top->addWidget(source);
    top->addWidget(checkLegend_);
    top->addStretch(1);
    tableLayout->addLayout(top);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addWidget(legend_);
    tableLayout->addLayout(middle, 1);
    tableLayout->addWidget(export_);
    tabs_->addTab(tablePage, QString());

    auto* graphPage = new QWidget(tabs_);
    QGroupBox* graphSource = RadioGroup("RadioZdroj2", graphLatitude_, graphDeclination_, graphPage);
    graphList_ = new QListWidget(graphPage);
    graphList_->setObjectName(QStringLiteral("GrafObjekty"));
    graphList_->setFixedWidth(160);
    graph_ = new ParallelGraph(graphPage);
    jpg_ = MakeButton("ButtonJpg", graphPage);
    // Exports a new rendering at the widget's current size, not a cached image.
    connect(jpg_, &QPushButton::clicked, this, [this] { ImageExport::SaveJpeg(this, graph_->Render(graph_->size())); });
    for (QRadioButton* r : {graphLatitude_, graphDeclination_})
        connect(r, &QRadioButton::clicked, this, [this] { Store("ParalelAspekt2", graphDeclination_->isChecked()); FillGraph(); });
    // itemChanged fires when an item is ticked or unticked; Initialize blocks it while filling the
    // list.
    connect(graphList_, &QListWidget::itemChanged, this, [this] { FillGraph(); });
    // Switching tabs repaints the graph so it is drawn at the page's actual size.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { graph_->update(); });
    auto* graphLayout = new QVBoxLayout(graphPage);
    auto* graphTop = new QHBoxLayout;
    graphTop->addWidget(graphSource);
    graphTop->addStretch(1);
    graphTop->addWidget(jpg_);
    graphLayout->addLayout(graphTop);
    auto* graphMiddle = new QHBoxLayout;
    graphMiddle->addWidget(graphList_);
    graphMiddle->addWidget(graph_, 1);
    graphLayout->addLayout(graphMiddle, 1);
    tabs_->addTab(graphPage, QString());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(tabs_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    layout->addLayout(bottom);
}

void TFrmParalel::ShowFor(int slot) {
    slot_ = slot;
    if (isVisible()) close();
    show();
    raise();
}

// The parallels legend lists abbreviation and translated name only, without an angle.
void TFrmParalel::SetCaptions() {
    setWindowTitle(Phrase(427));
    findChild<QGroupBox*>(QStringLiteral("RadioObjekty"))->setTitle(Phrase(1588));
    findChild<QGroupBox*>(QStringLiteral("RadioZdroj"))->setTitle(Phrase(403));
    objShown_->setText(Phrase(1589));
    objAll_->setText(Phrase(306));
    latitude_->setText(Phrase(320));
    declination_->setText(Phrase(321));
    findChild<QGroupBox*>(QStringLiteral("RadioZdroj2"))->setTitle(Phrase(403));
    graphLatitude_->setText(Phrase(320));
    graphDeclination_->setText(Phrase(321));
    tabs_->setTabText(0, Phrase(1394));
    tabs_->setTabText(1, Phrase(1593));
    jpg_->setText(QStringLiteral("JPG"));
    checkLegend_->setText(Phrase(651));
    close_->setText(Phrase(1029));
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    export_->SetCaptions();
    legend_->clear();
    for (int k = 1; k <= kParallelKindCount; ++k)
        legend_->addItem(QString::fromLatin1(ParallelKind(k).Zkratka) + QLatin1Char('=') +
                         QString::fromStdString(ParallelName(UiContext::Phrases(), k)));
}

// The graph tab is offered only for one-chart slots, since the value arrays hold the objects of a
// single chart.
void TFrmParalel::Initialize() {
    objAll_->setChecked(Setting("ParalelObjekt"));
    objShown_->setChecked(!Setting("ParalelObjekt"));
    declination_->setChecked(Setting("ParalelAspekt"));
    latitude_->setChecked(!Setting("ParalelAspekt"));
    const bool legend = UiContext::Settings().GetBool("LegendaAspekt", true);
    checkLegend_->setChecked(legend);
    legend_->setVisible(legend);
    graphDeclination_->setChecked(Setting("ParalelAspekt2"));
    graphLatitude_->setChecked(!Setting("ParalelAspekt2"));
    const bool oneChart = !IsCrossAspectSlot(slot_);
    tabs_->setTabVisible(1, oneChart);
    tabs_->setCurrentIndex(0);
    // Both arrays are indexed by object number and start at zero, so objects outside the year's
    // range, or with unset values, plot at 0.
    latitudes_.assign(obj::LastStar + 1, 0.0);
    declinations_.assign(obj::LastStar + 1, 0.0);
    {
        // Blocking signals keeps each new tickable item from triggering FillGraph on a half-built
        // list; FillGraph runs once at the end instead.
        const QSignalBlocker block(graphList_);
        graphList_->clear();
        if (oneChart) {
            const ChartData& chart = engine_.chart[static_cast<size_t>(slot_)];
            // The number of listed objects follows the chart's civil year through ObjectRange.
            // Each item carries its object number in UserRole and starts ticked when the object is
            // placed on the wheel.
            const int n = ObjectRange(CivilYear(engine_.input[static_cast<size_t>(slot_)].DatumCas));
            for (int o = 1; o <= n; ++o) {
                const auto& pl = chart.pl[static_cast<size_t>(o)];
                latitudes_[static_cast<size_t>(o)] = IsSet(pl.sirka) ? pl.sirka : 0.0;
                declinations_[static_cast<size_t>(o)] = IsSet(pl.deklinace) ? pl.deklinace : 0.0;
                auto* item = new QListWidgetItem(ObjectName(engine_, o), graphList_);
                item->setData(Qt::UserRole, o);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(access_.placed && access_.placed(slot_, o) ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    // The table is built before the graph; both read the state set above.
    Build();
    FillGraph();
}

// Collects the ticked items in list order, each with its value for the chosen source; an object
// beyond the array gives 0.
void TFrmParalel::FillGraph() {
    const bool declination = graphDeclination_->isChecked();
    const std::vector<double>& values = declination ? declinations_ : latitudes_;
    std::vector<ParallelGraph::Item> items;
    for (int i = 0; i < graphList_->count(); ++i) {
        const QListWidgetItem* item = graphList_->item(i);
        if (item->checkState() != Qt::Checked) continue;
        const int o = item->data(Qt::UserRole).toInt();
        items.push_back({o, item->text(), o < static_cast<int>(values.size()) ? values[static_cast<size_t>(o)] : 0.0});
    }
    // The slot and the source are captured by value, so the callback keeps answering for this
    // fill, while the grid itself is read from the engine at call time.
    const int slot = slot_;
    graph_->SetData(std::move(items), [this, slot, declination](int a, int b) {
        const ChartData& chart = engine_.chart[static_cast<size_t>(slot)];
        const ParallelGrid& grid = declination ? chart.declinationParallels : chart.latitudeParallels;
        return grid.at(a, b).kind;
    });
}

// In "all" mode, every object 1..ObjectRange of the slot's year is listed, without the validity
// and longitude checks that TFrmAspektyTab::Chosen applies. In one-chart slots the columns equal
// the rows, so the table is square.
void TFrmParalel::Build() {
    heading_->setText(CrossHeading(engine_, slot_));
    const bool cross = IsCrossAspectSlot(slot_);
    auto chosen = [&](int slot) {
        std::vector<int> list;
        const int n = ObjectRange(CivilYear(engine_.input[static_cast<size_t>(slot)].DatumCas));
        for (int o = 1; o <= n; ++o)
            if (objAll_->isChecked() || (access_.placed && access_.placed(slot, o))) list.push_back(o);
        return list;
    };
    const std::vector<int> rows = chosen(slot_);
    const std::vector<int> columns = cross ? chosen(slot::Nat) : rows;
    QStringList captions{QString()};
    for (int o : columns) captions << ObjectName(engine_, o);
    model_->Reset(captions);
    const ChartData& chart = engine_.chart[static_cast<size_t>(slot_)];
    const ParallelGrid& grid = declination_->isChecked() ? chart.declinationParallels : chart.latitudeParallels;
    // The orb label is the first three characters of phrase 127.
    const QString orb = Phrase(127).left(3);
    for (int r : rows) {
        QStringList cells{ObjectName(engine_, r)};
        for (int c : columns) {
            // Two-chart tables hold the natal object first.
            const ParallelCell& cell = cross ? grid.at(c, r) : grid.at(r, c);
            // A cell reads as abbreviation, then "(", the orb label, ": " and the formatted
            // difference, then ")"; kind 0 leaves it empty.
            cells << (cell.kind ? QString::fromLatin1(ParallelKind(cell.kind).Zkratka) + QStringLiteral(" (") + orb +
                                      QStringLiteral(": ") + QString::fromStdString(FormatAngle(cell.difference)) +
                                      QLatin1Char(')')
                                : QString());
        }
        model_->AddRow(cells);
    }
    grid_->resizeColumnsToContents();
    grid_->setColumnWidth(0, 150);
}

}  // namespace orvelan
