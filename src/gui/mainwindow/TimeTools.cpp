// The time tools and graphs of the main window: the link through which they read and move
// the workspaces, their registration, and their buttons.
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "engine/EngineState.h"
#include "gui/common/WorkspaceLink.h"
#include "gui/graphics/TFrmDen.h"
#include "gui/graphics/TFrmGrafAspekt.h"
#include "gui/mainwindow/ChartSession.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/common/SearchList.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/mainwindow/WorkspacePanel.h"
#include "gui/records/TFrmOsoby.h"
#include "gui/tools/TFrmDirekce.h"
#include "gui/tools/TFrmFirdaria.h"
#include "gui/tools/TFrmKalkulacka.h"
#include "gui/tools/TFrmNarozky.h"
#include "gui/tools/TFrmSlunce.h"
#include "store/ZoneTable.h"

namespace orvelan {

// Gives the time tools and graphs read and write access to the main window's workspaces through
// the WorkspaceLink interface. It reads the main window's members directly and keeps a reference
// to it, so it must not outlive it.
class MainWorkspaceLink : public WorkspaceLink {
public:
    explicit MainWorkspaceLink(TFrmHlavni& main) : m_(main) {}

    // The transit tab's slot also while its own workspace handling leaves the current slot
    // where it was.
    int CurrentSlot() const override { return m_.pageLevy_->currentIndex() == 3 ? slot::Tranz : m_.currentSlot_; }
    const Clovek& Input(int slot) const override { return m_.session_->Input(slot); }
    const EngineState& Engine() const override { return m_.engine_; }
    const ZoneTable& Zones() const override { return *m_.session_->Zones(); }
    std::string DisplayMask(int slot) const override {
        // Slots 0 to 5 map to masks[slot]; any other slot gets an empty string.
        return slot >= 0 && slot <= 5 ? m_.engine_.masks[static_cast<std::size_t>(slot)] : std::string();
    }
    std::string AspectMask(int slot) const override {
        // Aspect masks follow the six display masks, so slot 2 reads masks[8]; out of range gives
        // an empty string.
        return slot >= 0 && slot <= 5 ? m_.engine_.masks[static_cast<std::size_t>(6 + slot)] : std::string();
    }

    void MoveWorkspace(int slot, double jd, double zone, double local) override {
        // The workspace is entered first: entering the transit workspace the first time sets
        // it up from the present, which must not overwrite the moment moved to.
        const int tab = slot == slot::Ted ? 0 : 3;
        if (m_.pageLevy_->currentIndex() != tab) m_.pageLevy_->setCurrentIndex(tab);
        Clovek& in = m_.session_->Input(slot);
        in.JD = jd;
        in.Zona = zone;
        in.DatumCas = local;
        WorkspacePanel* panel = slot == slot::Ted ? m_.Ted() : m_.Tranz();
        // Moving Ted stops the live clock and enables its button; an enabled button is what
        // HoldClock reads as a clock stopped on purpose.
        if (slot == slot::Ted) {
            m_.timer_->stop();
            m_.Ted()->buttonTed->setEnabled(true);
        }
        m_.session_->Compute(slot);
        m_.ShowSlot(panel, slot);
    }

    void OpenPerson(int personId) override {
        TFrmOsoby* persons = m_.FrmOsoby();
        const int current = m_.currentSlot_;
        // The persons window is told which slot asked and whether a combined or composite chart is
        // shown.
        persons->SetCaller(current, m_.session_->CompositeShown() || m_.session_->CombinedShown());
        const int chosen = persons->ChoosePerson(personId);
        // The working folder is set back to the program folder after the persons window returns.
        QDir::setCurrent(m_.programFolder_);
        // A choice of 0 or less, or a call from a slot other than Nat or Par, leaves every
        // workspace as it was.
        if (chosen <= 0 || (current != slot::Nat && current != slot::Par)) return;
        WorkspacePanel* panel = current == slot::Par ? m_.Par() : m_.Nat();
        // The filter is removed so the chosen person's row is in the list before it is selected;
        // if it still cannot be selected, nothing is loaded.
        panel->personList->RemoveFilter();
        if (!panel->personList->SetCurrentId(chosen)) return;
        m_.LoadPersonIntoSlot(current);
        m_.ShowSlot(panel, current);
    }

    // Releasing the hold restarts the timer only while the Ted button is disabled, so a clock
    // stopped by a move stays stopped.
    void HoldClock(bool hold) override {
        if (hold)
            m_.timer_->stop();
        else if (!m_.Ted()->buttonTed->isEnabled())
            m_.timer_->start();
    }

private:
    TFrmHlavni& m_;
};

namespace {
// A window asked for again starts anew from the workspace shown now.
template <class T>
void Present(T& window) {
    // Hiding a visible window first makes the following show act on it again.
    if (window.isVisible()) window.hide();
    window.show();
    window.raise();
    window.activateWindow();
}
}  // namespace

void TFrmHlavni::RegisterTimeTools() {
    // The link is made before the factories, which capture a reference to it, and it lives as long
    // as workspaceLink_ holds it.
    workspaceLink_ = std::make_unique<MainWorkspaceLink>(*this);
    WorkspaceLink& link = *workspaceLink_;
    WindowRegistry& w = *windows_;
    w.Add<TFrmKalkulacka>([this, &link] { return new TFrmKalkulacka(link, this); });
    w.Add<TFrmNarozky>([this, &link] { return new TFrmNarozky(store_, link, this); });
    w.Add<TFrmDirekce>([this, &link] { return new TFrmDirekce(link, this); });
    w.Add<TFrmFirdaria>([this, &link] { return new TFrmFirdaria(link, this); });
    w.Add<TFrmSlunce>([this, &link] { return new TFrmSlunce(store_, link, this); });
    w.Add<TFrmDen>([this, &link] { return new TFrmDen(link, this); });
    w.Add<TFrmGrafAspekt>([this, &link] { return new TFrmGrafAspekt(link, this); });

    // The calculator and birthdays windows are opened by buttons of their own rather than by
    // report buttons.
    QPushButton* kalkul = Button("ButtonKalkul");
    kalkul->setEnabled(true);
    connect(kalkul, &QPushButton::clicked, this, [this] { Present(windows_->Get<TFrmKalkulacka>()); });
    QPushButton* narozky = Button("ButtonNarozky");
    narozky->setEnabled(true);
    connect(narozky, &QPushButton::clicked, this, [this] { Present(windows_->Get<TFrmNarozky>()); });

    for (Report r : {Report::Directions, Report::Firdaria, Report::Sun, Report::OneDay, Report::AspectGraphs})
        pageLevy_->SetAvailable(r, true);
    // Every handler connected to Clicked receives every report; those not listed here fall through
    // to default.
    connect(pageLevy_, &ReportButtons::Clicked, this, [this](Report r) {
        switch (r) {
        case Report::Directions: Present(windows_->Get<TFrmDirekce>()); break;
        case Report::Firdaria: Present(windows_->Get<TFrmFirdaria>()); break;
        case Report::Sun: Present(windows_->Get<TFrmSlunce>()); break;
        case Report::OneDay: Present(windows_->Get<TFrmDen>()); break;
        case Report::AspectGraphs: Present(windows_->Get<TFrmGrafAspekt>()); break;
        default: break;
        }
    });
}

}  // namespace orvelan
