/*
 * Shows the positions of one chart slot. TFrmPolohy splits them into six tabs, each with its own
 * TableModel and grid, while TFrmAll lists every object in one wide table. Initialize snapshots
 * the slot's input into copy_ and fills all tabs, but Fill always reads the live chart from
 * engine_, so a tab change or radio click shows current data. The radio choice is kept in the
 * ShowObjekt setting and, through Listed and the placed callback, can limit rows to shown objects.
 * OpenFullTable warns when the live input differs from the snapshot, then opens the full table for
 * the same slot.
 */
#include "gui/tables/TFrmPolohy.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

#include "engine/EngineState.h"
#include "engine/Ephemeris.h"
#include "engine/Format.h"
#include "engine/ObjectCatalogue.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/tables/ExportBar.h"
#include "gui/tables/TableModel.h"
#include "gui/tables/TableTexts.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {

// A read-only grid without row numbers, used by both windows.
QTableView* MakeGrid(TableModel* model, QWidget* parent) {
    auto* g = new QTableView(parent);
    g->setModel(model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->setAlternatingRowColors(true);
    return g;
}

QString Longitude(double v) {
    return QString::fromStdString(FormatLongitude(v, UiContext::Settings(), UiContext::Phrases()));
}
QString Value(double v) { return QString::fromStdString(FormatValue(v, UiContext::Settings())); }
QString Angle(double v) { return QString::fromStdString(FormatAngle(v)); }
// House numbers of zero or less show as a dash.
QString Roman(int k) { return k > 0 ? QString::fromStdString(RomanNumeral(k)) : QStringLiteral("-"); }

}  // namespace

// The speed column caption, with its unit phrase in brackets; the ephemeris window uses the same
// caption.
QString SpeedCaption() { return Phrase(198) + QStringLiteral(" (") + Phrase(3300) + QLatin1Char(')'); }

// The planet tab turns a "NAN" result into a question mark, and TFrmAll turns it into a dash.
QString SpeedText(int object, const PL& pl) { return SignificantText(SpeedDegreesPerDay(object, pl), 4, 3); }

