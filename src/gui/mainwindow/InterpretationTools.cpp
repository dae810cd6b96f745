// The main window's part for the numerology, Tibetan astrology, biorhythm and tattva
// windows: made on first use, opened by their report buttons for the current workspace.
#include <QAction>
#include <QMenu>

#include "gui/interpretations/TFrmBio.h"
#include "gui/interpretations/TFrmNumera.h"
#include "gui/interpretations/TFrmTattvy.h"
#include "gui/interpretations/TFrmTibet.h"
#include "gui/interpretations/TFrmVykladyNumera.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"

namespace orvelan {

void TFrmHlavni::RegisterInterpretationTools() {
    WindowRegistry& w = *windows_;
    w.Add<TFrmNumera>([this] { return new TFrmNumera(store_, this); });
    w.Add<TFrmTibet>([this] { return new TFrmTibet(this); });
    w.Add<TFrmBio>([this] { return new TFrmBio(this); });
    w.Add<TFrmTattvy>([this] { return new TFrmTattvy(this); });
    for (Report r : {Report::Numerology, Report::Tibetan, Report::Biorhythms, Report::Tattvas})
        pageLevy_->SetAvailable(r, true);
    connect(pageLevy_, &ReportButtons::Clicked, this, &TFrmHlavni::OnInterpretationTool);
    // The editing menu's numerology texts.
    QAction* numerologyTexts = popupEditace_->actions().at(1);
    numerologyTexts->setEnabled(true);
    connect(numerologyTexts, &QAction::triggered, this, [this] {
        TFrmVykladyNumera editor(store_, this);
        editor.exec();
    });
}

void TFrmHlavni::OnInterpretationTool(Report report) {
    const int slot = currentSlot_;
    auto reopen = [](QWidget& window) {
        if (window.isVisible()) window.close();
    };
    switch (report) {
    case Report::Numerology: {
        TFrmNumera& frm = windows_->Get<TFrmNumera>();
        reopen(frm);
        frm.SetChart(Input(slot));
        frm.exec();
        break;
    }
    case Report::Tibetan: {
        TFrmTibet& frm = windows_->Get<TFrmTibet>();
        reopen(frm);
        frm.ShowFor(Input(slot));
        break;
    }
    case Report::Biorhythms: {
        TFrmBio& frm = windows_->Get<TFrmBio>();
        reopen(frm);
        frm.ShowFor(Input(slot::Nat), Input(slot), slot == slot::Tranz);
        break;
    }
    case Report::Tattvas: {
        TFrmTattvy& frm = windows_->Get<TFrmTattvy>();
        reopen(frm);
        frm.ShowFor(Input(slot));
        break;
    }
    default: break;
    }
}

}  // namespace orvelan
