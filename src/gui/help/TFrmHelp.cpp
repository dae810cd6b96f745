/*
 * Keeps one modeless PDF window for the user manual and moves it to a requested page. ShowHelp
 * stores the page in RequestedPage and shows the window. Initialize loads the manual of the
 * interface language when it differs from the loaded one, then applies the page. It does so at
 * once, or from the statusChanged handler while pageWaitsForLoad_ is set. The spin box counts
 * pages from 1 and the navigator from 0. ApplyRequestedPage clears RequestedPage, so a later
 * showing without a request keeps the page.
 */
#include "gui/help/TFrmHelp.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"

namespace orvelan {

int TFrmHelp::RequestedPage = 0;

TFrmHelp& TFrmHelp::Instance() {
    // The QPointer turns null if the parentless window is deleted, so the next call builds a new
    // one.
    static QPointer<TFrmHelp> window;
    if (!window) window = new TFrmHelp(nullptr);
    return *window;
}

QString TFrmHelp::ManualFileName(int language) {
    // Language index 1 is Slovak, anything above 1 gets the English file, and everything else gets
    // the Czech file.
    if (language > 1) return QStringLiteral("OV5ManualEN.pdf");
    // The Slovak interface reads a Slovak manual when one is delivered, the Czech one otherwise
    // (its pages are numbered as the Czech manual's).
    if (language == 1 && QFileInfo::exists(QDir::current().filePath(QStringLiteral("OV5ManualSK.pdf"))))
        return QStringLiteral("OV5ManualSK.pdf");
    return QStringLiteral("OV5ManualCZ.pdf");
}

bool TFrmHelp::ManualCheck() {
    if (QFileInfo::exists(QDir::current().filePath(ManualFileName(UiContext::Language())))) return true;
    Tell(Phrase(1194));
    return false;
}

int TFrmHelp::PageToShow(int requested, int language) {
    int page = requested;
    // Example: page 14 requested with language 2 gives 13. A request of 0 or less gives 0.
    if (page > 0 && language == 2) --page;  // the English manual runs one page behind
    return page > 0 ? page : 0;
}

void TFrmHelp::ShowHelp(int page) {
    if (!ManualCheck()) return;
    // Stored before showing, because ApplyRequestedPage reads it during Initialize.
    RequestedPage = page;
    TFrmHelp& help = Instance();
    // Hidden and shown again, so that the page is applied even when the window is open.
    if (help.isVisible()) help.hide();
    help.show();
    help.raise();
    help.activateWindow();
}

TFrmHelp::TFrmHelp(QWidget* parent) : DialogBase("FrmHelp", parent) {
    setModal(false);
    document_ = new QPdfDocument(this);
    viewer_ = new QPdfView(this);
    viewer_->setObjectName(QStringLiteral("PdfView"));
    viewer_->setDocument(document_);
    viewer_->setPageMode(QPdfView::PageMode::MultiPage);
    viewer_->setZoomMode(QPdfView::ZoomMode::Custom);
    viewer_->setZoomFactor(1.0);

    buttObsah_ = MakeButton("ButtObsah", this);
    label_ = new QLabel(this);
    spin_ = new QSpinBox(this);
    spin_->setObjectName(QStringLiteral("SpinEdit1"));
    // The range stays 1..1 until ApplyRequestedPage learns the page count.
    spin_->setRange(1, 1);
    buttZoom_ = MakeButton("ButtZoom", this);
    buttClose_ = MakeButton("ButtZavrit", this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(buttObsah_);
    bar->addSpacing(12);
    bar->addWidget(label_);
    bar->addWidget(spin_);
    bar->addWidget(buttZoom_);
    bar->addStretch(1);
    bar->addWidget(buttClose_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(viewer_, 1);
    auto* barHolder = new QWidget(this);
    barHolder->setLayout(bar);
    layout->addWidget(barHolder);

    connect(buttObsah_, &QPushButton::clicked, this, [this] {
        GoToPage(1);  // the table of contents is the second page
        spin_->setValue(2);
    });
    connect(spin_, &QSpinBox::valueChanged, this, [this](int value) {
        // Reacting only while the spin box has focus stops values set in code from jumping the
        // viewer.
        if (spin_->hasFocus()) GoToPage(value - 1);
    });
    connect(viewer_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this](int page) {
        // Without the blocker, following the viewer would emit valueChanged back into the spin box
        // handler.
        const QSignalBlocker block(spin_);
        spin_->setValue(page + 1);
    });
    connect(buttZoom_, &QPushButton::clicked, this,
            [this] { viewer_->setZoomFactor(viewer_->zoomFactor() == 1.0 ? 3.0 : 1.0); });
    connect(buttClose_, &QPushButton::clicked, this, &QWidget::close);
    connect(document_, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status status) {
        // Only a load started by Initialize applies the requested page, and only once.
        if (status == QPdfDocument::Status::Ready && pageWaitsForLoad_) ApplyRequestedPage();
    });
}

int TFrmHelp::CurrentPage() const { return viewer_->pageNavigator()->currentPage(); }

void TFrmHelp::GoToPage(int index) {
    // Out-of-range indices are ignored, including every index while the document has no pages.
    if (index < 0 || index >= document_->pageCount()) return;
    viewer_->pageNavigator()->jump(index, QPointF(), viewer_->zoomFactor());
}

void TFrmHelp::SetCaptions() {
    setWindowTitle(Phrase(1661));
    buttObsah_->setText(Phrase(1662));
    label_->setText(Phrase(1663) + QStringLiteral(":"));
    buttClose_->setText(Phrase(1029));
    buttZoom_->setText(Phrase(1666));
}

void TFrmHelp::Initialize() {
    if (!shownBefore_) {
        shownBefore_ = true;
        // On the first showing only, the window takes the top-left corner and the left half of the
        // screen, 60 pixels shorter than its height.
        if (QScreen* s = screen()) {
            const QRect area = s->geometry();
            move(area.topLeft());
            resize(static_cast<int>(std::lrint(area.width() / 2.0)), area.height() - 60);
        }
    }
    const int language = UiContext::Language();
    // The document is reloaded only when the interface language changed, or on first use while
    // loadedLanguage_ is still -1.
    if (loadedLanguage_ < 0 || loadedLanguage_ != language) {
        loadedLanguage_ = language;
        pageWaitsForLoad_ = true;
        document_->load(QDir::current().filePath(ManualFileName(language)));
        // If the document is already Ready after load, the page is applied here. Otherwise the
        // statusChanged handler applies it.
        if (document_->status() == QPdfDocument::Status::Ready) ApplyRequestedPage();
    } else {
        ApplyRequestedPage();
    }
}

void TFrmHelp::ApplyRequestedPage() {
    pageWaitsForLoad_ = false;
    const int page = PageToShow(RequestedPage, UiContext::Language());
    // The maximum is at least 1, so the spin range stays valid for a document with no pages.
    spin_->setMaximum(std::max(1, document_->pageCount()));
    if (page > 0) {
        GoToPage(page - 1);
        const QSignalBlocker block(spin_);
        spin_->setValue(page);
    }
    // Cleared so that a later showing that does not come through ShowHelp keeps the current page.
    RequestedPage = 0;
}

}  // namespace orvelan
