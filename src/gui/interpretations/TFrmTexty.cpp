/*
 * Assembles, shows and exports one text report per window. A Set*Report call stores the input and
 * selects the kind (1..3 interpretation, 4 numerology, 5 Celtic tree) before the window is shown;
 * showEvent then queues Build, which writes the report into the NoteEditor's document through a
 * DocumentSink with the document controls disabled. A progress bar and stop button appear once the
 * build has run for progressDelay_ ms; the stop button and closeEvent set stop_, which OnProgress
 * hands back to the interpretation builder. Print and the static writers page or serialise the
 * finished document, and PaintPages is shared by the printer and the PDF writer.
 */
#include "gui/interpretations/TFrmTexty.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <memory>

#include "gui/common/CivilTime.h"
#include "gui/common/Messages.h"
#include "gui/common/NoteEditor.h"
#include "gui/common/RtfText.h"
#include "gui/common/TableExport.h"
#include "gui/common/UiContext.h"
#include "gui/interpretations/DocumentSink.h"
#include "gui/interpretations/TFrmKeltEdit.h"
#include "gui/interpretations/TFrmVykladyNumera.h"
#include "store/DataStore.h"
#include "store/InterpretationSets.h"
#include "store/NumerologyTexts.h"
#include "store/ReportTexts.h"

namespace orvelan {

namespace {
constexpr int kHelpTopic = 64;
}  // namespace

TFrmTexty::TFrmTexty(DataStore& store, QWidget* parent) : DialogBase("FrmTexty", parent), store_(store) {
    // The window deletes itself when closed, so any pointer kept to it is dangling after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    SetGeometryKey(QStringLiteral("Texty"), QRect(0, 0, 760, 680));
    editor_ = new NoteEditor(this);
    editor_->Editor()->setObjectName(QStringLiteral("RTF1"));
    editor_->SetBaseFont(DocumentQFont(UiContext::Settings(), 6));

    buttonPdf_ = MakeButton("Button3", this);
    buttonRtf_ = MakeButton("Button4", this);
    buttonHtm_ = MakeButton("Button5", this);
    buttTisk_ = MakeButton("ButtTisk", this);
    checkOpen_ = TableExport::MakeOpenDocumentBox(this);
    checkOpen_->setObjectName(QStringLiteral("CheckOpen"));
    buttonEdit_ = MakeButton("Button2", this);
    buttonHelp_ = MakeHelpButton();
    buttonClose_ = MakeButton("ButtonZavrit", this);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->hide();
    buttonStop_ = MakeButton("ButtonStop", this);
    buttonStop_->hide();

    QTextDocument* doc = editor_->Editor()->document();
    connect(buttonPdf_, &QPushButton::clicked, this, [this, doc] {
        // TableExport::Save receives a writer that is called with the chosen file name and writes
        // the document as it stands at that moment.
        TableExport::Save(this, TableExport::Format::Pdf, [doc](const QString& f) { return WritePdf(*doc, f); });
    });
    connect(buttonRtf_, &QPushButton::clicked, this, [this, doc] {
        TableExport::Save(this, TableExport::Format::Rtf, [doc](const QString& f) { return WriteRtf(*doc, f); });
    });
    connect(buttonHtm_, &QPushButton::clicked, this, [this, doc] {
        TableExport::Save(this, TableExport::Format::Html, [doc](const QString& f) { return WriteHtml(*doc, f); });
    });
    connect(buttTisk_, &QPushButton::clicked, this, &TFrmTexty::Print);
    connect(buttonEdit_, &QPushButton::clicked, this, &TFrmTexty::OpenEditor);
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::close);
    // The flag only takes effect when the builder next calls OnProgress, which returns it.
    connect(buttonStop_, &QPushButton::clicked, this, [this] { stop_ = true; });