TFrmPolohy::TFrmPolohy(EngineState& engine, WorkspaceAccess access, QWidget* parent)
    : DialogBase("FrmPolohy", parent), engine_(engine), access_(std::move(access)) {
    setModal(false);
    SetHelpPage(20);
    SetGeometryKey(QStringLiteral("FrmPolohy"), QRect(QPoint(), QSize(980, 600)));
    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignCenter);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    radioShown_ = new QRadioButton(this);
    radioShown_->setObjectName(QStringLiteral("RadioZobrazene"));
    radioAll_ = new QRadioButton(this);
    radioAll_->setObjectName(QStringLiteral("RadioVse"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    // The loop indexes this array by tab, so the six names follow the Tab order used for models_
    // and grids_.
    const char* names[] = {"GridPlanety", "GridPlanetky", "GridDomy", "GridStalice", "GridBody", "GridOstatni"};
    for (int t = 0; t < kTabs; ++t) {
        models_[t] = new TableModel(this);
        grids_[t] = MakeGrid(models_[t], tabs_);
        grids_[t]->setObjectName(QString::fromLatin1(names[t]));
        tabs_->addTab(grids_[t], QString());
    }
    // Export follows the tab in view; with no current tab (-1), it falls back to tab 0.
    export_ = new ExportBar(this, [this] { return models_[static_cast<size_t>(std::max(0, tabs_->currentIndex()))]; },
                            [this] { return heading_->text(); }, 1597);
    buttonAll_ = MakeButton("ButtonAll", this);
    close_ = MakeButton("ButtonZavrit", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(buttonAll_, &QPushButton::clicked, this, &TFrmPolohy::OpenFullTable);
    // Switching tabs refills that tab from the live chart.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int t) {
        if (t >= 0) Fill(static_cast<Tab>(t));
    });
    // The choice is written to ShowObjekt when writable settings exist, so Initialize restores it
    // next time; then the current tab is refilled.
    auto radio = [this](bool all) {
        if (SettingsStore* s = UiContext::WritableSettings()) s->SetString("ShowObjekt", all ? "1" : "0");
        Fill(static_cast<Tab>(std::max(0, tabs_->currentIndex())));
    };
    connect(radioShown_, &QRadioButton::clicked, this, [radio] { radio(false); });
    connect(radioAll_, &QRadioButton::clicked, this, [radio] { radio(true); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    auto* top = new QHBoxLayout;
    top->addWidget(radioShown_);
    top->addWidget(radioAll_);
    top->addStretch(1);
    top->addWidget(buttonAll_);
    layout->addLayout(top);
    layout->addWidget(tabs_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(export_, 1);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    layout->addLayout(bottom);
}

void TFrmPolohy::ShowFor(int slot) {
    slot_ = slot;
    // An open window is refilled in place for the new slot and brought forward.
    if (isVisible()) {
        Initialize();
        raise();
    } else {
        show();
    }
}

void TFrmPolohy::SetCaptions() {
    setWindowTitle(Phrase(1125));
    radioShown_->setText(Phrase(1589));
    radioAll_->setText(Phrase(306));
    const int tabPhrases[] = {156, 409, 161, 416, 415, 157};
    for (int t = 0; t < kTabs; ++t) tabs_->setTabText(t, Phrase(tabPhrases[t]));
    buttonAll_->setText(Phrase(1590));
    close_->setText(Phrase(1029));
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    export_->SetCaptions();
}

void TFrmPolohy::Initialize() {
    // copy_ is the input as it was when the tables were filled; OpenFullTable compares against it.
    copy_ = engine_.input[static_cast<size_t>(slot_)];
    heading_->setText(ChartHeading(engine_, slot_, true));
    const bool all = UiContext::Settings().GetString("ShowObjekt", "0") == "1";
    radioAll_->setChecked(all);
    radioShown_->setChecked(!all);
    const bool unknown = copy_.CasNeznamy;
    // Without a known time, houses and lots are hidden, and Fill leaves their tables with headers
    // only.
    tabs_->setTabVisible(Houses, !unknown);
    tabs_->setTabVisible(Lots, !unknown);
    tabs_->setCurrentIndex(Planets);
    // All tabs are filled at once, so every tab and its export are current before the user
    // switches to it.
    for (int t = 0; t < kTabs; ++t) Fill(static_cast<Tab>(t));
}

bool TFrmPolohy::Listed(int object) const {
    // "All" lists every object; otherwise the placed callback decides, and without a callback
    // every object is listed.
    if (radioAll_->isChecked()) return true;
    return access_.placed ? access_.placed(slot_, object) : true;
}

void TFrmPolohy::Fill(Tab t) {
    const PositionSet& pl = engine_.chart[static_cast<size_t>(slot_)].pl;
    const bool unknown = engine_.input[static_cast<size_t>(slot_)].CasNeznamy;
    TableModel* m = models_[t];
    auto house = [](int h) { return h > 0 ? QString::number(h) : QStringLiteral("?"); };
    auto ruler = [&](int o) { return o > 0 ? ObjectName(engine_, o) : QString(); };
    const QString arrowBack = QString(QChar(0x2190)), arrowOn = QString(QChar(0x2192));
    switch (t) {
    case Planets:
        m->Reset({QString(), Phrase(194), Phrase(195), Phrase(196), Phrase(197), SpeedCaption(), Phrase(199),
                  Phrase(357), Phrase(1262), Phrase(1673)});
        // Planet rows run from the Sun to Pluto in object order, skipping unlisted objects.
        for (int o = obj::Sun; o <= obj::Pluto; ++o) {
            if (!Listed(o)) continue;
            const PL& p = pl[static_cast<size_t>(o)];
            QString speed = SpeedText(o, p);
            // A "NAN" speed text shows as a question mark.
            if (speed == QLatin1String("NAN")) speed = QStringLiteral("?");
            const int row = m->AddRow({ObjectName(engine_, o), Longitude(p.delka), p.retr ? arrowBack : arrowOn,
                                       Value(p.sirka), Value(p.deklinace), speed, house(p.Dum), ruler(p.Vladce),
                                       QString::fromStdString(p.Sila), QString::number(p.Body)});
            // Column 5 also receives the raw speed number next to its text.
            m->SetNumber(row, 5, SpeedDegreesPerDay(o, p));
        }
        break;
    case MinorBodies:
        m->Reset({QString(), Phrase(194), Phrase(195), Phrase(196), Phrase(197), Phrase(199), Phrase(357)});
        for (int o = obj::FirstMinorBody; o <= obj::LastMinorBody; ++o) {
            if (!Listed(o)) continue;
            const PL& p = pl[static_cast<size_t>(o)];
            // The direction arrow is left blank for a body with no longitude set.
            m->AddRow({ObjectName(engine_, o), Longitude(p.delka), IsSet(p.delka) ? (p.retr ? arrowBack : arrowOn) : QString(),
                       Value(p.sirka), Value(p.deklinace), house(p.Dum), ruler(p.Vladce)});
        }
        break;
    case Houses:
        m->Reset({QString(), Phrase(194), Phrase(357), Phrase(1263)});
        if (unknown) break;
        for (int k = 1; k <= 12; ++k) {
            // Cusps are consecutive objects from FirstCusp, so house k is object FirstCusp + k -
            // 1.
            const int o = obj::FirstCusp + k - 1;
            if (!Listed(o)) continue;
            const PL& p = pl[static_cast<size_t>(o)];
            m->AddRow({QString::fromStdString(RomanNumeral(k)), Longitude(p.delka), ruler(p.Vladce), house(p.VladcevDome)});
        }
        break;
    case Stars:
    case Lots:
    case Others: {
        m->Reset({QString(), Phrase(194), Phrase(199), Phrase(357)});
        // Stars, lots and others share one column set; lots stay empty when the time is unknown.
        if (t == Lots && unknown) break;
        int first = obj::FirstStar, last = obj::LastStar;
        if (t == Lots) first = obj::FirstLot, last = obj::LastLot;
        // With an unknown time, the others range stops at WhiteMoon instead of Antivertex.
        if (t == Others) first = obj::Node, last = unknown ? obj::WhiteMoon : obj::Antivertex;
        for (int o = first; o <= last; ++o) {
            if (!Listed(o)) continue;
            const PL& p = pl[static_cast<size_t>(o)];
            m->AddRow({ObjectName(engine_, o), Longitude(p.delka), house(p.Dum), ruler(p.Vladce)});
        }
        break;
    }
    default: break;
    }
    if (m->rowCount() == 0) m->AddRow({});  // an empty grid keeps one empty row
    grids_[t]->resizeColumnsToContents();
    // Lots get a wider name column (at least 300) than the other tabs (at least 150).
    grids_[t]->setColumnWidth(0, std::max(t == Lots ? 300 : 150, grids_[t]->columnWidth(0)));
}

void TFrmPolohy::OpenFullTable() {
    const Clovek& now = engine_.input[static_cast<size_t>(slot_)];
    // Compares the live input with the snapshot on these fields only. A difference just warns; the
    // full table still opens with current data.
    if (now.JD != copy_.JD || now.MistoSirka != copy_.MistoSirka || now.MistoDelka != copy_.MistoDelka ||
        now.Dum != copy_.Dum || now.CasNeznamy != copy_.CasNeznamy)
        Tell(Phrase(1591));
    // The full-table window is created once, as a child of this dialog, and reused.
    if (!full_) full_ = new TFrmAll(engine_, this);
    // A visible full table is closed first, so ShowFor shows and raises it again.
    if (full_->isVisible()) full_->close();
    full_->ShowFor(slot_);
}

// ---------------------------------------------------------------------------------------------

TFrmAll::TFrmAll(EngineState& engine, QWidget* parent) : DialogBase("FrmAll", parent), engine_(engine) {
    setModal(false);
    SetHelpPage(20);
    SetGeometryKey(QStringLiteral("FrmAll"), QRect(QPoint(), QSize(1200, 700)));
    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignCenter);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    model_ = new TableModel(this);
    grid_ = MakeGrid(model_, this);
    grid_->setObjectName(QStringLiteral("Grid"));
    export_ = new ExportBar(this, [this] { return model_; }, [this] { return heading_->text(); }, 0);
    close_ = MakeButton("ButtonZavrit", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(grid_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(export_, 1);
    bottom->addWidget(close_);
    layout->addLayout(bottom);
}

void TFrmAll::ShowFor(int slot) {
    slot_ = slot;
    // The window is shown first, then filled and raised.
    show();
    Fill();
    raise();
}

void TFrmAll::SetCaptions() {
    setWindowTitle(Phrase(1590));
    close_->setText(Phrase(1029));
    export_->SetCaptions();
    // A language change refills a visible table, so headers and sign names follow it.
    if (isVisible()) Fill();
}

void TFrmAll::Fill() {
    heading_->setText(ChartHeading(engine_, slot_, true));
    model_->Reset({QString(), Phrase(194), Phrase(196), Phrase(197), Phrase(195), SpeedCaption(), Phrase(199),
                   Phrase(313), Phrase(132), Phrase(357), Phrase(1263), Phrase(1262), Phrase(415), Phrase(1578),
                   Phrase(1577)});
    const PositionSet& pl = engine_.chart[static_cast<size_t>(slot_)].pl;
    // Both "NAN" and empty texts become a dash.
    auto dash = [](const QString& s) { return s == QLatin1String("NAN") || s.isEmpty() ? QStringLiteral("-") : s; };
    for (int o = 1; o <= obj::Count; ++o) {
        const PL& p = pl[static_cast<size_t>(o)];
        // Direction applies only up to the last minor body; strength and points apply only up to
        // Pluto.
        const bool moving = o <= obj::LastMinorBody;
        const bool planet = o <= obj::Pluto;
        // An unset longitude shows a dash.
        const QString longitude = IsSet(p.delka) ? Longitude(p.delka) : QStringLiteral("-");
        const int row = model_->AddRow({ObjectName(engine_, o), longitude, dash(IsSet(p.sirka) ? Angle(p.sirka) : QString()),
                                        dash(IsSet(p.deklinace) ? Angle(p.deklinace) : QString()),
                                        moving && IsSet(p.delka) ? (p.retr ? QStringLiteral("R") : QStringLiteral("D")) : QStringLiteral("-"),
                                        dash(SpeedText(o, p)), Roman(p.Dum), Roman(p.DumNat),
                                        p.znameni > 0 ? Phrase(881 + p.znameni) : QStringLiteral("-"),
                                        p.Vladce > 0 ? ObjectName(engine_, p.Vladce) : QStringLiteral("-"),
                                        Roman(p.VladcevDome), planet ? dash(QString::fromStdString(p.Sila)) : QStringLiteral("-"),
                                        planet ? QString::number(p.Body) : QStringLiteral("-"),
                                        dash(SignificantText(p.Vzdalenost_Geo, 6, 3)),
                                        dash(SignificantText(p.Vzdalenost_helio, 6, 3))});
        // Raw numbers are attached to the speed (5), geocentric distance (13) and heliocentric
        // distance (14) columns; the distances only when set.
        model_->SetNumber(row, 5, SpeedDegreesPerDay(o, p));
        if (IsSet(p.Vzdalenost_Geo)) model_->SetNumber(row, 13, p.Vzdalenost_Geo);
        if (IsSet(p.Vzdalenost_helio)) model_->SetNumber(row, 14, p.Vzdalenost_helio);
    }
    grid_->resizeColumnsToContents();
    grid_->setColumnWidth(0, 150);
    // The selection starts on the first row's longitude cell.
    grid_->setCurrentIndex(model_->index(0, 1));
}

}  // namespace orvelan
