// The main window's part for the chart summary and the interpretation text editor: the
// summary opens from the report buttons for the current workspace, the text editor from the
// editing menu.
#include <QAction>
#include <QMenu>

#include "gui/interpretations/TFrmAstroVyklad.h"
#include "gui/interpretations/TFrmSumar.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/TableWindows.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/tables/WorkspaceAccess.h"

namespace orvelan {

void TFrmHlavni::RegisterInterpretationEditors() {
    WindowRegistry& w = *windows_;
    w.Add<TFrmSumar>([this] { return new TFrmSumar(engine_, this); });
    w.Add<TFrmAstroVyklad>([this] { return new TFrmAstroVyklad(store_, this); });
    pageLevy_->SetAvailable(Report::Summary, true);
    connect(pageLevy_, &ReportButtons::Clicked, this, [this](Report report) {
        if (report != Report::Summary) return;
        const int slot = currentSlot_;
        const WorkspaceAccess access = MakeWorkspaceAccess(*this, engine_);
        TFrmSumar& frm = windows_->Get<TFrmSumar>();
        if (frm.isVisible()) frm.close();
        frm.ShowFor(slot, [placed = access.placed, slot](int object) { return placed(slot, object); });
    });
    // The editing menu's interpretation texts.
    QAction* texts = popupEditace_->actions().at(0);
    texts->setEnabled(true);
    connect(texts, &QAction::triggered, this, [this] { windows_->Get<TFrmAstroVyklad>().exec(); });
    // The texts window's editor button of the astrological reports.
    SetAstroEditor([this] { windows_->Get<TFrmAstroVyklad>().exec(); });
}

}  // namespace orvelan
