/*
 * Fills the object window for one object of one wheel slot. Open records the slot, the data slot
 * and a snapshot of that slot's chart input, and restores the saved opacity, font, note and
 * checkbox states. It then fills the positions, aspect and parallel grids and the text pages. The
 * aspect grid keeps rowObjects_ in step with its rows, and the row selection, the show-object box
 * and the graph button all read the row's object through AspectRowObject. ChartUnchanged compares
 * the live input with the snapshot: the all-boxes warn and take a new snapshot, while the graph
 * button refuses. Hiding the window stores the opacity and the note of the shown object.
 */
#include "gui/graphics/TFrmInfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "engine/AspectKinds.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "engine/ObjectCatalogue.h"
#include "engine/Parallels.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/graphics/TFrmVyberSadu.h"
#include "store/DataStore.h"
#include "store/ObjectNotes.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 7;
// Wheel slot numbers compared with host_.wheel.currentSlot(). Only in slots above 2 do inner_ and
// Outer() matter.
constexpr int kNat = 2, kPar = 3, kTranz = 4;
constexpr int kOpacityMaximum = 200;  // the window never turns fully transparent

// True for objects 41 to 46 and for every number above 111. These objects are dropped from the
// aspects when the time is unknown, and they disable the graph button.
bool AngleOrAbove111(int o) { return (o >= 41 && o <= 46) || o > 111; }

// Rounded to `digits` significant digits, shown with exactly three decimals.
QString Significant(double x, int digits) {
    // Rounds through the 'g' format and then prints three decimals. For example, 123.456 with 4
    // digits becomes "123.5" and then "123.500", and 12345.6 becomes "1.235e+04", then 12350 and
    // "12350.000".
    return QString::number(QString::number(x, 'g', digits).toDouble(), 'f', 3);
}

// Replaces the whole grid content. The row count is set first so that every setItem lands in an
// existing row, and an empty rows vector clears the grid.
void SetRows(QTableWidget* grid, const std::vector<QStringList>& rows) {
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < rows[static_cast<std::size_t>(r)].size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(rows[static_cast<std::size_t>(r)][c]));
    grid->resizeColumnsToContents();
}

