/*
 * Builds day-by-day ephemeris tables. TFrmEfemeridy collects the objects and a date range, runs a
 * per-day loop on its SearchFrame runner, and fills a fresh TFrmEfeTabGraf window when the loop
 * ends. The worker writes only rows_. Finish turns rows_ into a TableModel whose value columns
 * 1..C are followed by hidden companion columns C+1..2C, which hold raw numbers or '@'-tagged
 * event moments. The result window reads those companions to graph a column against date, and to
 * move the here-and-now chart when an event cell is clicked. The destructor waits for the runner
 * because the worker captures this.
 */
#include "gui/tables/TFrmEfemeridy.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeEdit>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

#include "engine/EngineState.h"
#include "engine/Ephemeris.h"
#include "engine/Format.h"
#include "engine/ObjectCatalogue.h"
#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/tables/ExportBar.h"
#include "gui/tables/SearchDates.h"
#include "gui/tables/SearchFrame.h"
#include "gui/tables/SearchRunner.h"
#include "gui/tables/TFrmPolohy.h"
#include "gui/tables/TFrmTabulka.h"
#include "gui/tables/TableModel.h"
#include "gui/tables/TableTexts.h"

namespace orvelan {

namespace {

QString Longitude(double v) {
    return QString::fromStdString(FormatLongitude(v, UiContext::Settings(), UiContext::Phrases()));
}
QString Value(double v) { return QString::fromStdString(FormatValue(v, UiContext::Settings())); }
// Twelve significant digits keep the companion precise enough to parse back for the graph. A NaN
// or infinite value yields an empty companion, which ShowColumn skips as not a number.
QString Plain(double v) { return std::isfinite(v) ? QString::number(v, 'g', 12) : QString(); }
// Turns a civil day value into a QDateTime through DecodeCivil; the graph's x axis uses it, so row
// r maps to firstCivil_ + r.
QDateTime DateTimeOf(double civil) {
    const CivilDateTime t = DecodeCivil(civil);
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TFrmEfeTabGraf::TFrmEfeTabGraf(WorkspaceAccess access, QWidget* parent)
    : DialogBase("FrmEfeTabGraf", parent), access_(std::move(access)) {
    // Each run creates a new result window; deleting it on close turns the QPointer in
    // TFrmEfemeridy null, which Finish checks before filling.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    SetHelpPage(30);
    SetGeometryKey(QStringLiteral("FrmEfeTabGraf"), QRect(QPoint(), QSize(1000, 700)));
    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignCenter);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    model_ = new TableModel(this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    // Rubber-band zoom: zooming enables the reset button through plotAreaChanged, and the reset
    // handler undoes the zoom and disables the button again.
    chart_ = new QChartView(new QChart, this);
    chart_->setObjectName(QStringLiteral("Chart"));
    chart_->setRubberBand(QChartView::RectangleRubberBand);
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->viewport()->installEventFilter(this);
    reset_ = MakeButton("ButtonObnov", this);
    reset_->setEnabled(false);
    close_ = MakeButton("ButtonZavrit", this);
    // ExportBar asks through the lambdas for the model and heading at export time, so it always
    // sees what Finish last wrote.
    export_ = new ExportBar(this, [this] { return model_; }, [this] { return heading_->text(); }, 1597);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(reset_, &QPushButton::clicked, this, [this] {
        chart_->chart()->zoomReset();
        reset_->setEnabled(false);
    });
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { ClickCell(i.row(), i.column()); });
    // plotAreaChanged also fires on resizes, so the button is enabled only when the chart reports
    // it is zoomed.
    connect(chart_->chart(), &QChart::plotAreaChanged, this, [this] {
        if (chart_->chart()->isZoomed()) reset_->setEnabled(true);
    });
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(grid_);
    split->addWidget(chart_);
    chart_->setMinimumHeight(220);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(split, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(export_, 1);
    bottom->addWidget(reset_);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    layout->addLayout(bottom);
}

void TFrmEfeTabGraf::SetCaptions() {
    setWindowTitle(Phrase(281));
    reset_->setText(Phrase(1609));
    close_->setText(Phrase(1029));
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    export_->SetCaptions();
}

// valueColumns is C, the count of visible value columns, and firstCivil is the civil day of row 0.
// Columns the model marks hidden (the companions) are hidden in the view, and the date column
// stays at least 80 pixels wide.
void TFrmEfeTabGraf::SetLayout(int valueColumns, double firstCivil) {
    columns_ = valueColumns;
    firstCivil_ = firstCivil;
    for (int c = 0; c < model_->columnCount(); ++c) grid_->setColumnHidden(c, model_->IsHidden(c));
    grid_->resizeColumnsToContents();
    grid_->setColumnWidth(0, std::max(80, grid_->columnWidth(0)));
}

// Series and axes are removed and graphed_ zeroed before any check, so every early return leaves
// an empty chart and a disabled reset button.
void TFrmEfeTabGraf::ShowColumn(int column) {
    QChart* chart = chart_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes()) chart->removeAxis(a);
    graphed_ = 0;
    reset_->setEnabled(false);
    // Only value columns 1..C can be drawn; an empty model leaves the chart empty.
    if (column < 1 || column > columns_ || model_->rowCount() == 0) return;
    bool numeric = false;
    // Row 0's companion decides for the whole column. The arrow and phase-name columns have empty
    // companions and event cells have '@' tags; neither parses, so those columns are never drawn.
    model_->Text(0, column + columns_).toDouble(&numeric);
    if (!numeric) return;
    auto* series = new QLineSeries;
    series->setName(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    QPen pen(Qt::blue);
    pen.setWidth(2);
    series->setPen(pen);
    for (int r = 0; r < model_->rowCount(); ++r) {
        bool ok = false;
        const double y = model_->Text(r, column + columns_).toDouble(&ok);
        // Rows whose companion is empty (a non-finite value) are left out as gaps rather than
        // drawn as zero.
        if (!ok) continue;
        // x is milliseconds since the epoch of the row's day; for example, row 3 plots three days
        // after row 0.
        series->append(static_cast<qreal>(DateTimeOf(firstCivil_ + r).toMSecsSinceEpoch()), y);
    }
    chart->addSeries(series);
    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("dd MM yyyy"));
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // graphed_ is set only after drawing succeeds, so a click in any other column triggers a
    // redraw.
    graphed_ = column;
}

void TFrmEfeTabGraf::ClickCell(int row, int column) {
    // A click in the column already drawn does not redraw, which keeps any zoom the user made.
    if (column >= 1 && column <= columns_ && column != graphed_) ShowColumn(column);
    if (column < 1 || column > columns_) return;
    // An event's companion is its UT Julian day; a plain value is no moment.
    const QString companion = model_->Text(row, column + columns_);
    // Only cells whose companion carries the '@' tag hold an event. The rest of the companion is
    // HiddenText of the UT Julian day, decoded back by HiddenJd.
    if (!companion.startsWith(QLatin1Char('@'))) return;
    const double jd = TFrmTabulka::HiddenJd(companion.mid(1));
    // Nothing happens when the decoded day is not finite or no moveTed callback was given.
    if (std::isfinite(jd) && access_.moveTed) access_.moveTed(jd);
}

// ---------------------------------------------------------------------------------------------

TFrmEfemeridy::TFrmEfemeridy(EngineState& engine, WorkspaceAccess access, QWidget* parent)
    : DialogBase("FrmEfemeridy", parent), engine_(engine), access_(std::move(access)) {
    setModal(false);
    SetHelpPage(31);
    SetGeometryKey(QStringLiteral("FrmEfemeridy"), QRect(QPoint(), QSize(640, 480)));
    // Tab 0 is the multi-object table and tab 1 a single body; Start reads currentIndex to choose
    // the mode.
    mode_ = new QTabWidget(this);
    mode_->setObjectName(QStringLiteral("PageControl1"));
    listTable_ = new QListWidget(mode_);
    listTable_->setObjectName(QStringLiteral("CheckListObjekty"));
    listTable_->setFlow(QListView::TopToBottom);
    listTable_->setWrapping(true);
    listTable_->setResizeMode(QListView::Adjust);
    listSingle_ = new QListWidget(mode_);
    listSingle_->setObjectName(QStringLiteral("RadioObjekt"));
    listSingle_->setFlow(QListView::TopToBottom);
    listSingle_->setWrapping(true);
    listSingle_->setResizeMode(QListView::Adjust);
    mode_->addTab(listTable_, QString());
    mode_->addTab(listSingle_, QString());
    // The search frame owns the date row, the runner and the buttons; its start action calls
    // Start.
    frame_ = SearchFrame(this, [this] { Start(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode_, 1);
    layout->addLayout(frame_.DateRow(false));
    frame_.AddBottom(layout, MakeHelpButton());
}

// Waits for the worker because its lambda captures this and fills rows_; without the wait, a
// running loop would keep writing into a destroyed dialog.
TFrmEfemeridy::~TFrmEfemeridy() { frame_.runner->Wait(); }

bool TFrmEfemeridy::Computing() const { return frame_.runner->Running(); }

void TFrmEfemeridy::SetCaptions() {
    setWindowTitle(Phrase(281));
    mode_->setTabText(0, Phrase(1605));
    mode_->setTabText(1, Phrase(1606));
    frame_.SetCaptions();
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    // The lists are built only on the first call, so later caption changes keep the user's checks
    // and selection; item i always stands for object i+1.
    if (listTable_->count() == 0) {
        for (int o = 1; o <= 40; ++o) {
            auto* item = new QListWidgetItem(listTable_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // Objects up to Pluto start checked; the rest of the 40 start unchecked.
            item->setCheckState(o <= obj::Pluto ? Qt::Checked : Qt::Unchecked);
        }
        for (int o = 1; o <= obj::LastMinorBody; ++o) new QListWidgetItem(listSingle_);
        listSingle_->setCurrentRow(0);
    }
    // Names are renewed on every call, so a language change reaches both lists.
    for (int o = 1; o <= 40; ++o) listTable_->item(o - 1)->setText(ObjectName(engine_, o));
    for (int o = 1; o <= obj::LastMinorBody; ++o) listSingle_->item(o - 1)->setText(ObjectName(engine_, o));
}

void TFrmEfemeridy::Initialize() {
    frame_.LoadDates();
}

// Closing is ignored while the runner works; otherwise the chosen dates are stored before the
// dialog closes.
void TFrmEfemeridy::done(int result) {
    if (frame_.runner->Running()) return;
    frame_.StoreDates();
    DialogBase::done(result);
}

void TFrmEfemeridy::Lock(bool on) {
    // mode_ is passed so the object lists are locked together with the frame's own controls.
    frame_.Lock(on, {mode_});
    // While it computes, only the interrupt button stands in the button row.
    frame_.ok->setVisible(!on);
    frame_.close->setVisible(!on);
}

bool TFrmEfemeridy::Start() {
    // Returns false without changing anything when a run is going or the dates are out of order;
    // it returns true only after the worker has been started.
    if (frame_.runner->Running()) return false;
    if (!frame_.DatesInOrder()) return false;
    const QDate from = frame_.dateOd->date(), to = frame_.dateDo->date();
    single_ = mode_->currentIndex() == 1;
    objects_.clear();
    if (single_) {
        // With no current row (-1), single mode falls back to object 1.
        objects_.push_back(std::max(0, listSingle_->currentRow()) + 1);
    } else {
        // i+1 matches the item order built in SetCaptions.
        for (int i = 0; i < listTable_->count(); ++i)
            if (listTable_->item(i)->checkState() == Qt::Checked) objects_.push_back(i + 1);
        if (objects_.empty()) {
            Tell(Phrase(1225));
            listTable_->setFocus();
            return false;
        }
    }
    // Only the start year is tested.
    auto refuse = [&](int first, int last, int phrase) {
        // Focus goes to the end date when the start year lies inside [first, last], otherwise to
        // the start date.
        Tell(Phrase(phrase));
        (from.year() >= first && from.year() <= last ? frame_.dateDo : frame_.dateOd)->setFocus();
        return false;
    };
    // Pluto is refused for start years outside 1800..2100, and any minor body when HasMinorBodies
    // rejects the start year.
    for (int o : objects_)
        if (o == obj::Pluto && (from.year() < 1800 || from.year() > 2100)) return refuse(1800, 2100, 1224);
    for (int o : objects_)
        if (IsMinorBody(o) && !HasMinorBodies(from.year())) return refuse(1900, 2100, 1575);

    // State and zone come from the here-and-now input. With a zoneOffset callback, the offset is
    // the one at the first day's local noon; otherwise the stored zone is used. That single offset
    // then serves every row.
    const Clovek& ted = engine_.input[slot::Ted];
    state_ = ted.stat;
    firstCivil_ = CivilOfDate(from);
    zone_ = access_.zoneOffset ? access_.zoneOffset(state_, firstCivil_ + 0.5) : ted.Zona;
    // jd0 is the UT of local noon on the first day; row k is jd0 + k, so rows sit exactly one day
    // apart.
    const double jd0 = JulianDayFromCivil(firstCivil_ + 0.5, zone_);
    // Both ends count: 1 to 31 January gives 30 + 1 = 31 rows, and lround absorbs any fraction in
    // the civil difference.
    const int days = static_cast<int>(std::lround(CivilOfDate(to) - firstCivil_)) + 1;

    // Parented to parentWidget() rather than this, so the result window is not a child of this
    // dialog.
    result_ = new TFrmEfeTabGraf(access_, parentWidget());
    const QString zoneText = QStringLiteral(" UT") + QString::fromStdString(FormatZoneOffset(zone_));
    result_->Heading()->setText(single_ ? ObjectName(engine_, objects_[0]) + QStringLiteral(": ") + Phrase(1610) + zoneText
                                        : Phrase(1610) + zoneText);
    result_->show();
    raise();
    Lock(true);
    const ChartTables& tables = engine_;
    // The worker gets copies of the object list and mode, plus a reference to the engine tables;
    // rows_ is the only member it writes.
    const std::vector<int> objects = objects_;
    const bool single = single_;
    // The second lambda, Finish, runs once the worker ends, whether cancelled or not.
    frame_.runner->Start(
        [this, &tables, objects, single, jd0, days](SearchControl& c) {
            // c.total and c.done feed the frame's progress. A cancel breaks between days, leaving
            // rows_ with only the days done so far.
            rows_.clear();
            c.total = days;
            int previousSign = 0;
            double previousElongation = 0.0;
            for (int k = 0; k < days; ++k) {
                if (c.cancel) break;
                Row row;
                row.jd = jd0 + k;
                if (single) {
                    const int o = objects.front();
                    row.pl = EphemerisBody(tables, o, row.jd);
                    // The sign number 1..12 comes from the longitude; for example, 45 degrees
                    // gives floor(1.5) = 1, so sign 2.
                    const int sign = static_cast<int>(std::floor(Normalize360(row.pl.delka) / 30.0)) % 12 + 1;
                    // A sign change since the previous day means an ingress between the two noons;
                    // its moment is searched from this row and stored here. Row 0 has no previous
                    // sign to compare with.
                    if (k > 0 && sign != previousSign) {
                        row.ingress = FindSignIngress(tables, o, row.jd);
                        row.ingressSign = sign;
                    }
                    previousSign = sign;
                    if (o == obj::Moon) {
                        if (k > 0) {
                            // PassedQuarter compares yesterday's and today's elongation. It
                            // returns the quarter crossed, as a value Finish divides by 90 to pick
                            // one of four names, or a negative value. FindMoonPhaseCrossingWide
                            // then seeks the exact moment, which stays negative when not found.
                            row.quarter = PassedQuarter(previousElongation, row.pl.FazeStupne);
                            if (row.quarter >= 0) row.phase = FindMoonPhaseCrossingWide(row.quarter, row.jd);
                        }
                        previousElongation = row.pl.FazeStupne;
                    }
                } else {
                    // Table mode keeps only longitudes, one per chosen object in objects_ order.
                    for (int o : objects) row.lon.push_back(EphemerisBody(tables, o, row.jd).delka);
                }
                rows_.push_back(row);
                c.done = k + 1;
            }
        },
        [this] { Finish(); });
    return true;
}

void TFrmEfemeridy::Finish() {
    // Unlocks first, so the dialog is usable again even when the result window was closed during
    // the run; in that case it returns without accepting.
    Lock(false);
    if (!result_) return;
    TableModel* m = result_->Model();
    const int o = objects_.front();
    // Captions of the value columns.
    QStringList captions;
    // Each caption list must match the add() calls below one for one, in count and order, because
    // C is taken from it and the companions line up by it.
    if (!single_) {
        for (int obj : objects_) captions << ObjectName(engine_, obj);
    } else if (o == obj::Sun) {
        captions << Phrase(194) << Phrase(197) << SpeedCaption() << Phrase(1578) << Phrase(132);
    } else if (o == obj::Moon) {
        captions << Phrase(194) << Phrase(196) << Phrase(197) << SpeedCaption() << Phrase(1578) << Phrase(186)
                 << Phrase(185) << Phrase(132);
    } else if (o <= obj::Pluto) {
        captions << Phrase(194) << Phrase(196) << Phrase(197) << SpeedCaption() << Phrase(195) << Phrase(1577)
                 << Phrase(1578) << Phrase(132);
    } else {
        captions << Phrase(194) << Phrase(196) << Phrase(197) << Phrase(195) << Phrase(1577) << Phrase(1578) << Phrase(132);
    }
    // Model layout: column 0 is the date, 1..C the values, C+1..2C the hidden companions; for
    // example, the Sun gives C = 5 and 11 columns.
    const int C = captions.size();
    QStringList all{Phrase(177)};
    all << captions;
    for (int c = 0; c < C; ++c) all << QString();
    m->Reset(all);
    for (int c = C + 1; c <= 2 * C; ++c) m->SetHidden(c, true);

    // The local moment of an event, in the zone in force at it.
    auto local = [&](double jd) { return LocalCivilOf(access_, state_, jd, zone_); };
    auto hhmm = [](double civil) { return QString::fromStdString(FormatCivil(civil, "HH:mm")); };
    for (size_t k = 0; k < rows_.size(); ++k) {
        const Row& r = rows_[k];
        // Column 0: the local date of the row's moment (noon local time).
        QStringList cells{QString::fromStdString(FormatCivil(firstCivil_ + static_cast<double>(k), "dd.MM.yyyy"))};
        QStringList companions;
        if (!single_) {
            for (double v : r.lon) {
                cells << Longitude(v);
                // Companions hold the raw value, so the graph and the click handler work on
                // numbers rather than formatted text.
                companions << Plain(v);
            }
        } else {
            const PL& p = r.pl;
            const double speed = SpeedDegreesPerDay(o, p);
            auto add = [&](const QString& text, const QString& companion) {
                cells << text;
                companions << companion;
            };
            add(Longitude(p.delka), Plain(p.delka));
            if (o != obj::Sun) add(Value(p.sirka), Plain(p.sirka));
            add(Value(p.deklinace), Plain(p.deklinace));
            if (o <= obj::Pluto) add(SignificantText(speed, 4, 3), Plain(speed));
            // The direction arrow is added only from Mercury on; its empty companion keeps the
            // column out of the graph.
            if (o >= obj::Mercury) add(p.retr ? QString(QChar(0x2190)) : QString(QChar(0x2192)), QString());
            if (o >= obj::Mercury) add(SignificantText(p.Vzdalenost_helio, 6, 4), Plain(p.Vzdalenost_helio));
            // The Moon's geocentric distance is rounded to a whole number before formatting.
            if (o == obj::Moon)
                add(SignificantText(std::round(p.Vzdalenost_Geo), 9, 0), Plain(p.Vzdalenost_Geo));
            else
                add(SignificantText(p.Vzdalenost_Geo, 6, 4), Plain(p.Vzdalenost_Geo));
            if (o == obj::Moon) {
                add(SignificantText(p.Stari, 4, 3), Plain(p.Stari));
                // The phase name is chosen by elongation, one phrase up to 180 degrees and the
                // other above it; a quarter placed later can overwrite this cell.
                add(Phrase(p.FazeStupne <= 180.0 ? 87 : 88), QString());
            }
            // The ingress cell starts empty; place fills it when this row found an ingress.
            add(QString(), QString());  // the ingress column
        }
        // Cells and companions are joined, so the row has 1 + 2C entries matching the header set
        // by Reset.
        const int row = m->AddRow(cells + companions);
        if (!single_) continue;
        // Events go to the row of their local date: this one or the one before.
        auto place = [&](int column, const QString& text, double jd) {
            const double civil = local(jd);
            // Example: rows 5 and 6 at noon on 20 and 21 March, with an ingress at 22:00 local on
            // the 20th, give target 5, so the text goes one row up. Any target other than row - 1
            // falls back to this row.
            const int target = static_cast<int>(std::floor(civil) - std::floor(firstCivil_));
            const int at = target == row - 1 ? row - 1 : row;
            m->SetText(at, column, text);
            m->SetText(at, column + C, QLatin1Char('@') + TFrmTabulka::HiddenText(jd));
            // When a Moon quarter moves up a row, this row's phase cell is set back to its
            // elongation name.
            if (at != row && column != C && o == obj::Moon) m->SetText(row, column, Phrase(rows_[k].pl.FazeStupne <= 180.0 ? 87 : 88));
        };
        if (r.ingress >= 0.0) {
            QString text = hhmm(local(r.ingress));
            // Only ingresses into signs 1, 4, 7 and 10 get a season note; for example, sign 4
            // gives (4 - 1) / 3 = 1, the second season phrase.
            if (o == obj::Sun && (r.ingressSign - 1) % 3 == 0) {
                const int season[] = {82, 79, 80, 81};
                text += QStringLiteral(" (") + Phrase(season[(r.ingressSign - 1) / 3]) + QLatin1Char(')');
            }
            // 881 + sign names the sign, the same offset TFrmAll uses for p.znameni.
            place(C, Phrase(881 + r.ingressSign) + QStringLiteral(", ") + text, r.ingress);
        }
        if (o == obj::Moon && r.quarter >= 0) {
            const int phrase[] = {90, 91, 89, 92};
            // quarter / 90 picks one of the four quarter names.
            QString text = Phrase(phrase[r.quarter / 90]);
            if (r.phase >= 0.0) {
                text += QStringLiteral(" (") + hhmm(local(r.phase)) + QLatin1Char(')');
                place(C - 1, text, r.phase);
            } else {
                // Without an exact moment, the quarter name stays in this row with no '@'
                // companion, so clicking it moves nothing.
                m->SetText(row, C - 1, text);
            }
        }
    }
    result_->SetLayout(C, firstCivil_);
    // An interrupted run shows its partial grid but draws no graph; a complete run draws the first
    // value column.
    if (!frame_.runner->Interrupted()) result_->ShowColumn(1);
    // Every finished run whose result window still exists closes the request dialog.
    accept();
}

}  // namespace orvelan
