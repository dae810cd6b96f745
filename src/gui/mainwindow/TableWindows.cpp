/*
 * Connects the main window to its table and search windows. MakeWorkspaceAccess fills a
 * WorkspaceAccess with callbacks that read the current slot, the natal person, zone offsets and
 * which chart objects are placed, and that move the transit or Ted workspace to a Julian day.
 * Every callback holds the main window and engine by reference, so both must outlive the windows.
 * RegisterTableWindows gives the registry a factory per window, each with its own access, and
 * routes the report buttons to those windows, which are made on their first click.
 */
#include "gui/mainwindow/TableWindows.h"

#include <QDateTimeEdit>

#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/graphics/ChartWheel.h"
#include "gui/graphics/TFrmAspektDetail.h"
#include "gui/graphics/TFrmVyberAspektu.h"
#include "gui/mainwindow/ChartSession.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/tables/TFrmAspektyObdobi.h"
#include "gui/tables/TFrmAspektyTab.h"
#include "gui/tables/TFrmEfemeridy.h"
#include "gui/mainwindow/SlotInputs.h"
#include "gui/mainwindow/WorkspacePanel.h"
#include "gui/tables/TFrmPolohy.h"
#include "gui/tables/TfrmKonstelace.h"
#include "gui/tables/WorkspaceAccess.h"
#include "store/ZoneTable.h"