// Grids are read-only with single whole-row selection, so currentRow names one aspect row for
// AspectRowObject.
QTableWidget* MakeGrid(const char* name, int columns, QWidget* parent) {
    auto* grid = new QTableWidget(0, columns, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

QPlainTextEdit* MakeMemo(const char* name, bool readOnly, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(readOnly);
    return memo;
}
}  // namespace

// Widgets are built here but hold no data until Open; their texts come from SetCaptions.
TFrmInfo::TFrmInfo(DataStore& store, EngineState& engine, Host host, QWidget* parent)
    : DialogBase("FrmInfo", parent), store_(store), engine_(engine), host_(std::move(host)) {
    SetHelpPage(kHelpPage);
    positions_ = MakeGrid("GridPozice", 2, this);
    positions_->horizontalHeader()->hide();
    gridPages_ = new QTabWidget(this);
    gridPages_->setObjectName(QStringLiteral("PageGridy"));
    aspects_ = MakeGrid("GridAspekty", 3, this);
    parallels_ = MakeGrid("GridParalely", 3, this);
    allAspects_ = new QCheckBox(this);
    allAspects_->setObjectName(QStringLiteral("CheckAllAspekt"));
    allParallels_ = new QCheckBox(this);
    allParallels_->setObjectName(QStringLiteral("CheckAllParalel"));
    showObject_ = new QCheckBox(this);
    showObject_->setObjectName(QStringLiteral("CheckZobrazit"));
    auto* aspectPage = new QWidget(gridPages_);
    auto* aspectLayout = new QVBoxLayout(aspectPage);
    aspectLayout->addWidget(aspects_);
    aspectLayout->addWidget(allAspects_);
    aspectLayout->addWidget(showObject_);
    auto* parallelPage = new QWidget(gridPages_);
    auto* parallelLayout = new QVBoxLayout(parallelPage);
    parallelLayout->addWidget(parallels_);
    parallelLayout->addWidget(allParallels_);
    gridPages_->addTab(aspectPage, QString());
    gridPages_->addTab(parallelPage, QString());

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageTexty"));
    interpretations_ = MakeMemo("MemoVyklad", true, this);
    symbols_ = MakeMemo("MemoSymbol", true, this);
    note_ = MakeMemo("MemoPoznamka", false, this);
    pages_->addTab(interpretations_, QString());
    pages_->addTab(symbols_, QString());
    pages_->addTab(note_, QString());

    opacityLabel_ = new QLabel(this);
    opacity_ = new QSlider(Qt::Horizontal, this);
    opacity_->setObjectName(QStringLiteral("TrackBar1"));
    opacity_->setRange(0, kOpacityMaximum);
    // Slider value v maps to opacity (255 - v) / 255: 0 gives 1.0, and the maximum of 200 gives
    // 55/255, about 0.22.
    connect(opacity_, &QSlider::valueChanged, this, [this](int v) { setWindowOpacity((255 - v) / 255.0); });
    sada_ = MakeButton("ButtonSada", this);
    graph_ = MakeButton("ButtonGraf", this);
    close_ = MakeButton("Button1", this);

    connect(aspects_, &QTableWidget::itemSelectionChanged, this, &TFrmInfo::OnAspectRow);
    connect(showObject_, &QCheckBox::clicked, this, &TFrmInfo::OnShowObject);
    // Both boxes share OnAllBox; the key names the setting that stores the box's state.
    connect(allAspects_, &QCheckBox::clicked, this, [this] { OnAllBox(allAspects_, "AllAspekt"); });
    connect(allParallels_, &QCheckBox::clicked, this, [this] { OnAllBox(allParallels_, "AllParalel"); });
    connect(graph_, &QPushButton::clicked, this, &TFrmInfo::OnGraph);
    connect(sada_, &QPushButton::clicked, this, &TFrmInfo::OnSada);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(positions_);
    top->addLayout(left, 1);
    top->addWidget(gridPages_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(opacity_);
    bottom->addStretch(1);
    for (QPushButton* b : {sada_, graph_}) bottom->addWidget(b);
    help_ = MakeHelpButton();
    bottom->addWidget(help_);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    // The grids take three parts of the height and the text pages take two.
    layout->addLayout(top, 3);
    layout->addWidget(pages_, 2);
    layout->addLayout(bottom);
    resize(640, 560);
}

void TFrmInfo::SetCaptions() {
    close_->setText(Phrase(1029));
    help_->setText(Phrase(1661));
    sada_->setText(Phrase(1395));
    graph_->setText(Phrase(1696));
    pages_->setTabText(0, Phrase(441));
    pages_->setTabText(1, Phrase(558));
    pages_->setTabText(2, Phrase(1510));
    gridPages_->setTabText(0, Phrase(318));
    gridPages_->setTabText(1, Phrase(1581));
    allAspects_->setText(Phrase(325));
    allParallels_->setText(Phrase(325));
    showObject_->setText(Phrase(1583));
    const QStringList headers{Phrase(310) + QLatin1Char(':'), Phrase(1261) + QLatin1Char(':'),
                              Phrase(311) + QLatin1Char(':')};
    aspects_->setHorizontalHeaderLabels(headers);
    parallels_->setHorizontalHeaderLabels(headers);
    // Before any object has been opened, the window gets a generic title.
    if (o_ == 0) {
        setWindowTitle(Phrase(462));
        return;
    }
    QString title = ObjectNames::Name(engine_, *engine_.phrases, o_);
    // The suffixes mark an outer-ring object shown in the kTranz or kPar slot.
    if (Outer() && s_ == kTranz) title += QStringLiteral(" (") + Phrase(181) + QLatin1Char(')');
    if (Outer() && s_ == kPar) title += QStringLiteral(" (") + Phrase(519) + QLatin1Char(')');
    setWindowTitle(title);
}

bool TFrmInfo::TimeUnknown(int slot) const { return engine_.input[static_cast<std::size_t>(slot)].CasNeznamy; }

void TFrmInfo::Open(int object, bool inner) {
    // Closing first runs hideEvent while o_ still names the previous object, so its note and the
    // opacity are saved before o_ changes.
    if (isVisible()) close();
    o_ = object;
    s_ = host_.wheel.currentSlot();
    // The inner flag only counts in slots above 2; in slots 0 to 2, p_ equals s_ and Outer() is
    // false.
    inner_ = s_ > 2 && inner;
    // An inner-ring object is the natal chart's, also while the composite chart is shown.
    p_ = inner_ ? kNat : s_;
    // Snapshot of the data slot's input, which ChartUnchanged compares against later.
    copy_ = engine_.input[static_cast<std::size_t>(p_)];
    SettingsStore& settings = store_.settings();
    // The stored value is clamped to the slider range. The opacity is set directly as well,
    // because setValue emits no valueChanged when the value stays the same.
    opacity_->setValue(std::clamp(settings.GetInt("Transparent", 0), 0, kOpacityMaximum));
    setWindowOpacity((255 - opacity_->value()) / 255.0);
    const std::string font = settings.GetString("Font1", "11;0;0;0;0;0;");
    // atoi reads the leading number of the font string, so "11;0;0;0;0;0;" gives 11; a missing or
    // non-positive size falls back to 11.
    const int size = std::atoi(font.c_str());
    const QFont memoFont(QString::fromStdString(settings.GetString("Font1Name", "Arial")), size > 0 ? size : 11);
    for (QPlainTextEdit* memo : {interpretations_, symbols_, note_}) memo->setFont(memoFont);
    note_->setPlainText(QString::fromStdString(ObjectNotes(store_.files().personal()).Read(o_)));
    {
        const QSignalBlocker a(allAspects_), b(allParallels_);
        allAspects_->setChecked(settings.GetBool("AllAspekt", false));
        allParallels_->setChecked(settings.GetBool("AllParalel", false));
    }
    // The graph button is hidden in slot 1 and in the kPar slot.
    graph_->setVisible(s_ != 1 && s_ != kPar);
    // Parallels exist only for objects up to 36. For other objects the tab is hidden and
    // FillParallels is not called.
    gridPages_->setTabVisible(1, o_ <= 36);
    FillPositions();
    FillAspects();
    if (o_ <= 36) FillParallels();
    FillTexts();
    UpdateGraphButton();
    show();
    raise();
}

void TFrmInfo::FillPositions() {
    // Values come from the data slot p_, so an inner-ring object shows natal values.
    const PL& pl = engine_.chart[static_cast<std::size_t>(p_)].pl[static_cast<std::size_t>(o_)];
    const SettingsSource& settings = *engine_.settings;
    const PhraseSource& phrases = *engine_.phrases;
    const bool houses = host_.wheel.housesShown(p_);
    std::vector<QStringList> rows;
    const auto row = [&rows](int phrase, const QString& value) { rows.push_back({Phrase(phrase) + QLatin1Char(':'), value}); };
    const auto value = [&settings](double x) { return QString::fromStdString(FormatValue(x, settings)); };
    row(194, QString::fromStdString(FormatLongitude(pl.delka, settings, phrases)));
    // Latitude, declination and direction are shown only for objects up to 36. Slot 1 also skips
    // direction, speed, Moon age and the distances.
    if (o_ <= 36) {
        row(196, value(pl.sirka));
        row(197, value(pl.deklinace));
        if (p_ != 1) row(195, pl.retr ? QStringLiteral("R ←") : QStringLiteral("D →"));
    }
    if (o_ <= 10 && p_ != 1) row(198, Significant(pl.rychlost, 4));
    if (o_ <= 10) {
        row(415, QString::number(pl.Body));
        row(1262, QString::fromStdString(pl.Sila));
    }
    if (o_ <= 183 && houses) row(199, QString::number(pl.Dum));
    if (Outer() && host_.wheel.housesShown(kNat)) row(313, QString::number(pl.DumNat));
    row(357, ObjectNames::Name(engine_, phrases, pl.Vladce));
    if (houses) row(1263, QString::number(pl.VladcevDome));
    if (o_ == obj::Moon && p_ != 1) {
        row(186, QString::number(pl.Stari, 'f', 2) + QLatin1Char(' ') + Phrase(93));
        // Phases 1 to 6 map to phrases 87 to 92; any other value shows no phase row.
        if (pl.Faze >= 1 && pl.Faze <= 6)
            row(185, Phrase(86 + pl.Faze) + QStringLiteral(" (") + value(pl.FazeStupne) + QLatin1Char(')'));
    }
    if (o_ >= 3 && o_ <= 36 && p_ != 1) row(1577, Significant(pl.Vzdalenost_helio, 6) + QStringLiteral(" AU"));
    if (o_ <= 36 && p_ != 1) {
        // The Moon's distance is rounded to whole km, so 384399.6 gives 384400. Other objects show
        // AU with six significant digits.
        if (o_ == obj::Moon) row(1578, QString::number(std::llround(pl.Vzdalenost_Geo)) + QStringLiteral(" km"));
        else row(1578, Significant(pl.Vzdalenost_Geo, 6) + QStringLiteral(" AU"));
    }
    SetRows(positions_, rows);
}

void TFrmInfo::FillAspects() {
    // Cleared before the early return so that rows from a previous fill are never mapped.
    rowObjects_.clear();
    std::vector<QStringList> rows;
    const bool all = allAspects_->isChecked();
    const auto& grid = engine_.chart[static_cast<std::size_t>(s_)].aspects;
    // Holds one character per aspect kind, indexed by kind - 1. With the all box off, only kinds
    // marked '1' pass.
    const std::string& kinds = engine_.masks[static_cast<std::size_t>(6 + s_)];
    // Rows of an outer object are the natal chart's objects, placed on the inner ring.
    const bool outer = Outer();
    const int rowSlot = outer ? kNat : s_;
    // An outer object in this range gets an empty grid, which also disables the graph button.
    if (outer && AngleOrAbove111(o_)) {
        SetRows(aspects_, rows);
        return;
    }
    for (int i = 1; i <= obj::Count; ++i) {
        // Outer objects sit on the second index of the grid, so the cell is read transposed.
        const AspectCell& cell = outer ? grid.at(i, o_) : grid.at(o_, i);
        if (cell.kind == 0) continue;
        // These objects are dropped whenever the row slot's time is unknown, even with the all box
        // on.
        if (AngleOrAbove111(i) && TimeUnknown(outer ? kNat : s_)) continue;
        if (!all) {
            const std::size_t k = static_cast<std::size_t>(cell.kind - 1);
            // A kind index past the end of the mask counts as switched off.
            if (!host_.wheel.placed(rowSlot, i) || k >= kinds.size() || kinds[k] != '1') continue;
            if (IsHouseCusp(i) && !host_.wheel.housesShown(rowSlot)) continue;
        }
        QString kind = Phrase(kAspectKinds[cell.kind].phrase);
        // The (S)/(A) suffix comes from cell.separating. Outer rows get it only in the kTranz
        // slot; other rows get it only in slot 0 or the natal slot, and only for objects below 41
        // or from 47 to 111.
        const bool motion = outer ? s_ == kTranz : ((s_ == 0 || s_ == kNat) && (o_ < 41 || (o_ >= 47 && o_ <= 111)));
        if (motion) kind += cell.separating ? QStringLiteral(" (S)") : QStringLiteral(" (A)");
        rows.push_back({kind, ObjectNames::Name(engine_, *engine_.phrases, i),
                        QString::fromStdString(FormatValue(cell.deviation, *engine_.settings))});
        // Pushed in step with rows, so grid row r names object rowObjects_[r].
        rowObjects_.push_back(i);
    }
    SetRows(aspects_, rows);
}

void TFrmInfo::FillParallels() {
    std::vector<QStringList> rows;
    const bool all = allParallels_->isChecked();
    const bool outer = Outer();
    const int rowSlot = outer ? kNat : s_;
    const ChartData& chart = engine_.chart[static_cast<std::size_t>(s_)];
    // Declination parallels, then latitude parallels, go into one list, so an object can appear
    // twice.
    for (const ParallelGrid* grid : {&chart.declinationParallels, &chart.latitudeParallels}) {
        for (int i = 1; i <= 36; ++i) {
            // In slots 0 to 2 the object's pair with itself is skipped; in slots above 2 only the
            // Sun-Sun pair is skipped.
            if (i == o_ && s_ <= 2) continue;
            if (s_ > 2 && i == obj::Sun && o_ == obj::Sun) continue;
            const ParallelCell& cell = outer ? grid->at(i, o_) : grid->at(o_, i);
            if (cell.kind == 0) continue;
            // With the all box off, only objects placed on the row slot's wheel remain; no kind
            // mask applies here.
            if (!all && !host_.wheel.placed(rowSlot, i)) continue;
            rows.push_back({QString::fromStdString(ParallelName(*engine_.phrases, cell.kind)),
                            ObjectNames::Name(engine_, *engine_.phrases, i),
                            QString::fromStdString(FormatValue(cell.difference, *engine_.settings))});
        }
    }
    SetRows(parallels_, rows);
}

void TFrmInfo::FillTexts() {
    // The interpretation texts and the degree symbols are not shipped yet.
    interpretations_->setPlainText(Phrase(3252));
    symbols_->setPlainText(Phrase(3253));
}

int TFrmInfo::AspectRowObject(int row) const {
    // Returns 0 for -1 (no selection) and for any row past the list, and every caller treats 0 as
    // no object.
    return row >= 0 && row < static_cast<int>(rowObjects_.size()) ? rowObjects_[static_cast<std::size_t>(row)] : 0;
}

void TFrmInfo::UpdateGraphButton() {
    // For example, o_ = 42 disables the button, and so does any inner object in the kTranz slot.
    bool on = !AngleOrAbove111(o_) && !(inner_ && s_ == kTranz);
    // With no rows the button is off. In slot 0 or the natal slot the first row decides, because
    // OnGraph falls back to row 0 when nothing is selected.
    if (rowObjects_.empty()) on = false;
    else if ((s_ == 0 || s_ == kNat) && AngleOrAbove111(rowObjects_.front())) on = false;
    graph_->setEnabled(on);
}

void TFrmInfo::OnAspectRow() {
    const int i = AspectRowObject(aspects_->currentRow());
    if (i == 0) return;
    const int rowSlot = Outer() ? kNat : s_;
    {
        const QSignalBlocker block(showObject_);
        // With signals blocked, the box is set to whether the row's object is placed on the row
        // slot's wheel.
        showObject_->setChecked(host_.wheel.placed(rowSlot, i));
    }
    // In slot 0 or the natal slot, the selected row replaces the first-row rule of
    // UpdateGraphButton.
    if (s_ == 0 || s_ == kNat) graph_->setEnabled(!AngleOrAbove111(o_) && !AngleOrAbove111(i));
}

void TFrmInfo::OnShowObject(bool on) {
    const int i = AspectRowObject(aspects_->currentRow());
    if (i == 0) return;
    // For outer rows the flag is set on the natal slot. Only the wheel is redrawn; the grid keeps
    // its rows.
    SetDisplayFlag(engine_, Outer() ? kNat : s_, i, on);
    host_.wheel.redraw(true);
}

bool TFrmInfo::ChartUnchanged() const {
    const Clovek& now = engine_.input[static_cast<std::size_t>(p_)];
    // Exact comparison of five fields: any change to the moment, the place, the house field or the
    // time-unknown flag counts as a change.
    return now.JD == copy_.JD && now.MistoSirka == copy_.MistoSirka && now.MistoDelka == copy_.MistoDelka &&
           now.Dum == copy_.Dum && now.CasNeznamy == copy_.CasNeznamy;
}

void TFrmInfo::OnAllBox(QCheckBox* box, const char* key) {
    // The warning shows once per change, because the new snapshot lets the next call pass.
    if (!ChartUnchanged()) {
        Tell(Phrase(1592));
        copy_ = engine_.input[static_cast<std::size_t>(p_)];
    }
    // The setting is stored before refilling, and the grids are rebuilt from the current engine
    // data.
    store_.settings().SetBool(key, box->isChecked());
    if (box == allAspects_) {
        FillAspects();
        UpdateGraphButton();
    } else if (o_ <= 36) {
        FillParallels();
    }
}

void TFrmInfo::OnGraph() {
    // With no selection, the first row is used; UpdateGraphButton has already checked that row.
    const int row = aspects_->currentRow() >= 0 ? aspects_->currentRow() : 0;
    const int i = AspectRowObject(row);
    if (i == 0) return;
    // The window shows a snapshot: a different slot or a changed chart is refused.
    if (host_.wheel.currentSlot() != s_ || !ChartUnchanged()) {
        Tell(Phrase(1692));
        return;
    }
    // If the host supplies no openAspectDetail callback, nothing happens.
    if (host_.openAspectDetail) host_.openAspectDetail(o_, i);
}

void TFrmInfo::OnSada() {
    // The chooser is created once, parented to this window, and reused after that.
    if (!chooser_) {
        chooser_ = new TFrmVyberSadu(store_, this);
        // Another set gives the object other texts.
        connect(chooser_, &TFrmVyberSadu::SetChanged, this, [this] {
            if (o_ != 0) FillTexts();
        });
    }
    chooser_->open();
}

void TFrmInfo::hideEvent(QHideEvent* event) {
    // Nothing is saved before the first Open. Notes are written under the object's number in the
    // personal file.
    if (o_ != 0) {
        store_.settings().SetInt("Transparent", opacity_->value());
        ObjectNotes(store_.files().personal()).Write(o_, note_->toPlainText().toStdString());
    }
    DialogBase::hideEvent(event);
}

}  // namespace orvelan
