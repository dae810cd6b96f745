/*
 * A dialog that searches a date range for moments related to the natal chart. It finds a transit
 * body reaching a revolution or an aspect to a natal point, stays of a body in a natal house or a
 * sign, and returns of the Moon to the natal phase. Start checks the choices and dates, makes a
 * TFrmTabulka with its captions and heading, locks the dialog and runs one search on the
 * SearchFrame's runner, whose completion calls Finish. Finish unlocks, converts each Julian day to
 * local time at the natal place and fills the visible texts and hidden day columns. results_,
 * kind_, fertility_, zoneGuess_ and the result vectors carry the state from Start to Finish.
 */
#include "gui/tables/TfrmKonstelace.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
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

// `kind` is used as an aspect kind number: Start turns it into an angle with
// AspectKind(kind).Uhel.
struct RevolutionItem {
    int body, kind;
};
// Items 0..5; item 6 is the natal phase.
constexpr RevolutionItem kRevolutions[] = {{obj::Sun, 1}, {obj::Sun, 5}, {obj::Sun, 3},
                                           {obj::Moon, 1}, {obj::Moon, 5}, {obj::Moon, 3}};

QListWidget* List(const char* name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}
QString Name(const EngineState& e, int object) { return ObjectNames::Name(e, UiContext::Phrases(), object); }
QString KindName(int kind) { return QString::fromStdString(AspectName(UiContext::Phrases(), kind)); }
// Refilling keeps the selection where possible: no selection becomes row 0, and row 8 in a list of
// 7 becomes row 6.
void Fill(QListWidget* l, const QStringList& texts) {
    const int row = std::max(0, l->currentRow());
    l->clear();
    l->addItems(texts);
    if (l->count() > 0) l->setCurrentRow(std::min(row, l->count() - 1));
}

}  // namespace