    auto* files = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{buttonPdf_, buttonRtf_, buttonHtm_, buttTisk_, checkOpen_})
        files->addWidget(w);
    files->addStretch(1);
    files->addWidget(progress_, 2);
    files->addWidget(buttonStop_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonEdit_);
    buttons->addStretch(1);
    buttons->addWidget(buttonHelp_);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addWidget(editor_, 1);
    layout->addLayout(buttons);
    // Sets the help page and edit-button state before any report is given, so the window starts
    // consistent with kind 1.
    SetKind(1);
}

TFrmTexty::~TFrmTexty() = default;

QTextEdit* TFrmTexty::Rtf1() const { return editor_->Editor(); }

void TFrmTexty::SetKind(int kind) {
    kind_ = kind;
    // Only kind 5 has a help page; the other kinds get page 0 and a hidden help button.
    SetHelpPage(kind == 5 ? kHelpTopic : 0);
    buttonHelp_->setVisible(kind == 5);
    // Kinds 4 and 5 have their own text editors in OpenEditor; kinds 1..3 can edit only when an
    // astroEditor_ was given.
    buttonEdit_->setEnabled(kind >= 4 || static_cast<bool>(astroEditor_));
}

void TFrmTexty::SetInterpretationReport(ReportRequest request, QImage picture) {
    // A request kind outside 1..3 is treated as kind 1; it is read before the request is moved on
    // the next line.
    const int kind = request.kind >= 1 && request.kind <= 3 ? request.kind : 1;
    request_ = std::move(request);
    picture_ = std::move(picture);
    SetKind(kind);
}

void TFrmTexty::SetNumerologyReport(NumerologyReportInput input) {
    numerology_ = std::move(input);
    SetKind(4);
}

void TFrmTexty::SetCelticReport(Clovek person) {
    person_ = std::move(person);
    SetKind(5);
}

void TFrmTexty::SetAstroEditor(std::function<void()> open) {
    astroEditor_ = std::move(open);
    // Re-applies the current kind so the edit button enables as soon as an editor is given.
    SetKind(kind_);
}

void TFrmTexty::SetCaptions() {
    setWindowTitle(Phrase(326));
    buttonPdf_->setText(QStringLiteral("PDF"));
    buttonRtf_->setText(QStringLiteral("RTF"));
    buttonHtm_->setText(QStringLiteral("HTM"));
    buttTisk_->setText(Phrase(300));
    checkOpen_->setText(Phrase(1133));
    buttonEdit_->setText(Phrase(1584));
    buttonHelp_->setText(Phrase(1661));
    buttonClose_->setText(Phrase(1029));
    buttonStop_->setText(Phrase(1600));
    editor_->SetCaptions();
}

void TFrmTexty::showEvent(QShowEvent* event) {
    // The build runs at most once per window; a later showing finds built_ set and keeps the
    // document, including the user's edits.
    DialogBase::showEvent(event);
    // The window shows first, then assembles its report (with progress when it takes long).
    if (!built_ && !building_) QTimer::singleShot(0, this, [this] { Build(); });
}

