// The main window's part for the interpretation and Celtic tree reports, the numerology,
// Tibetan astrology, biorhythm and tattva windows: made on first use, opened by their report
// buttons for the current workspace; and the editors of the editing menu.
#include <QAction>
#include <QMenu>

#include <algorithm>

#include "engine/EngineState.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ChartWheel.h"
#include "gui/interpretations/TFrmKeltEdit.h"
#include "gui/interpretations/TFrmSymbol.h"
#include "gui/interpretations/TFrmTexty.h"
#include "gui/interpretations/TFrmVyklady.h"
#include "gui/mainwindow/ChartSession.h"
#include "gui/mainwindow/WheelImage.h"
#include "report/InterpretationReport.h"
#include "store/DataStore.h"
#include "store/SettingsStore.h"

#include "gui/interpretations/TFrmBio.h"
#include "gui/interpretations/TFrmNumera.h"
#include "gui/interpretations/TFrmTattvy.h"
#include "gui/interpretations/TFrmTibet.h"
#include "gui/interpretations/TFrmVykladyNumera.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"

namespace orvelan {

namespace {
// The picture without the empty margins round the drawing (the wheel's panel is seldom
// square, and the header lines are left out).
QImage Cropped(const QImage& image) {
    // A null image is returned unchanged.
    if (image.isNull()) return image;
    // The top-left pixel is taken as the background; every pixel of another colour widens the
    // bounding box.
    const QRgb background = image.pixel(0, 0);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reading the scan line as QRgb needs a 32-bit format, which is why the caller converts to
        // ARGB32 first.
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A picture of one colour leaves the box empty and comes back uncropped.
    if (right < left || bottom < top) return image;
    const int margin = 8;
    // An 8-pixel margin is kept, and intersecting with the image rectangle stops it at the edges.
    // For example, a box from (5,10) to (300,290) in a 400x400 image becomes (0,2) to (308,298).
    return image.copy(QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin) &
                      image.rect());
}
}  // namespace

void TFrmHlavni::RegisterInterpretationTools() {
    WindowRegistry& w = *windows_;
    w.Add<TFrmNumera>([this] { return new TFrmNumera(store_, this); });
    w.Add<TFrmTibet>([this] { return new TFrmTibet(this); });
    w.Add<TFrmBio>([this] { return new TFrmBio(this); });
    w.Add<TFrmTattvy>([this] { return new TFrmTattvy(this); });
    for (Report r : {Report::Numerology, Report::Tibetan, Report::Biorhythms, Report::Tattvas, Report::Interpretations,
                     Report::Celtic})
        pageLevy_->SetAvailable(r, true);
    // Every handler connected to Clicked runs on each click; OnInterpretationTool ignores reports
    // outside its six through its default case.
    connect(pageLevy_, &ReportButtons::Clicked, this, &TFrmHlavni::OnInterpretationTool);
    // The editing menu's numerology texts.
    QAction* numerologyTexts = popupEditace_->actions().at(1);
    numerologyTexts->setEnabled(true);
    connect(numerologyTexts, &QAction::triggered, this, [this] {
        // Each editor is built anew for every use and destroyed when exec returns, unlike the
        // registered windows.
        TFrmVykladyNumera editor(store_, this);
        editor.exec();
    });
    // The degree symbols and the Celtic tree texts.
    QAction* symbols = popupEditace_->actions().at(2);
    symbols->setEnabled(true);
    connect(symbols, &QAction::triggered, this, [this] {
        TFrmSymbol editor(store_, this);
        editor.exec();
    });
    QAction* trees = popupEditace_->actions().at(3);
    trees->setEnabled(true);
    connect(trees, &QAction::triggered, this, [this] {
        TFrmKeltEdit editor(store_, this);
        editor.exec();
    });
}

void TFrmHlavni::OpenInterpretations(int slot) {
    TFrmVyklady dialog(store_, slot, this);
    // Cancelling the sections dialog ends here with no report.
    if (dialog.exec() != QDialog::Accepted) return;
    const ReportSections sections = dialog.Sections();
    // What the wheel shows: the objects its last drawing placed, the aspect kinds, houses.
    auto view = [this](int s) {
        WorkspaceView v;
        for (int id = 1; id <= obj::Count; ++id)
            v.placed[static_cast<std::size_t>(id)] = wheel_->Placement(s).entries[static_cast<std::size_t>(id)].placed != 0;
        v.aspectMask = engine_.masks[static_cast<std::size_t>(6 + s)];
        v.housesShown = store_.settings().GetBool("UkazDomy" + std::to_string(s), true);
        return v;
    };
    // Both the chosen slot's view and the natal view go into the request, together with the
    // session's composite and combined flags.
    const ReportRequest request =
        MakeReportRequest(engine_, slot, view(slot), view(slot::Nat), session_->CompositeShown(),
                          session_->CombinedShown(), sections, store_.phrases());
    // The chart picture: the wheel as the screen shows it, drawn anew in memory without its
    // header lines.
    QImage picture;
    if (sections[section::Picture]) {
        ChartWheel wheel;
        // An empty header callback keeps the header lines out of the picture.
        wheel.SetHeaderText([](const ChartWheel::Request&, int) { return QStringList(); });
        ChartWheel::Request r;
        r.engine = &engine_;
        r.settings = &store_.settings();
        r.phrases = &store_.phrases();
        r.slot = slot;
        const QSize shown = image1_->size();
        // The on-screen image size is reused when both sides are at least 200 pixels, else
        // 800x800; the ratio of 2 draws at double density.
        r.size = shown.width() >= 200 && shown.height() >= 200 ? shown : QSize(800, 800);
        r.devicePixelRatio = 2.0;
        picture = Cropped(wheel.Render(r).convertToFormat(QImage::Format_ARGB32));
    }
    // Each call makes a new texts window with the main window as parent and shows it without exec,
    // so it does not block the main window.
    auto* texty = new TFrmTexty(store_, this);
    texty->SetInterpretationReport(request, picture);
    texty->SetAstroEditor(astroEditor_);
    texty->show();
}

void TFrmHlavni::OpenCelticReport(int slot) {
    auto* texty = new TFrmTexty(store_, this);
    texty->SetCelticReport(Input(slot));
    texty->show();
}

void TFrmHlavni::OnInterpretationTool(Report report) {
    const int slot = currentSlot_;
    // A window already showing is closed first, so it opens again with the new chart.
    auto reopen = [](QWidget& window) {
        if (window.isVisible()) window.close();
    };
    switch (report) {
    // While the report page at index 3 is current, the report is made for the transit slot
    // whatever slot is current.
    case Report::Interpretations: OpenInterpretations(pageLevy_->currentIndex() == 3 ? slot::Tranz : slot); break;
    case Report::Celtic: OpenCelticReport(slot); break;
    case Report::Numerology: {
        TFrmNumera& frm = windows_->Get<TFrmNumera>();
        reopen(frm);
        frm.SetChart(Input(slot));
        // Numerology alone runs modally through exec; the other three windows are filled and shown
        // by ShowFor.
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
        // Biorhythms take person A and the current chart, with the flag set only for the transit
        // slot.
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