TfrmKonstelace::TfrmKonstelace(EngineState& engine, WorkspaceAccess access, QWidget* parent)
    : DialogBase("frmKonstelace", parent), engine_(engine), access_(std::move(access)) {
    SetHelpPage(27);
    SetGeometryKey(QStringLiteral("frmKonstelace"), QRect(QPoint(), QSize(900, 520)));
    const char* radioNames[] = {"RadioRevoluce", "RadioAspekt", "RadioDum", "RadioZnameni"};
    for (int m = 0; m < 4; ++m) {
        radios_[m] = new QRadioButton(this);
        radios_[m]->setObjectName(QString::fromLatin1(radioNames[m]));
    }
    // Revolution is the starting mode and also the fallback of CurrentMode.
    radios_[Revolution]->setChecked(true);
    labelTranzit_ = new QLabel(this);
    labelNatal_ = new QLabel(this);
    listRevoluce_ = List("ListRevoluce", this);
    listTranzit_ = List("ListTranzit", this);
    listAspekt_ = List("ListAspekt", this);
    listNatal_ = List("ListNatal", this);
    listDum_ = List("ListDum", this);
    listZnameni_ = List("ListZnameni", this);
    checkPlodne_ = new QCheckBox(this);
    checkPlodne_->setObjectName(QStringLiteral("CheckPlodne"));
    // The frame supplies the date row, progress bar, interrupt button and runner, and its start
    // action calls Start.
    frame_ = SearchFrame(this, [this] { Start(); });

    // Choosing in a mode's list chooses the mode.
    auto chooses = [this](QListWidget* l, Mode m) {
        connect(l, &QListWidget::itemClicked, this, [this, m] { radios_[m]->setChecked(true); });
    };
    chooses(listRevoluce_, Revolution);
    chooses(listAspekt_, Aspect);
    // The transit list does not choose a mode because Aspect, House and Sign all take their body
    // from it.
    chooses(listNatal_, Aspect);
    chooses(listDum_, House);
    chooses(listZnameni_, Sign);
    // The fertility column exists only in the phase search, so checking the box selects the phase
    // row (6). Unchecking changes nothing.
    connect(checkPlodne_, &QCheckBox::clicked, this, [this](bool on) {
        if (!on) return;
        radios_[Revolution]->setChecked(true);
        listRevoluce_->setCurrentRow(6);
    });

    auto* grid = new QGridLayout;
    grid->addWidget(radios_[Revolution], 0, 0);
    grid->addWidget(listRevoluce_, 1, 0);
    grid->addWidget(checkPlodne_, 2, 0);
    grid->addWidget(labelTranzit_, 0, 1);
    grid->addWidget(listTranzit_, 1, 1, 2, 1);
    grid->addWidget(radios_[Aspect], 0, 2);
    grid->addWidget(listAspekt_, 1, 2, 2, 1);
    grid->addWidget(labelNatal_, 0, 3);
    grid->addWidget(listNatal_, 1, 3, 2, 1);
    grid->addWidget(radios_[House], 0, 4);
    grid->addWidget(listDum_, 1, 4, 2, 1);
    grid->addWidget(radios_[Sign], 0, 5);
    grid->addWidget(listZnameni_, 1, 5, 2, 1);
    grid->setColumnStretch(0, 3);
    for (int c = 1; c < 6; ++c) grid->setColumnStretch(c, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(frame_.DateRow(true));
    frame_.AddBottom(layout, MakeHelpButton());
}

// Waits for a running search so its worker never writes into the result vectors of a destroyed
// dialog.
TfrmKonstelace::~TfrmKonstelace() { frame_.runner->Wait(); }

bool TfrmKonstelace::Searching() const { return frame_.runner->Running(); }

TfrmKonstelace::Mode TfrmKonstelace::CurrentMode() const {
    for (int m = 0; m < 4; ++m)
        if (radios_[m]->isChecked()) return static_cast<Mode>(m);
    return Revolution;
}

// Start relies on this row order: transit row r is object r+1, aspect row r is kind r+1, natal row
// r is natalObjects_[r], and house and sign row r is number r+1.
void TfrmKonstelace::FillLists() {
    QStringList revolutions;
    for (int p = 543; p <= 549; ++p) revolutions << Phrase(p);
    Fill(listRevoluce_, revolutions);
    QStringList transits;
    for (int o = 1; o <= obj::WhiteMoon; ++o) transits << Name(engine_, o);
    Fill(listTranzit_, transits);
    QStringList kinds;
    for (int k = 1; k <= kAspectKindCount; ++k) kinds << KindName(k);
    Fill(listAspekt_, kinds);
    QStringList natal;
    for (int o : natalObjects_) natal << Name(engine_, o);
    Fill(listNatal_, natal);
    QStringList houses, signs;
    for (int k = 1; k <= 12; ++k) {
        houses << QString::fromStdString(RomanNumeral(k));
        signs << Phrase(881 + k);
    }
    Fill(listDum_, houses);
    Fill(listZnameni_, signs);
}

void TfrmKonstelace::SetCaptions() {
    setWindowTitle(Phrase(1014));
    radios_[Revolution]->setText(Phrase(542));
    radios_[Aspect]->setText(Phrase(332) + QStringLiteral(":"));
    radios_[House]->setText(Phrase(334) + QStringLiteral(":"));
    radios_[Sign]->setText(Phrase(335) + QStringLiteral(":"));
    labelTranzit_->setText(Phrase(1241) + QStringLiteral(":"));
    labelNatal_->setText(Phrase(333) + QStringLiteral(":"));
    checkPlodne_->setText(Phrase(337));
    frame_.SetCaptions();
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    FillLists();
}

// Natal objects 1..LastLot are listed only when placed in the natal chart, or all of them when the
// callback is empty. Houses need a known birth time, and a checked House radio falls back to
// Revolution.
void TfrmKonstelace::Initialize() {
    frame_.LoadDates();
    natalObjects_.clear();
    for (int o = 1; o <= obj::LastLot; ++o)
        if (!access_.placed || access_.placed(slot::Nat, o)) natalObjects_.push_back(o);
    FillLists();
    const Clovek& natal = engine_.input[slot::Nat];
    checkPlodne_->setEnabled(natal.Sex == 0);
    if (natal.Sex != 0) checkPlodne_->setChecked(false);
    radios_[House]->setEnabled(!natal.CasNeznamy);
    listDum_->setEnabled(!natal.CasNeznamy);
    if (natal.CasNeznamy && radios_[House]->isChecked()) radios_[Revolution]->setChecked(true);
}

void TfrmKonstelace::done(int result) {
    // The dialog refuses to close while a search runs; otherwise it stores the dates first.
    if (frame_.runner->Running()) return;
    frame_.StoreDates();
    DialogBase::done(result);
}

void TfrmKonstelace::Lock(bool searching) {
    // Only direct children are disabled, since nested widgets follow their parent. The interrupt
    // button and progress bar stay usable.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != frame_.interrupt && w != frame_.progress && w->parentWidget() == this) w->setEnabled(!searching);
    if (!searching) {
        // The rules of the natal chart again: fertility for a woman, houses with a known time.
        const Clovek& natal = engine_.input[slot::Nat];
        checkPlodne_->setEnabled(natal.Sex == 0);
        radios_[House]->setEnabled(!natal.CasNeznamy);
        listDum_->setEnabled(!natal.CasNeznamy);
    }
    frame_.interrupt->setVisible(searching);
    frame_.progress->setVisible(searching);
}

bool TfrmKonstelace::Start() {
    // Returns false without searching when a search is already running or the dates are out of
    // order.
    if (frame_.runner->Running()) return false;
    if (!frame_.DatesInOrder()) return false;
    const QDate from = frame_.dateOd->date(), to = frame_.dateDo->date();
    const Mode mode = CurrentMode();
    // No selection counts as the first revolution row.
    const int revolution = std::max(0, listRevoluce_->currentRow());
    const bool phase = mode == Revolution && revolution == 6;
    // Phase searches use no body (0). Other modes take the transit row plus one, so no selection
    // gives 0.
    int body = mode == Revolution ? (phase ? 0 : kRevolutions[revolution].body) : listTranzit_->currentRow() + 1;
    // Minor bodies may only be searched within 1900..2100 and Pluto within 1800..2100, judged by
    // the years of both dates.
    const bool outside1900 = from.year() < 1900 || from.year() > 2100 || to.year() < 1900 || to.year() > 2100;
    const bool outside1800 = from.year() < 1800 || from.year() > 2100 || to.year() < 1800 || to.year() > 2100;
    if (IsMinorBody(body) && outside1900) {
        Tell(Phrase(1575));
        listTranzit_->setFocus();
        return false;
    }
    if (body == obj::Pluto && outside1800) {
        Tell(Phrase(1224));
        listTranzit_->setFocus();
        return false;
    }
    int natalObject = 0, kind = 0;
    if (mode == Aspect) {
        const int row = listNatal_->currentRow();
        // A missing or out-of-range natal row gives 0, which is refused below together with a
        // missing aspect kind.
        natalObject = row >= 0 && row < static_cast<int>(natalObjects_.size()) ? natalObjects_[static_cast<size_t>(row)] : 0;
        kind = listAspekt_->currentRow() + 1;
        if ((IsMinorBody(natalObject) && outside1900) || (natalObject == obj::Pluto && outside1800)) {
            Tell(Phrase(IsMinorBody(natalObject) ? 1575 : 1224));
            listNatal_->setFocus();
            return false;
        }
        if (natalObject == 0 || kind < 1) {
            Tell(Phrase(1225));
            listNatal_->setFocus();
            return false;
        }
    } else if (mode == Revolution && !phase) {
        // A revolution is the body's aspect to its own natal position, with the kind from the
        // revolution item.
        natalObject = body;
        kind = kRevolutions[revolution].kind;
    }

    // Day 0: local midnight of the first day at the natal place.
    const Clovek& natal = engine_.input[slot::Nat];
    const PositionSet& pl = engine_.chart[slot::Nat].pl;
    // The zone is taken at the natal place for the first day when the callback exists, otherwise
    // the natal chart's zone is used. jd0 is that local midnight. The day count is inclusive: 1 to
    // 31 January gives 30 + 1 = 31 days.
    const double start = CivilOfDate(from);
    zoneGuess_ = access_.zoneOffset ? access_.zoneOffset(natal.stat, start) : natal.Zona;
    DayRange range;
    range.jd0 = JulianDayFromCivil(start, zoneGuess_);
    range.days = static_cast<int>(std::lround(CivilOfDate(to) - start)) + 1;
    // The fertility column needs the phase search and a checked box that is also enabled, which
    // happens only when Sex is 0.
    fertility_ = phase && checkPlodne_->isChecked() && checkPlodne_->isEnabled();
    kind_ = phase ? TFrmTabulka::Phase : mode == House ? TFrmTabulka::House : mode == Sign ? TFrmTabulka::Sign
                                                                                           : TFrmTabulka::Moment;

    // The person is kept in the results window so that later clicks can check the workspace still
    // shows that person.
    const int person = access_.natalPersonId ? access_.natalPersonId() : natal.ID;
    // The results window gets this dialog's parent, so it outlives the dialog after accept().
    results_ = new TFrmTabulka(kind_, person, access_, parentWidget());
    const bool sidereal = engine_.settings->GetBool("Sider", false);
    const QString siderealNote = sidereal ? QStringLiteral(" (") + Phrase(533).toLower() + QLatin1Char(')') : QString();
    const QString who = QString::fromStdString(natal.Jmeno) + QStringLiteral(": ");
    TableModel* m = results_->Model();
    if (kind_ == TFrmTabulka::House || kind_ == TFrmTabulka::Sign) {
        m->Reset({Phrase(295), Phrase(164), QString(), QString()});
        m->SetHidden(2, true);
        m->SetHidden(3, true);
        const int k = (kind_ == TFrmTabulka::House ? listDum_ : listZnameni_)->currentRow() + 1;
        const QString where = kind_ == TFrmTabulka::House
                                  ? Phrase(419) + QLatin1Char(' ') + QString::fromStdString(RomanNumeral(k))
                                  : Phrase(335) + QLatin1Char(' ') + Phrase(881 + k);
        results_->SetHeading(who + Phrase(181) + QLatin1Char(' ') + Name(engine_, body) + QLatin1Char(' ') + where +
                             siderealNote);
        // House k runs from cusp k to the next cusp, wrapping after 12: for k = 12 the upper bound
        // is cusp 1. Sign k runs from 30(k-1) to 30k, so k = 3 gives 60..90.
        const double lower = kind_ == TFrmTabulka::House ? pl[obj::FirstCusp + k - 1].delka : 30.0 * (k - 1);
        const double upper = kind_ == TFrmTabulka::House ? pl[obj::FirstCusp + k % 12].delka : 30.0 * k;
        Lock(true);
        const ChartTables& tables = engine_;
        frame_.runner->Start([this, &tables, body, lower, upper, range](SearchControl& c) {
            stays_ = SearchStays(tables, body, lower, upper, range, &c);
        }, [this] { Finish(); });
        return true;
    }
    if (phase) {
        QStringList captions{Phrase(177), Phrase(112), QString()};
        // The fertility column is added only when that search was asked for.
        if (fertility_) captions << Phrase(298);
        m->Reset(captions);
        m->SetHidden(2, true);
        results_->SetHeading(who + Phrase(1269));
        // The target is the natal Moon's phase angle in degrees.
        const double target = pl[obj::Moon].FazeStupne;
        Lock(true);
        const ChartTables& tables = engine_;
        frame_.runner->Start([this, &tables, target, range](SearchControl& c) {
            phases_ = SearchPhaseReturns(tables, target, range, &c);
        }, [this] { Finish(); });
        return true;
    }
    m->Reset({Phrase(177), Phrase(112), QString()});
    m->SetHidden(2, true);
    results_->SetHeading(who + Phrase(181) + QLatin1Char(' ') + Name(engine_, body) + QLatin1Char(' ') +
                         KindName(kind) + QLatin1Char(' ') + Name(engine_, natalObject) + siderealNote);
    const double L = pl[natalObject].delka;
    const int angle = AspectKind(kind).Uhel;
    // The target is taken on both sides of the natal point except for kinds 1 and 5. With L = 350
    // and an angle of 60, the targets are 50 and 290 after Normalize360.
    std::vector<double> targets{Normalize360(L + angle)};
    if (kind != 1 && kind != 5) targets.push_back(Normalize360(L - angle));
    Lock(true);
    const ChartTables& tables = engine_;
    frame_.runner->Start([this, &tables, body, targets, range](SearchControl& c) {
        moments_ = SearchLongitudeMoments(tables, body, targets, range, &c);
    }, [this] { Finish(); });
    return true;
}

void TfrmKonstelace::Finish() {
    // Unlocking comes first so the dialog is usable again even when no results window exists.
    Lock(false);
    if (!results_) return;
    TableModel* m = results_->Model();
    const Clovek& natal = engine_.input[slot::Nat];
    // Each moment becomes civil time at the natal place, with the zone found at start as the
    // fallback.
    auto local = [&](double jd) { return LocalCivilOf(access_, natal.stat, jd, zoneGuess_); };
    auto dateText = [](double civil) { return QString::fromStdString(FormatCivil(civil, "dd.MM.yyyy")); };
    auto timeText = [](double civil) { return QString::fromStdString(FormatCivil(civil, "HH:mm")); };
    auto momentText = [&](double jd) { return QString::fromStdString(FormatDateTime(local(jd))); };
    int rows = 0;
    if (kind_ == TFrmTabulka::House || kind_ == TFrmTabulka::Sign) {
        for (const Stay& s : stays_) {
            QString start, end, startJd, endJd;
            // A stay already running at the start or still running at the end shows a phrase and
            // leaves its hidden day empty, so clicks on it do nothing.
            if (s.already) {
                start = Phrase(291);
            } else if (std::isfinite(s.start)) {
                start = momentText(s.start);
                startJd = TFrmTabulka::HiddenText(s.start);
            }
            if (s.still) {
                end = Phrase(293);
            } else if (s.ended && std::isfinite(s.end)) {
                end = momentText(s.end);
                endJd = TFrmTabulka::HiddenText(s.end);
            }
            m->AddRow({start, end, startJd, endJd});
            ++rows;
        }
    } else if (kind_ == TFrmTabulka::Phase) {
        for (const PhaseReturn& p : phases_) {
            const double civil = local(p.jd);
            QStringList row{dateText(civil), timeText(civil), TFrmTabulka::HiddenText(p.jd)};
            // The fertility phrase depends only on whether the Moon's sign number is odd.
            if (fertility_) row << Phrase(p.moonSign % 2 == 1 ? 251 : 250);
            m->AddRow(row);
            ++rows;
        }
    } else {
        for (double jd : moments_) {
            const double civil = local(jd);
            m->AddRow({dateText(civil), timeText(civil), TFrmTabulka::HiddenText(jd)});
            ++rows;
        }
    }
    // The dialog is accepted only when results were shown. With no rows the results window closes
    // itself and this dialog stays open for another search.
    if (results_->ShowFound(rows > 0, 1270)) accept();
}

}  // namespace orvelan