void TFrmTexty::closeEvent(QCloseEvent* event) {
    if (building_) {
        // The report stops at its next step; the window closes after it.
        stop_ = true;
        // Build is still on the stack inside OnProgress's processEvents, so the close is refused
        // now; the queued close comes back here and is refused and queued again until building_
        // clears, then it goes through.
        event->ignore();
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    DialogBase::closeEvent(event);
}

bool TFrmTexty::OnProgress(int done, int total) {
    // Before the delay passes no events are processed, so the stop button cannot be pressed and
    // the window does not repaint until then.
    if (clock_.elapsed() >= progressDelay_) {
        if (!progress_->isVisible()) {
            progress_->show();
            buttonStop_->show();
        }
        // A maximum of at least 1 keeps the bar from turning into a busy indicator when total is
        // 0; the value is clamped to total.
        progress_->setMaximum(std::max(total, 1));
        progress_->setValue(std::min(done, total));
        QApplication::processEvents();
    }
    // True tells the builder to go on.
    return !stop_;
}

bool TFrmTexty::Build() {
    // A repeated call does not rebuild: it returns true once built, even if that build was
    // stopped, and false while a build is running.
    if (built_ || building_) return built_;
    building_ = true;
    stop_ = false;
    // Starts the clock that OnProgress measures against progressDelay_.
    clock_.start();
    // While the report grows nothing else may touch the document.
    const std::array<QWidget*, 6> controls{buttonPdf_, buttonRtf_, buttonHtm_, buttTisk_, buttonEdit_, editor_};
    for (QWidget* w : controls) w->setEnabled(false);
    QTextEdit* edit = editor_->Editor();
    QTextDocument& doc = *edit->document();
    const SettingsSource& settings = UiContext::Settings();
    editor_->SetBaseFont(DocumentQFont(settings, 6));
    // Undo is off so the assembled text is not one long undo step; it is turned back on, and the
    // document marked unmodified, once the report is in.
    doc.setUndoRedoEnabled(false);
    doc.clear();
    edit->setUpdatesEnabled(false);
    // The sink's callback holds its own copy of the picture for the report section that shows it.
    QImage picture = picture_;
    DocumentSink sink(doc, settings, [picture] { return picture; });
    bool complete = true;
    std::vector<int> notices;

    const LanguageColumns& columns = store_.columns();
    // A kind whose input was never set matches no branch and leaves the document empty.
    if (kind_ <= 3 && request_) {
        // The text set named by the "Sada" setting is used, with the library's default table when
        // the setting is absent.
        const std::string table = settings.GetString("Sada", InterpretationSets::kDefaultTable);
        const ReportTextBundle texts = ReportTextBundle::Load(store_.files().texty(), store_.files().kelt(), table, columns);
        ReportSources sources;
        sources.phrases = &UiContext::Phrases();
        sources.settings = &settings;
        // A text set that did not load is passed as null.
        sources.texts = texts.set ? &*texts.set : nullptr;
        sources.symbols = &texts.symbols;
        sources.trees = &texts.trees;
        sources.dateFormat = CivilTime::EngineFormat(UiContext::Language());
        const ReportOutcome outcome = BuildInterpretationReport(
            *request_, sources, sink, [this](int done, int total) { return OnProgress(done, total); });
        // Only the interpretation report can be stopped; the numerology and Celtic reports run
        // without progress calls.
        complete = !outcome.cancelled;
        notices = outcome.noticePhrases;
    } else if (kind_ == 4 && numerology_) {
        const NumerologyTexts texts(store_.files().texty(), columns);
        BuildNumerologyReport(sink, *numerology_, texts);
    } else if (kind_ == 5 && person_) {
        const CelticTrees trees(store_.files().kelt(), columns);
        ReportSources sources;
        sources.phrases = &UiContext::Phrases();
        sources.settings = &settings;
        sources.trees = &trees;
        sources.dateFormat = CivilTime::EngineFormat(UiContext::Language());
        notices = BuildCelticReport(*person_, sources, sink).noticePhrases;
    }
    edit->setUpdatesEnabled(true);
    doc.setUndoRedoEnabled(true);
    doc.setModified(false);
    edit->moveCursor(QTextCursor::Start);
    progress_->hide();
    buttonStop_->hide();
    building_ = false;
    built_ = true;
    // The loop enables the edit button unconditionally, so SetKind restores its real state from
    // the kind and astroEditor_.
    for (QWidget* w : controls) w->setEnabled(true);
    SetKind(kind_);
    edit->setFocus(Qt::OtherFocusReason);
    // Notices come after the document is finished, one message box per phrase.
    for (int phrase : notices) Tell(Phrase(phrase));
    return complete;
}

void TFrmTexty::OpenEditor() {
    switch (kind_) {
    case 4: {
        TFrmVykladyNumera editor(store_, this);
        editor.exec();
        break;
    }
    case 5: {
        TFrmKeltEdit editor(store_, this);
        editor.exec();
        break;
    }
    default:
        if (astroEditor_) astroEditor_();
        break;
    }
}

void TFrmTexty::Print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The print dialog may change the process's current directory; it is restored whether or not
    // the dialog was accepted.
    const QString workingFolder = QDir::currentPath();
    if (dialog.exec() == QDialog::Accepted) PaintPages(*editor_->Editor()->document(), printer);
    QDir::setCurrent(workingFolder);
}

