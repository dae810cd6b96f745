// The texts window: the document of every text report (interpretations of a chart, partner
// and transit charts, numerology, the Celtic tree), editable with a formatting tool bar,
// printed, saved as PDF, RTF or HTML, with the editor of the texts the report came from.
// Every report opens a window of its own; the report is assembled when the window is first
// shown (a long one shows its progress and can be stopped).
//
//   auto* texty = new TFrmTexty(store, main);
//   texty->SetInterpretationReport(request, picture);   // kinds 1..3
//   texty->show();
#pragma once

#include <QElapsedTimer>
#include <QImage>

#include <functional>
#include <optional>

#include "engine/ChartData.h"
#include "gui/common/DialogBase.h"
#include "gui/interpretations/NumerologyReport.h"
#include "report/InterpretationReport.h"

class QCheckBox;
class QPagedPaintDevice;
class QProgressBar;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace orvelan {

class DataStore;
class NoteEditor;

class TFrmTexty : public DialogBase {
    Q_OBJECT
public:
    explicit TFrmTexty(DataStore& store, QWidget* parent = nullptr);
    ~TFrmTexty() override;

    // The report the window assembles: kinds 1..3 (the request's kind) with the chart
    // picture to show for section 8, kind 4 numerology, kind 5 the Celtic tree of a person.
    void SetInterpretationReport(ReportRequest request, QImage picture = QImage());
    void SetNumerologyReport(NumerologyReportInput input);
    void SetCelticReport(Clovek person);
    // What the editor button opens for kinds 1..3; the button stays disabled without it.
    void SetAstroEditor(std::function<void()> open);
    int Kind() const { return kind_; }

    // Assembles the report (done once, at the first showing otherwise). False when the user
    // stopped it.
    bool Build();
    bool Built() const { return built_; }
    // How long a report runs before its progress bar and stop button show (300 ms).
    void SetProgressDelay(int milliseconds) { progressDelay_ = milliseconds; }
    QPushButton* ButtonStop() const { return buttonStop_; }

    // The writers of the saved files, without dialogs; false when the file cannot be written.
    // PDF: A4, margins 20 points left and right, 50 top and bottom, the page number centred
    // in the footer.
    static bool WritePdf(const QTextDocument& document, const QString& file);
    static bool WriteRtf(const QTextDocument& document, const QString& file);
    // HTML with the chart picture inside the file.
    static bool WriteHtml(const QTextDocument& document, const QString& file);
    // Pages the document on a printer or PDF writer; returns the number of pages.
    static int PaintPages(const QTextDocument& document, QPagedPaintDevice& device);

    QTextEdit* Rtf1() const;
    NoteEditor* Editor() const { return editor_; }
    QPushButton* ButtonPdf() const { return buttonPdf_; }
    QPushButton* ButtonRtf() const { return buttonRtf_; }
    QPushButton* ButtonHtm() const { return buttonHtm_; }
    QPushButton* ButtTisk() const { return buttTisk_; }
    QPushButton* ButtonEdit() const { return buttonEdit_; }
    QPushButton* ButtonHelp() const { return buttonHelp_; }
    QCheckBox* CheckOpen() const { return checkOpen_; }
    QProgressBar* Progress() const { return progress_; }

protected:
    void SetCaptions() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetKind(int kind);
    void OpenEditor();
    void Print();
    bool OnProgress(int done, int total);

    DataStore& store_;
    int kind_ = 1;
    std::optional<ReportRequest> request_;
    QImage picture_;
    std::optional<NumerologyReportInput> numerology_;
    std::optional<Clovek> person_;
    std::function<void()> astroEditor_;
    bool built_ = false;
    bool building_ = false;
    bool stop_ = false;
    QElapsedTimer clock_;
    int progressDelay_ = 300;

    NoteEditor* editor_;
    QPushButton* buttonPdf_;
    QPushButton* buttonRtf_;
    QPushButton* buttonHtm_;
    QPushButton* buttTisk_;
    QCheckBox* checkOpen_;
    QPushButton* buttonEdit_;
    QPushButton* buttonHelp_;
    QPushButton* buttonClose_;
    QProgressBar* progress_;
    QPushButton* buttonStop_;
};

}  // namespace orvelan
