// The main window's partner and transit workspaces: entering them, the combined and
// composite charts with their cancel button, the swap of both persons, the transit's zone
// switch, its events and the residence of person A.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QDateTimeEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include "engine/TimeBase.h"
#include "gui/common/Clock.h"
#include "gui/common/Messages.h"
#include "gui/common/SearchList.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ChartWheel.h"
#include "gui/graphics/TFrmAnimace.h"
#include "gui/graphics/TFrmAspektDetail.h"
#include "gui/graphics/TFrmInfo.h"
#include "gui/graphics/TFrmNezobraz.h"
#include "gui/graphics/TFrmVyberAspektu.h"
#include "gui/graphics/TFrmVyberObjektu.h"
#include "gui/mainwindow/ChartSession.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/SlotInputs.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/TabIcons.h"
#include "gui/mainwindow/TitleEdit.h"
#include "gui/mainwindow/WheelImage.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/mainwindow/WorkspacePanel.h"
#include "gui/records/TFrmOsoby.h"
#include "store/ZoneTable.h"

namespace orvelan {

void TFrmHlavni::RegisterSelectionWindows() {
    WheelHost host;
    host.currentSlot = [this] { return currentSlot_; };
    host.redraw = [this](bool details) { RedrawWheel(details); };
    host.enabledAspectsChanged = [this](const std::string& enabled) { session_->EnabledAspectsChanged(enabled); };
    // A slot's object counts as placed when its entry in the wheel's placement for that slot has a
    // nonzero placed flag; `object` indexes the entries directly, with no range check here.
    host.placed = [this](int slot, int object) {
        return wheel_->Placement(slot).entries[static_cast<std::size_t>(object)].placed != 0;
    };
    host.housesShown = [this](int slot) { return session_->ShowHouses(slot); };
    // The registry keeps only these factories, so each selection window is built the first time it
    // is asked for, and each factory holds its own copy of `host`.
    windows_->Add<TFrmVyberObjektu>([this, host] { return new TFrmVyberObjektu(store_, engine_, host, this); });
    windows_->Add<TFrmVyberAspektu>([this, host] { return new TFrmVyberAspektu(store_, engine_, host, this); });
    windows_->Add<TFrmNezobraz>([this, host] { return new TFrmNezobraz(engine_, host, this); });
    RegisterObjectWindows(host);
    // The object and aspect buttons of all four workspaces open the same two windows. Hiding
    // before showing makes an already open window go through being shown again, which
    // ReopenSelectionWindows relies on to bring it to the chart of the current workspace.
    for (WorkspacePanel* panel : panels_) {
        connect(panel->buttZobraz, &QPushButton::clicked, this, [this] {
            auto& w = windows_->Get<TFrmVyberObjektu>();
            w.hide();
            w.show();
        });
        connect(panel->buttAspekty, &QPushButton::clicked, this, [this] {
            auto& w = windows_->Get<TFrmVyberAspektu>();
            w.hide();
            w.show();
        });
    }
    connect(buttonNezobraz_, &QPushButton::clicked, this, [this] {
        auto& w = windows_->Get<TFrmNezobraz>();
        w.hide();
        w.show();
    });
}

void TFrmHlavni::RegisterObjectWindows(const WheelHost& wheel) {
    TFrmAspektDetail::Host detail;
    detail.currentSlot = [this] { return currentSlot_; };
    detail.slotName = [this](int slot) {
        // Maps a slot to its tab of the right page: slot::Ted goes to tab 0, any other slot up to
        // slot::Nat to tab 1, slot::Par to tab 2 and every other slot to tab 3, so slot::Tranz
        // gives the caption of tab 3.
        const int tab = slot == slot::Ted ? 0 : slot <= slot::Nat ? 1 : slot == slot::Par ? 2 : 3;
        return pagePravy_->tabText(tab);
    };
    // Turns a Julian day into the local civil moment of the slot's chart, in days. The slot's own
    // zone (Zona, in hours, divided by 24) is used for a transit kept in the natal zone and
    // whenever no zone table is loaded.
    detail.localCivil = [this](int slot, double jd) {
        const Clovek& c = Input(slot);
        const double ut = CivilFromJulianDay(jd);
        if (slot == slot::Tranz && session_->TransitNatalZone()) return ut + c.Zona / 24.0;
        const ZoneTable* zones = session_->Zones();
        if (!zones) return ut + c.Zona / 24.0;
        // The zone of the local moment, found from the moment at the chart's own zone.
        double local = ut + c.Zona / 24.0;
        // The zone offset depends on the local moment, for example across a daylight saving
        // switch, so the guess is refined twice. With Zona 1 the first guess is ut + 1/24. If the
        // state's offset at that moment is 2, local becomes ut + 2/24, and the second pass checks
        // that moment again.
        for (int k = 0; k < 2; ++k) local = ut + zones->ZoneOffset(c.stat, local) / 24.0;
        return local;
    };
    windows_->Add<TFrmAspektDetail>([this, detail] { return new TFrmAspektDetail(engine_, detail, this); });
    TFrmInfo::Host info;
    // The info window gets the same wheel callbacks as the selection windows.
    info.wheel = wheel;
    // Asking for a pair makes the aspect detail window on first use and shows the aspect between
    // objects a and b.
    info.openAspectDetail = [this](int a, int b) { windows_->Get<TFrmAspektDetail>().ShowPair(a, b); };
    windows_->Add<TFrmInfo>([this, info] { return new TFrmInfo(store_, engine_, info, this); });
    // A right click on the wheel opens the info window for the object under the pointer, or does
    // nothing while hovered_ is 0 or the window is not ready.
    connect(image1_, &WheelImage::RightReleased, this, [this] {
        if (!ready_ || hovered_ == 0) return;
        windows_->Get<TFrmInfo>().Open(hovered_, hoveredInner_);
    });
}

// IfMade returns null for a window never made, so this neither creates windows nor opens hidden
// ones; only visible ones are cycled through hide and show.
void TFrmHlavni::ReopenSelectionWindows() {
    auto reopen = [](QWidget* w) {
        if (w && w->isVisible()) {
            w->hide();
            w->show();
        }
    };
    reopen(windows_->IfMade<TFrmVyberObjektu>());
    reopen(windows_->IfMade<TFrmVyberAspektu>());
    reopen(windows_->IfMade<TFrmNezobraz>());
}

void TFrmHlavni::RegisterAnimation() {
    TFrmAnimace::Host host;
    host.currentSlot = [this] { return currentSlot_; };
    host.step = [this](int slot, double days) { return AnimationStep(slot, days); };
    host.refreshDetails = [this] { RefreshDetails(false); };
    // Stopping the live clock re-enables the here-and-now button, through which the present moment
    // can be taken again.
    host.stopClock = [this] {
        timer_->stop();
        Ted()->buttonTed->setEnabled(true);
    };
    windows_->Add<TFrmAnimace>([this, host] { return new TFrmAnimace(host, this); });
    // The animation report button is only made available once its window can be made.
    pageLevy_->SetAvailable(Report::Animation, true);
}

int TFrmHlavni::AnimationStep(int slot, double days) {
    // The flag is raised only for the time of StepMoment, so a redraw caused by the step skips the
    // detail grids; it must be lowered again, or every later redraw would skip them too.
    animationStep_ = true;
    const ChartSession::StepResult result = session_->StepMoment(slot, days);
    animationStep_ = false;
    // Slot::Ted and slot::Nat use their own panels; every other slot is shown on the transit
    // panel.
    WorkspacePanel* panel = slot == slot::Ted ? Ted() : slot == slot::Nat ? Nat() : Tranz();
    {
        // Blocking the edit's signals keeps the new date from reaching OnDateChanged, which would
        // feed the same moment back to the session.
        const QSignalBlocker block(panel->dateTime);
        panel->dateTime->setDateTime(SlotInputs::DateTimeFromCivil(Input(slot).DatumCas));
    }
    ShowLabels(panel, slot);
    if (slot == slot::Tranz) panel->title->SetText(QString::fromStdString(Input(slot).Jmeno));
    if (slot == slot::Ted) panel->buttonTed->setEnabled(true);
    // Maps the session's result to the animation window's codes: 1 stopped at the last year, -1 at
    // the first, 0 moved.
    if (result == ChartSession::StepResult::AtLastYear) return 1;
    if (result == ChartSession::StepResult::AtFirstYear) return -1;
    return 0;
}

void TFrmHlavni::ConnectPartnerTransit() {
    // The selection and animation windows are registered before the report buttons are connected,
    // and Combined, Composite and Swap are made available for OnReport.
    RegisterSelectionWindows();
    RegisterAnimation();
    connect(pageLevy_, &ReportButtons::Clicked, this, &TFrmHlavni::OnReport);
    for (Report r : {Report::Combined, Report::Composite, Report::Swap}) pageLevy_->SetAvailable(r, true);
    connect(buttonZrusKompozit_, &QPushButton::clicked, this, &TFrmHlavni::OnCancelSynthetic);

    WorkspacePanel* tranz = Tranz();
    connect(tranz->checkNeZonu, &QCheckBox::clicked, this, &TFrmHlavni::OnTransitNatalZone);
    connect(tranz->buttonPobyt, &QPushButton::clicked, this, &TFrmHlavni::OnResidence);
    // The event list asks the session for the events that match its filter text each time it
    // loads.
    tranz->eventList->SetLoader([this](const QString& filter) { return session_->Events(filter); });
    connect(tranz->buttonEventVybrat, &QPushButton::clicked, this, &TFrmHlavni::OnEventChosen);
    // The four actions get their text later from SetEventCaptions, and both it and
    // EnableEventControls find them by position. In order they are save into the event, save as a
    // new event, delete the event and the events of person A, so they must be added in this order.
    popupEvent_ = new QMenu(this);
    popupEvent_->setObjectName(QStringLiteral("PopupEvent"));
    connect(popupEvent_->addAction(QString()), &QAction::triggered, this, &TFrmHlavni::OnSaveTransitIntoEvent);
    connect(popupEvent_->addAction(QString()), &QAction::triggered, this, &TFrmHlavni::OnSaveTransitAsEvent);
    connect(popupEvent_->addAction(QString()), &QAction::triggered, this, &TFrmHlavni::OnDeleteEvent);
    connect(popupEvent_->addAction(QString()), &QAction::triggered, this, &TFrmHlavni::OnEventsOfPerson);
    // The menu opens just below the button, at its bottom left corner in screen coordinates.
    connect(tranz->buttonEventTranz, &QPushButton::clicked, this,
            [this] { popupEvent_->exec(Tranz()->buttonEventTranz->mapToGlobal(QPoint(0, Tranz()->buttonEventTranz->height()))); });
}

namespace {
void SetEventCaptions(QMenu* menu) {
    // The captions are set again each time the event controls are enabled, so the menu follows the
    // current language; the menu needs at least four actions.
    const QString texts[] = {Phrase(1566), Phrase(665), Phrase(1152), Phrase(1567)};
    for (int i = 0; i < 4; ++i) menu->actions().at(i)->setText(texts[i]);
}
}  // namespace

// Only these four reports are handled here; any other report is ignored. The animation window is
// shown only if hidden and is raised in both cases.
void TFrmHlavni::OnReport(Report report) {
    switch (report) {
    case Report::Combined: OnCombined(); break;
    case Report::Composite: OnComposite(); break;
    case Report::Swap: OnSwap(); break;
    case Report::Animation: {
        TFrmAnimace& animation = windows_->Get<TFrmAnimace>();
        if (!animation.isVisible()) animation.show();
        animation.raise();
        break;
    }
    default: break;
    }
}

void TFrmHlavni::ShowNatTabs() {
    const int nat = static_cast<int>(Workspace::Nat);
    QString caption = Phrase(523);
    QIcon icon = TabIcons::Sex(Input(slot::Nat).Sex);
    // A composite takes precedence over a combined chart; with neither, the tab shows the natal
    // caption with the icon of the natal person's sex.
    if (session_->CompositeShown()) {
        caption = Phrase(96);
        icon = TabIcons::Composite();
    } else if (session_->CombinedShown()) {
        caption = Phrase(95);
        icon = TabIcons::Combined();
    }
    // The natal tab of both the right page and the report buttons gets the same caption and icon.
    for (QTabWidget* tabs : {pagePravy_, static_cast<QTabWidget*>(pageLevy_)}) {
        tabs->setTabText(nat, caption);
        tabs->setTabIcon(nat, icon);
    }
    if (session_->SyntheticShown()) {
        // The cancel button names the kind of synthetic chart it cancels and is visible only while
        // one is shown.
        buttonZrusKompozit_->setText(Phrase(session_->CompositeShown() ? 1568 : 1570));
        buttonZrusKompozit_->show();
    } else {
        buttonZrusKompozit_->hide();
    }
}

void TFrmHlavni::EnablePersonAControls() {
    const bool synthetic = session_->SyntheticShown();
    const bool composite = session_->CompositeShown();
    // Person A counts only when no synthetic chart stands in for it and the natal slot has a place
    // id above 0.
    const bool personA = !synthetic && Input(slot::Nat).MistoID > 0;
    WorkspacePanel* nat = Nat();
    nat->personList->setEnabled(personA);
    nat->sexGroup->setEnabled(personA);
    nat->buttOsoby->setEnabled(personA);
    Par()->buttOsoby->setEnabled(personA);
    Tranz()->buttonEventTranz->setEnabled(personA);
    // Button returns null on a tab that lacks the report, so the Combined and Composite buttons
    // are set on each of the four tabs that have them.
    for (Report r : {Report::Combined, Report::Composite})
        for (int tab = 0; tab < 4; ++tab)
            if (QPushButton* b = pageLevy_->Button(tab, r)) b->setEnabled(personA);
    // The persons cannot be swapped while a synthetic chart stands in for person A.
    if (QPushButton* b = pageLevy_->Button(static_cast<int>(Workspace::Par), Report::Swap)) b->setEnabled(!synthetic);
    // The composite chart has no moment and no place of its own.
    for (QWidget* w : std::initializer_list<QWidget*>{nat->dateTime, nat->checkCas, nat->placeList, nat->buttonMista,
                                                      nat->labelDomy, nat->comboDomy, nat->title})
        if (w) w->setEnabled(!composite);
    Tranz()->eventList->setEnabled(!composite);
    Tranz()->buttonEventVybrat->setEnabled(!composite);
    const int natTab = static_cast<int>(Workspace::Nat);
    // The natal tab's per-moment reports are enabled only without a composite and only when the
    // report was made available, so an unavailable report stays disabled.
    for (Report r : {Report::OneDay, Report::Constellation, Report::Sun, Report::Numerology, Report::Tibetan,
                     Report::Celtic, Report::Tattvas, Report::Biorhythms, Report::Animation, Report::Firdaria})
        if (QPushButton* b = pageLevy_->Button(natTab, r)) b->setEnabled(!composite && pageLevy_->IsAvailable(r));
    // Under a composite the event list and its button stay disabled as set above; otherwise they
    // and the event menu follow the event list's rows.
    if (!composite) EnableEventControls();
}

void TFrmHlavni::EnterPartner() {
    WorkspacePanel* par = Par();
    // Filters and searches are cleared first so that the slot's person and place ids can become
    // the current rows.
    for (SearchList* list : {par->personList, par->placeList}) {
        list->RemoveFilter();
        list->ClearSearch();
    }
    // The partner slot is prepared before its ids are read, and currentSlot_ is set before the
    // inputs are shown and the slot computed.
    session_->PreparePartner();
    currentSlot_ = slot::Par;
    par->personList->SetCurrentId(Input(slot::Par).ID);
    par->placeList->SetCurrentId(Input(slot::Par).MistoID);
    ShowSlot(par, slot::Par);
    session_->Compute(slot::Par);
}

void TFrmHlavni::EnterTransit() {
    WorkspacePanel* tranz = Tranz();
    currentSlot_ = slot::Tranz;
    // The session reports whether it set the transit up on this entry. Only then are the searches
    // cleared and the zone check synced; otherwise the slot is computed at the end.
    const bool setUp = session_->EnterTransit(Clock::Instance().Now());
    ReloadEvents();
    tranz->placeList->RemoveFilter();
    tranz->placeList->SetCurrentId(Input(slot::Tranz).MistoID);
    if (setUp) {
        tranz->placeList->ClearSearch();
        tranz->eventList->ClearSearch();
        // Blocked so that syncing the check does not run OnTransitNatalZone.
        const QSignalBlocker block(tranz->checkNeZonu);
        tranz->checkNeZonu->setChecked(session_->TransitNatalZone());
    }
    ShowSlot(tranz, slot::Tranz);
    if (!setUp) session_->Compute(slot::Tranz);
}

void TFrmHlavni::OnCombined() {
    // Nothing changes when the session cannot make the combined chart.
    if (!session_->MakeCombined()) return;
    ShowSyntheticChart();
}

// A combined or composite chart was made: it shows on the natal workspace, where the button
// that cancels it takes the focus.
void TFrmHlavni::ShowSyntheticChart() {
    {
        // Both page controls move to the natal tab with their signals blocked, and the tab change
        // is then handled once by the explicit OnTabChanged call.
        const QSignalBlocker a(pagePravy_), b(pageLevy_);
        pagePravy_->setCurrentIndex(static_cast<int>(Workspace::Nat));
        pageLevy_->setCurrentIndex(static_cast<int>(Workspace::Nat));
    }
    OnTabChanged(static_cast<int>(Workspace::Nat));
    ShowNatTabs();
    EnablePersonAControls();
    buttonZrusKompozit_->setFocus(Qt::OtherFocusReason);
}

void TFrmHlavni::OnComposite() {
    // A composite is not made while any synthetic chart is shown.
    if (session_->SyntheticShown()) return;
    // The composite has no moment to animate.
    if (auto* animation = windows_->IfMade<TFrmAnimace>()) animation->close();
    if (!session_->MakeComposite()) return;
    ShowSyntheticChart();
}

void TFrmHlavni::OnCancelSynthetic() {
    // Goes back to the natal tab the same way a synthetic chart is shown; ShowNatTabs then hides
    // the cancel button when no synthetic chart is left.
    session_->CancelSynthetic();
    {
        const QSignalBlocker a(pagePravy_), b(pageLevy_);
        pagePravy_->setCurrentIndex(static_cast<int>(Workspace::Nat));
        pageLevy_->setCurrentIndex(static_cast<int>(Workspace::Nat));
    }
    OnTabChanged(static_cast<int>(Workspace::Nat));
    ShowNatTabs();
    EnablePersonAControls();
}

void TFrmHlavni::OnSwap() {
    // When the swap fails, nothing is shown again.
    if (!session_->SwapPersons()) return;
    // The inputs of both workspaces show their new persons.
    ShowSlot(Nat(), slot::Nat);
    Nat()->personList->SetCurrentId(Input(slot::Nat).ID);
    Nat()->placeList->SetCurrentId(Input(slot::Nat).MistoID);
    // The partner's inputs are only refreshed while the partner workspace is current; otherwise
    // EnterPartner sets them when it is entered.
    if (currentSlot_ == slot::Par) {
        ShowSlot(Par(), slot::Par);
        Par()->personList->SetCurrentId(Input(slot::Par).ID);
        Par()->placeList->SetCurrentId(Input(slot::Par).MistoID);
    }
    EnablePersonAControls();
}

void TFrmHlavni::OnTransitNatalZone(bool on) {
    // Changes before the window is ready are ignored; afterwards the transit's labels are shown
    // again under the new zone choice.
    if (!ready_) return;
    session_->SetTransitNatalZone(on);
    ShowLabels(Tranz(), slot::Tranz);
}

void TFrmHlavni::ReloadEvents() {
    Tranz()->eventList->Reload();
    EnableEventControls();
}

void TFrmHlavni::EnableEventControls() {
    WorkspacePanel* tranz = Tranz();
    // Choosing, overwriting and deleting need at least one event and no composite. Saving as a new
    // event needs only a stored person A.
    const bool any = tranz->eventList->RowCount() > 0 && !session_->CompositeShown();
    tranz->eventList->setEnabled(any);
    tranz->buttonEventVybrat->setEnabled(any);
    SetEventCaptions(popupEvent_);
    const QList<QAction*> actions = popupEvent_->actions();
    actions.at(0)->setEnabled(any);
    actions.at(1)->setEnabled(session_->PersonA() > 0);
    actions.at(2)->setEnabled(any);
    actions.at(3)->setEnabled(any);
}

void TFrmHlavni::OnEventChosen() {
    WorkspacePanel* tranz = Tranz();
    const int id = tranz->eventList->CurrentId();
    // An id of 0 or less means no event row is current.
    if (id <= 0) return;
    switch (session_->ChooseEvent(id)) {
    // An event that is no longer found makes the list reload. One whose place is missing leaves
    // the transit as it was and shows a message.
    case ChartSession::EventResult::NotFound: ReloadEvents(); return;
    case ChartSession::EventResult::PlaceMissing: Tell(Phrase(3200)); return;
    case ChartSession::EventResult::Set: break;
    }
    // The filter is removed so that the event's place can become the place list's current row.
    tranz->placeList->RemoveFilter();
    tranz->placeList->SetCurrentId(Input(slot::Tranz).MistoID);
    ShowSlot(tranz, slot::Tranz);
}

void TFrmHlavni::OnSaveTransitIntoEvent() {
    const int id = Tranz()->eventList->CurrentId();
    if (id <= 0) return;
    session_->SaveTransitIntoEvent(id);
    // After the refresh the saved event is selected again.
    Tranz()->eventList->Refresh();
    Tranz()->eventList->SetCurrentId(id);
}

void TFrmHlavni::OnSaveTransitAsEvent() {
    // An id of 0 or less means no event was made; otherwise the list reloads and selects the new
    // event.
    const int id = session_->SaveTransitAsEvent();
    if (id <= 0) return;
    ReloadEvents();
    Tranz()->eventList->SetCurrentId(id);
}

void TFrmHlavni::OnDeleteEvent() {
    const int id = Tranz()->eventList->CurrentId();
    // The event is deleted only when the user answers yes.
    if (id <= 0 || Ask(Phrase(1251)) != TFrmDotaz::kYes) return;
    session_->DeleteEvent(id);
    ReloadEvents();
}

void TFrmHlavni::OnEventsOfPerson() {
    const int a = session_->PersonA();
    if (a <= 0) return;
    TFrmOsoby* persons = FrmOsoby();
    // The persons window is told which workspace calls it and whether a synthetic chart is shown,
    // then opens at person A. The events are reloaded afterwards.
    persons->SetCaller(currentSlot_, session_->SyntheticShown());
    persons->ChoosePerson(a, true);
    ReloadEvents();
}

void TFrmHlavni::OnResidence() {
    // The residence is the current row of the transit's place list; with none nothing is stored,
    // and a failed store shows a message.
    const int place = Tranz()->placeList->CurrentId();
    if (place <= 0) return;
    if (!session_->StoreResidence(place)) Tell(Phrase(3201));
}

}  // namespace orvelan