int TFrmTexty::PaintPages(const QTextDocument& document, QPagedPaintDevice& device) {
    // The page itself has no margins; the margins are laid out by hand in the content rectangle
    // below.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // px and py convert points (1/72 inch) to device pixels: at 300 dpi one point is 300 / 72 ≈
    // 4.17 pixels.
    const double px = device.logicalDpiX() / 72.0, py = device.logicalDpiY() / 72.0;
    const QRectF page(0, 0, device.width(), device.height());
    // A4 at 300 dpi is about 2480 × 3508 pixels; minus 20 points (≈ 83 px) on each side and 50
    // points (≈ 208 px) at top and bottom the content is about 2313 × 3091 pixels.
    const QRectF content = page.adjusted(20 * px, 50 * py, -20 * px, -50 * py);
    // The footer starts 10 points under the content and is 30 points high, so it sits within the
    // 50-point bottom margin.
    const QRectF footer(content.left(), content.bottom() + 10 * py, content.width(), 30 * py);

    // Layout is done on a clone so that changing the paint device and page size does not reflow
    // the document shown in the editor.
    std::unique_ptr<QTextDocument> copy(document.clone());
    // Laying out on the device makes font sizes match the device's resolution rather than the
    // screen's.
    copy->documentLayout()->setPaintDevice(&device);
    QFont base = document.defaultFont();
    copy->setDefaultFont(base);
    copy->setPageSize(content.size());
    // Setting the page size makes the layout break the text into pages of the content size; an
    // empty document still gives one page.
    const int pages = std::max(copy->pageCount(), 1);

    QPainter p;
    // Zero pages means nothing could be painted; WritePdf treats it as a failure.
    if (!p.begin(&device)) return 0;
    QFont numberFont(QStringLiteral("Arial"));
    numberFont.setPointSizeF(9);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) device.newPage();
        p.save();
        // Page i shows the document strip starting at i × content height; for i = 1 and a content
        // height of 3091 the strip 3091..6182 is moved up to the content top, and the clip keeps
        // the neighbouring pages' text out.
        const QRectF view(0, i * content.height(), content.width(), content.height());
        p.translate(content.left(), content.top() - view.top());
        p.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = view;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&p, ctx);
        p.restore();
        // After restore the painter is back in page coordinates, so the footer rectangle applies
        // unchanged.
        p.setFont(numberFont);
        p.setPen(Qt::black);
        p.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(i + 1));
    }
    p.end();
    return pages;
}

bool TFrmTexty::WritePdf(const QTextDocument& document, const QString& file) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&out);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Orvelan"));
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        if (PaintPages(document, writer) == 0) {
            // QSaveFile's cancelWriting leaves any existing file at that name untouched.
            out.cancelWriting();
            return false;
        }
    }
    // The target file is replaced only here, when everything was written.
    return out.commit();
}

bool TFrmTexty::WriteRtf(const QTextDocument& document, const QString& file) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(RtfText::Write(document)) < 0) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool TFrmTexty::WriteHtml(const QTextDocument& document, const QString& file) {
    QString html = document.toHtml();
    // The chart picture goes into the file itself, so that the page needs nothing beside it.
    const QVariant picture = document.resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(DocumentSink::PictureName())));
    if (picture.canConvert<QImage>()) {
        const QImage image = picture.value<QImage>();
        if (!image.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            // Every src attribute naming the picture becomes an inline base64 PNG data URL; when
            // no picture is found the HTML keeps the name.
            html.replace(QStringLiteral("src=\"") + QString::fromLatin1(DocumentSink::PictureName()) + QStringLiteral("\""),
                         QStringLiteral("src=\"data:image/png;base64,") + QString::fromLatin1(png.toBase64()) +
                             QStringLiteral("\""));
        }
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(html.toUtf8()) < 0) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace orvelan
