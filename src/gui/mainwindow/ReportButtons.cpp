/*
 * Builds the left page control with four pages, one per workspace. Each page is a scrolling column
 * of disabled buttons made from kButtons, and an entry appears on a page only if that page's bit
 * is set. Every button is stored in a map keyed by page index and report, so SetCaptions, Button
 * and SetAvailable reach the buttons directly. A click emits Clicked with the report only, not the
 * page. SetAvailable records the flag and also enables that report's button on every page;
 * IsAvailable reads only the recorded flag.
 */
#include "gui/mainwindow/ReportButtons.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui/common/DialogBase.h"
#include "gui/common/UiContext.h"

namespace orvelan {

namespace {
// Page bits: bit n stands for page index n, in the same order as kSuffix. kAll sets all four (1 +
// 2 + 4 + 8 = 15).
constexpr int kTed = 1, kNat = 2, kPar = 4, kTranz = 8, kAll = 15;

// One table row per report: which pages carry it and how its object name is formed.
struct ButtonSpec {
    Report report;
    int tabs;  // bit per workspace page
    const char* name;  // object name; the page's suffix is appended unless given per page
    // Used only when name is null: tedName is the object name on page 0 and natName on any other
    // page, so such entries are limited to pages 0 and 1 in the table.
    const char* tedName;
    const char* natName;
};

// In the order the pages show them.
const ButtonSpec kButtons[] = {
    {Report::Combined, kPar, "ButtonKombinace", nullptr, nullptr},
    {Report::Composite, kPar, "ButtonKompozit", nullptr, nullptr},
    {Report::Swap, kPar, "ButtonProhod", nullptr, nullptr},
    {Report::Interpretations, kAll, "ButtonVyklady", nullptr, nullptr},
    {Report::Summary, kAll, "ButtonSumar", nullptr, nullptr},
    {Report::Table, kAll, "ButtonTabulka", nullptr, nullptr},
    {Report::Aspects, kAll, "ButtonAspekty", nullptr, nullptr},
    {Report::Parallels, kAll, "ButtonParalely", nullptr, nullptr},
    {Report::OneDay, kTed | kNat | kTranz, "ButtonDen", nullptr, nullptr},
    {Report::Ephemerides, kTed, "ButtonEfemeridy", nullptr, nullptr},
    {Report::Constellation, kNat, "ButtonKonstelace", nullptr, nullptr},
    {Report::Firdaria, kNat, "ButtonFirdaria", nullptr, nullptr},
    {Report::Directions, kTranz, "ButtonDirekce", nullptr, nullptr},
    {Report::AspectsOverPeriod, kTranz, "ButtonAspektyObdobi", nullptr, nullptr},
    {Report::AspectGraphs, kTranz, "ButtonGrafAspekt", nullptr, nullptr},
    {Report::Sun, kTed | kNat | kTranz, "ButtonSlunce", nullptr, nullptr},
    {Report::Animation, kTed | kNat | kTranz, "ButtonAnimace", nullptr, nullptr},
    {Report::Biorhythms, kNat | kTranz, "ButtonBio", nullptr, nullptr},
    {Report::Tattvas, kTed | kNat | kTranz, "ButtonTattvy", nullptr, nullptr},
    {Report::Tibetan, kTed | kNat, nullptr, "Button5", "ButtonTibet"},
    {Report::Numerology, kTed | kNat, nullptr, "ButtonNumTed", "ButtonNumera"},
    {Report::Celtic, kTed | kNat, nullptr, "ButtonKelt", "ButtonKeltNat"},
};

// Page suffixes indexed by page, appended to "PageLevy" for page names and to most button names.
const char* const kSuffix[] = {"Ted", "Nat", "Par", "Tranz"};

// Button caption of a report in the current language, fetched anew on each SetCaptions call.
QString Caption(Report r) {
    switch (r) {
    case Report::Celtic: return Phrase(1126);
    case Report::Interpretations: return Phrase(326);
    case Report::Summary: return Phrase(655);
    case Report::Table: return Phrase(1125);
    case Report::Aspects: return Phrase(318);
    case Report::Parallels: return Phrase(427);
    case Report::Constellation: return Phrase(1014);
    case Report::AspectsOverPeriod: return Phrase(577);
    case Report::OneDay: return Phrase(1601);
    case Report::Ephemerides: return Phrase(281);
    case Report::Tibetan: return Phrase(677);
    case Report::Tattvas: return Phrase(401);
    case Report::Biorhythms: return Phrase(1456);
    case Report::Numerology: return Phrase(444);
    case Report::Animation: return Phrase(219);
    case Report::Sun: return Phrase(833);
    case Report::Directions: return Phrase(1246);
    case Report::Firdaria: return Phrase(1669);
    case Report::AspectGraphs: return Phrase(1683);
    case Report::Combined: return Phrase(95);
    case Report::Composite: return Phrase(96);
    case Report::Swap: return Phrase(1073);
    }
    // Reached only for a value outside the enumerators, which gets an empty caption.
    return {};
}
}  // namespace

// The page index also selects the bit 1 << tab and the suffix kSuffix[tab]. Page order, bit order
// and suffix order must therefore stay in step.
ReportButtons::ReportButtons(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("PageLevy"));
    for (int tab = 0; tab < 4; ++tab) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("PageLevy") + QString::fromLatin1(kSuffix[tab]));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(3, 3, 3, 3);
        layout->setSpacing(2);
        for (const ButtonSpec& spec : kButtons) {
            // Skips entries whose bit for this page is clear. For example, ButtonDen has bits
            // 1|2|8 = 11, so it appears on pages 0, 1 and 3 but not on page 2.
            if (!(spec.tabs & (1 << tab))) continue;
            QString name;
            // An entry found only on the Par page keeps its bare name. Every other entry gets the
            // page suffix, so ButtonSumar becomes ButtonSumarTed, ButtonSumarNat, ButtonSumarPar
            // and ButtonSumarTranz.
            if (spec.name)
                name = QString::fromLatin1(spec.name) + (spec.tabs == kPar ? QString() : QString::fromLatin1(kSuffix[tab]));
            else
                name = QString::fromLatin1(tab == 0 ? spec.tedName : spec.natName);
            QPushButton* button = MakeButton(name, page);
            // Stays disabled until SetAvailable enables its report.
            button->setEnabled(false);
            layout->addWidget(button);
            // Keyed by page and report, so each page's copy of a report can be found and captioned
            // separately.
            buttons_[{tab, spec.report}] = button;
            // Copied out of the table entry so the lambda captures a plain value.
            const Report report = spec.report;
            connect(button, &QPushButton::clicked, this, [this, report] { emit Clicked(report); });
        }
        // Keeps the buttons at the top of the page instead of spreading them over its height.
        layout->addStretch(1);
        auto* scroll = new QScrollArea;
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab texts stay empty here; the main window's SetCaptions fills them with the workspace
        // names.
        addTab(scroll, QString());
    }
}

// Captions every button, disabled ones included, from its report. Call it again after a language
// change.
void ReportButtons::SetCaptions() {
    for (auto& [key, button] : buttons_) button->setText(Caption(key.second));
}

// Returns nullptr for a page that lacks the report. Button(0, Report::Swap) is one example, since
// Swap exists only on page 2.
QPushButton* ReportButtons::Button(int tab, Report report) const {
    const auto it = buttons_.find({tab, report});
    return it == buttons_.end() ? nullptr : it->second;
}

// Remembers the flag, then walks the whole map and sets the report's button on each page alike.
void ReportButtons::SetAvailable(Report report, bool available) {
    available_[report] = available;
    for (auto& [key, button] : buttons_)
        if (key.second == report) button->setEnabled(available);
}

// A report never passed to SetAvailable counts as unavailable.
bool ReportButtons::IsAvailable(Report report) const {
    const auto it = available_.find(report);
    return it != available_.end() && it->second;
}

}  // namespace orvelan