namespace orvelan {

WorkspaceAccess MakeWorkspaceAccess(TFrmHlavni& main, EngineState& engine) {
    WorkspaceAccess a;
    a.currentSlot = [&main] { return main.CurrentSlot(); };
    a.natalPersonId = [&main] { return main.Input(slot::Nat).ID; };
    a.zoneOffset = [&main](int state, double local) {
        const ZoneTable* zones = main.Session().Zones();
        // Without a zone table every offset is 0.
        return zones ? zones->ZoneOffset(state, local) : 0.0;
    };
    a.placed = [&main, &engine](int slot, int object) {
        // Slots outside 0..Tranz and objects outside 1..Count are never placed.
        if (slot < 0 || slot > slot::Tranz || object < 1 || object > obj::Count) return false;
        const GlyphPlacement& p = main.Wheel().Placement(slot);
        bool any = false;
        // The scan stops at the first placed object, so a single placed object decides which rule
        // below answers.
        for (int o = 1; o <= obj::Count && !any; ++o) any = p.entries[static_cast<size_t>(o)].placed != 0;
        // A chart not drawn yet: the objects its display mask shows.
        if (!any) {
            // The transit slot reads mask 4; other slots read the mask of their own index. Object
            // 3, for example, counts when mask[2] is '1' and its `delka` passes IsSet; a mask
            // shorter than the object number leaves it out.
            const std::string& mask = engine.masks[static_cast<size_t>(slot == slot::Tranz ? 4 : slot)];
            return object - 1 < static_cast<int>(mask.size()) && mask[static_cast<size_t>(object - 1)] == '1' &&
                   IsSet(engine.chart[static_cast<size_t>(slot)].pl[static_cast<size_t>(object)].delka);
        }
        return p.entries[static_cast<size_t>(object)].placed != 0;
    };
    // `a` is copied here, before moveTransit and moveTed are assigned, so the copy holds only the
    // callbacks set above this line.
    a.moveTransit = [&main, a](double jd, bool natalPlace) {
        // Entered first: a first visit sets the workspace up from the present.
        if (natalPlace) main.PageLevy()->setCurrentIndex(3);
        Clovek& t = main.Input(slot::Tranz);
        const Clovek& n = main.Input(slot::Nat);
        if (natalPlace) {
            t.MistoID = n.MistoID;
            t.MistoNazev = n.MistoNazev;
            t.MistoSirka = n.MistoSirka;
            t.MistoDelka = n.MistoDelka;
            t.Dum = n.Dum;
        }
        // The country is taken from the natal slot even when natalPlace is false and the place is
        // kept.
        t.stat = n.stat;
        const double local = LocalCivilOf(a, t.stat, jd, t.Zona);
        // The zone is the local time minus the civil time of the Julian day, rounded to whole
        // seconds and stored in hours: a difference of 0.0833333 day is 7199.997 s, rounded to
        // 7200 s, so Zona becomes 2.0.
        t.Zona = std::round((local - CivilFromJulianDay(jd)) * 24.0 * 3600.0) / 3600.0;
        t.DatumCas = local;
        t.JD = jd;
        // A moment moved to always has a known time.
        t.CasNeznamy = false;
        main.Session().Compute(slot::Tranz);
        main.ShowMovedSlot(slot::Tranz);
    };
    a.moveTed = [&main, a](double jd) {
        const Clovek& ted = main.Input(slot::Ted);
        const double local = LocalCivilOf(a, ted.stat, jd, ted.Zona);
        main.PageLevy()->setCurrentIndex(0);
        // The picker's change stops the live clock and computes the chart with the zone of
        // that moment, as a date typed by the user.
        main.Ted()->dateTime->setDateTime(SlotInputs::DateTimeFromCivil(local));
    };
    a.openAspectDetail = [&main](int first, int second) { main.Windows().Get<TFrmAspektDetail>().ShowPair(first, second); };
    return a;
}

void RegisterTableWindows(TFrmHlavni& main, EngineState& engine) {
    WindowRegistry& w = main.Windows();
    w.Add<TFrmAspektyObdobi>([&main, &engine] { return new TFrmAspektyObdobi(engine, MakeWorkspaceAccess(main, engine), &main); });
    w.Add<TfrmKonstelace>([&main, &engine] { return new TfrmKonstelace(engine, MakeWorkspaceAccess(main, engine), &main); });
    w.Add<TFrmPolohy>([&main, &engine] { return new TFrmPolohy(engine, MakeWorkspaceAccess(main, engine), &main); });
    w.Add<TFrmAspektyTab>([&main, &engine] { return new TFrmAspektyTab(engine, MakeWorkspaceAccess(main, engine), &main); });
    w.Add<TFrmParalel>([&main, &engine] { return new TFrmParalel(engine, MakeWorkspaceAccess(main, engine), &main); });
    w.Add<TFrmEfemeridy>([&main, &engine] { return new TFrmEfemeridy(engine, MakeWorkspaceAccess(main, engine), &main); });
    ReportButtons* buttons = main.PageLevy();
    QObject::connect(buttons, &ReportButtons::Clicked, &main, [&main](Report report) {
        WindowRegistry& windows = main.Windows();
        switch (report) {
        case Report::AspectsOverPeriod: {
            TFrmAspektyObdobi& frm = windows.Get<TFrmAspektyObdobi>();
            if (frm.CanOpen()) {
                frm.exec();
            } else {
                // No aspect kind switched on for transits: the choice of kinds instead.
                auto& selection = windows.Get<TFrmVyberAspektu>();
                // Hiding first makes show act again even when the selection window is already
                // visible; Get throws if that window was never registered.
                selection.hide();
                selection.show();
            }
            break;
        }
        case Report::Constellation: windows.Get<TfrmKonstelace>().exec(); break;
        // These three tables open for the slot that is current at the moment of the click.
        case Report::Table: windows.Get<TFrmPolohy>().ShowFor(main.CurrentSlot()); break;
        case Report::Aspects: windows.Get<TFrmAspektyTab>().ShowFor(main.CurrentSlot()); break;
        case Report::Parallels: windows.Get<TFrmParalel>().ShowFor(main.CurrentSlot()); break;
        case Report::Ephemerides: {
            TFrmEfemeridy& frm = windows.Get<TFrmEfemeridy>();
            frm.show();
            frm.raise();
            break;
        }
        default: break;
        }
    });
    // Only these six reports are enabled here; any other report reaching the handler falls to its
    // default branch.
    buttons->SetAvailable(Report::AspectsOverPeriod, true);
    buttons->SetAvailable(Report::Constellation, true);
    for (Report r : {Report::Table, Report::Aspects, Report::Parallels, Report::Ephemerides}) buttons->SetAvailable(r, true);
}

}  // namespace orvelan
