/*
 * Window for searching the periods during which chosen transiting bodies aspect chosen natal
 * objects. Initialize builds the transit list once and rebuilds the natal list when the set of
 * objects on the natal wheel changes. Start validates the period and ticks, builds request_ from
 * the engine state, opens the results table, and hands the search to the frame's runner. Finish
 * runs on the window's thread after the worker ends, unlocking the inputs and filling the table
 * from rows_.
 */
#include "gui/tables/TFrmAspektyObdobi.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "engine/AspectKinds.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/tables/SearchDates.h"
#include "gui/tables/SearchFrame.h"
#include "gui/tables/SearchRunner.h"
#include "gui/tables/TFrmTabulka.h"
#include "gui/tables/TableModel.h"

namespace orvelan {

namespace {
// Row count of the transit list; each row index is turned into its object by TransitObject.
constexpr int kTransitItems = 39;
constexpr int kAspectMaskOfTransit = 6 + slot::Tranz;  // the aspect masks follow the six display masks

// The list wraps into columns top to bottom, so a long object list fits a 420 by 200 minimum area.
QListWidget* CheckList(const char* name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setViewMode(QListView::ListMode);
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
    l->setMinimumSize(420, 200);
    return l;
}
void SetAll(QListWidget* l, bool on) {
    for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}
QString Name(const EngineState& e, int object) { return ObjectNames::Name(e, UiContext::Phrases(), object); }
QString KindName(int kind) { return QString::fromStdString(AspectName(UiContext::Phrases(), kind)); }
}  // namespace

TFrmAspektyObdobi::TFrmAspektyObdobi(EngineState& engine, WorkspaceAccess access, QWidget* parent)
    : DialogBase("FrmAspektyObdobi", parent), engine_(engine), access_(std::move(access)) {
    SetHelpPage(38);
    SetGeometryKey(QStringLiteral("FrmAspektyObdobi"), QRect(QPoint(), QSize(900, 560)));
    heading_ = new QLabel(this);
    labelTranzit_ = new QLabel(this);
    labelNatal_ = new QLabel(this);
    listTranzit_ = CheckList("CheckListTranzit", this);
    listNatal_ = CheckList("CheckListNatal", this);
    allTranzit_ = MakeButton("ButtonVseTranzit", this);
    noneTranzit_ = MakeButton("ButtonNicTranzit", this);
    allNatal_ = MakeButton("ButtonVseNatal", this);
    noneNatal_ = MakeButton("ButtonNicNatal", this);
    frame_ = SearchFrame(this, [this] { Start(); });

    connect(allTranzit_, &QPushButton::clicked, this, [this] { SetAll(listTranzit_, true); });
    connect(noneTranzit_, &QPushButton::clicked, this, [this] { SetAll(listTranzit_, false); });
    connect(allNatal_, &QPushButton::clicked, this, [this] { SetAll(listNatal_, true); });
    connect(noneNatal_, &QPushButton::clicked, this, [this] { SetAll(listNatal_, false); });

    auto* layout = new QVBoxLayout(this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);
    layout->addLayout(frame_.DateRow(true));
    auto* lists = new QGridLayout;
    lists->addWidget(labelTranzit_, 0, 0);
    lists->addWidget(labelNatal_, 0, 1);
    lists->addWidget(listTranzit_, 1, 0);
    lists->addWidget(listNatal_, 1, 1);
    auto* b1 = new QHBoxLayout;
    b1->addWidget(allTranzit_);
    b1->addWidget(noneTranzit_);
    b1->addStretch(1);
    auto* b2 = new QHBoxLayout;
    b2->addWidget(allNatal_);
    b2->addWidget(noneNatal_);
    b2->addStretch(1);
    lists->addLayout(b1, 2, 0);
    lists->addLayout(b2, 2, 1);
    layout->addLayout(lists, 1);
    frame_.AddBottom(layout, MakeHelpButton());
}

TFrmAspektyObdobi::~TFrmAspektyObdobi() { frame_.runner->Wait(); }

bool TFrmAspektyObdobi::Searching() const { return frame_.runner->Running(); }

bool TFrmAspektyObdobi::CanOpen() const {
    // The window is worth opening only when the transit aspect mask holds at least one '1';
    // otherwise the notice is shown and false returned.
    if (engine_.masks[kAspectMaskOfTransit].find('1') != std::string::npos) return true;
    Tell(Phrase(67));
    return false;
}

void TFrmAspektyObdobi::SetCaptions() {
    setWindowTitle(Phrase(577));
    heading_->setText(Phrase(578));
    frame_.SetCaptions();
    labelTranzit_->setText(Phrase(579));
    labelNatal_->setText(Phrase(580));
    for (QPushButton* b : {allTranzit_, allNatal_}) b->setText(Phrase(1220));
    for (QPushButton* b : {noneTranzit_, noneNatal_}) b->setText(Phrase(1221));
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    // Names in the current language, ticks kept.
    for (int i = 0; i < listTranzit_->count(); ++i) listTranzit_->item(i)->setText(Name(engine_, TransitObject(i)));
    // Natal rows match natalObjects_ by index, as Initialize builds the two together.
    for (int i = 0; i < listNatal_->count(); ++i)
        listNatal_->item(i)->setText(Name(engine_, natalObjects_[static_cast<size_t>(i)]));
}

void TFrmAspektyObdobi::Initialize() {
    frame_.LoadDates();
    // Built once: later showings keep the user's ticks. Objects up to Pluto start ticked, the rest
    // unticked.
    if (listTranzit_->count() == 0) {
        for (int i = 0; i < kTransitItems; ++i) {
            auto* item = new QListWidgetItem(Name(engine_, TransitObject(i)), listTranzit_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(TransitObject(i) <= obj::Pluto ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The natal list follows the natal wheel of this showing.
    std::vector<int> objects;
    // Objects 1..LastLot are kept when placed on the natal wheel, or all of them when no placed
    // function is given. The list is rebuilt only when this set differs from the last one, and a
    // rebuild ticks every row again.
    for (int o = 1; o <= obj::LastLot; ++o)
        if (!access_.placed || access_.placed(slot::Nat, o)) objects.push_back(o);
    if (objects != natalObjects_) {
        natalObjects_ = objects;
        listNatal_->clear();
        for (int o : natalObjects_) {
            auto* item = new QListWidgetItem(Name(engine_, o), listNatal_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    frame_.progress->hide();
}

void TFrmAspektyObdobi::done(int result) {
    // Returning without the base call keeps the window open until the search is interrupted; the
    // dates are stored only on a real close.
    if (frame_.runner->Running()) return;  // the search ends first (interrupt)
    frame_.StoreDates();
    DialogBase::done(result);
}

// Gives row indexes, not objects; callers map them through TransitObject or natalObjects_.
std::vector<int> TFrmAspektyObdobi::Ticked(const QListWidget* list) const {
    std::vector<int> items;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) items.push_back(i);
    return items;
}

void TFrmAspektyObdobi::Lock(bool searching) {
    frame_.Lock(searching, {listTranzit_, listNatal_, allTranzit_, noneTranzit_, allNatal_, noneNatal_});
}

// Each refusal shows its notice, moves the focus to the input at fault and returns false; true
// means the search has started.
bool TFrmAspektyObdobi::Start() {
    if (frame_.runner->Running()) return false;
    if (!frame_.DatesInOrder()) return false;
    const QDate from = frame_.dateOd->date(), to = frame_.dateDo->date();
    const std::vector<int> transitItems = Ticked(listTranzit_);
    if (transitItems.empty()) {
        Tell(Phrase(1225));
        listTranzit_->setFocus();
        return false;
    }
    const std::vector<int> natalItems = Ticked(listNatal_);
    if (natalItems.empty()) {
        Tell(Phrase(1225));
        listNatal_->setFocus();
        return false;
    }
    std::vector<int> bodies;
    for (int i : transitItems) bodies.push_back(TransitObject(i));
    // True when either date lies outside the years [first, last]. The focus goes to the from date
    // if that one is out, else to the to date. Example: 1790..1850 with Pluto ticked refuses with
    // the from date focused.
    auto refuse = [&](int first, int last, int phrase) {
        const bool fromOut = from.year() < first || from.year() > last;
        if (!fromOut && to.year() >= first && to.year() <= last) return false;
        Tell(Phrase(phrase));
        (fromOut ? frame_.dateOd : frame_.dateDo)->setFocus();
        return true;
    };
    // Pluto is limited to 1800..2100 and each minor body to the kMinorBody year range.
    for (int b : bodies)
        if (b == obj::Pluto && refuse(1800, 2100, 1224)) return false;
    for (int b : bodies)
        if (IsMinorBody(b) && refuse(kMinorBodyFirstYear, kMinorBodyLastYear, 1575)) return false;

    // Day 0: noon of the first day at the transit chart's place.
    const Clovek& transit = engine_.input[slot::Tranz];
    const Clovek& natal = engine_.input[slot::Nat];
    // The zone comes from zoneOffset for the transit place at that noon when available, else from
    // the transit chart's stored zone.
    const double noon = CivilOfDate(from) + 0.5;
    const double zone = access_.zoneOffset ? access_.zoneOffset(transit.stat, noon) : transit.Zona;
    request_ = PeriodRequest();
    request_.jd0 = JulianDayFromCivil(noon, zone);
    // Inclusive day count: 1 to 3 January gives 2 + 1 = 3 days.
    request_.days = static_cast<int>(std::lround(CivilOfDate(to) - CivilOfDate(from))) + 1;
    request_.bodies = bodies;
    for (int i : natalItems) request_.natalObjects.push_back(natalObjects_[static_cast<size_t>(i)]);
    // Longitudes of all objects 1..Count are passed, not only the ticked ones.
    for (int o = 1; o <= obj::Count; ++o) request_.natalLongitude[o] = engine_.chart[slot::Nat].pl[o].delka;
    const std::string& mask = engine_.masks[kAspectMaskOfTransit];
    // Kind k is on when mask character k-1 exists and is not '0', so a short mask leaves the
    // remaining kinds off. Example: mask "101" turns on kinds 1 and 3.
    for (int k = 1; k <= kAspectKindCount; ++k)
        request_.kinds[k] = k - 1 < static_cast<int>(mask.size()) && mask[static_cast<size_t>(k - 1)] != '0';
    request_.sidereal = engine_.settings->GetBool("Sider", false);

    // The results window: aspect, start, end, and the two moments as UT Julian days.
    const int person = access_.natalPersonId ? access_.natalPersonId() : natal.ID;
    results_ = new TFrmTabulka(TFrmTabulka::Period, person, access_, parentWidget());
    results_->Model()->Reset({Phrase(310), Phrase(295), Phrase(164), QString(), QString()});
    results_->Model()->SetHidden(3, true);
    results_->Model()->SetHidden(4, true);
    QString heading = QString::fromStdString(natal.Jmeno) + QStringLiteral(": ") + Phrase(1227) + QLatin1Char(' ') +
                      from.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                      to.toString(QStringLiteral("dd.MM.yyyy"));
    if (request_.sidereal) heading += QStringLiteral(" (") + Phrase(533).toLower() + QLatin1Char(')');
    results_->SetHeading(heading);

    // The inputs are locked before the worker starts, so they cannot change during the search;
    // Finish unlocks them.
    Lock(true);
    // The worker reads the engine's chart tables and request_ and writes rows_, which Finish reads
    // only after the thread has finished.
    const ChartTables& tables = engine_;
    frame_.runner->Start([this, &tables](SearchControl& c) { rows_ = SearchAspectPeriods(tables, request_, &c); },
                   [this] { Finish(); });
    return true;
}

void TFrmAspektyObdobi::Finish() {
    Lock(false);
    if (!results_) return;
    TableModel* m = results_->Model();
    auto moment = [](double jd) { return QString::fromStdString(FormatDateTime(CivilFromJulianDay(jd))); };
    for (const PeriodRow& r : rows_) {
        const QString what = Name(engine_, r.body) + QLatin1Char(' ') + KindName(r.kind) + QLatin1Char(' ') +
                             Name(engine_, r.natal);
        QString start, end, startJd, endJd;
        // Start column: a phrase when the aspect already holds at the beginning, else the moment
        // plus its hidden Julian day when finite, else blank.
        if (r.already) {
            start = Phrase(291);
        } else if (std::isfinite(r.start)) {
            start = moment(r.start);
            startJd = TFrmTabulka::HiddenText(r.start);
        }
        // The end column follows the same pattern: a phrase when the aspect still holds, and blank
        // for an end of exactly 0 or a non-finite one.
        if (r.still) {
            end = Phrase(293);
        } else if (r.end != 0.0 && std::isfinite(r.end)) {
            end = moment(r.end);
            endJd = TFrmTabulka::HiddenText(r.end);
        }
        m->AddRow({what, start, end, startJd, endJd});
    }
    // The window is accepted only when ShowFound returns true; ShowFound is given whether anything
    // was found.
    if (results_->ShowFound(!rows_.empty(), 1228)) accept();
}

}  // namespace orvelan
