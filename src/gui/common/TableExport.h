// Export of a table window's model: PDF, Excel workbook (XLSX), HTML and print all read the
// same Qt table model (never the cells of the widget that shows it), so that what is saved
// is what the window computed.
//
// The model's horizontal header is the header row; column 0 is the name column, repeated at
// the left of every band of a table too wide for one page. A column whose header answers
// `kHiddenColumnRole` with true is a machine-readable companion (a Julian day, a plain
// number): it is left out of the PDF, HTML and print, and kept in the workbook. A cell whose
// display value is a number (or that answers `kNumberRole` with one) goes into the workbook
// as a number.
//
//   TableExport::Run(this, TableExport::Format::Pdf, *model_, heading, Phrase(1597));
//
// Run asks for the file in the folder stored under "LastPDF", writes it, stores its folder
// under "LastPDF" and opens it when "OpenDok" is on. A file that cannot be written is named
// in a notice (phrase 1900) and "LastPDF" stays as it was.
#pragma once

#include <QString>

#include <functional>

class QAbstractItemModel;
class QCheckBox;
class QPagedPaintDevice;
class QWidget;

namespace orvelan {

class TableExport {
public:
    enum class Format { Pdf, Xlsx, Html, Print, Rtf };

    // Header role: true for a column the page formats leave out.
    static constexpr int kHiddenColumnRole = 0x0100 + 71;  // Qt::UserRole + 71
    // Cell role: the cell's value as a number for the workbook (when its text is not one).
    static constexpr int kNumberRole = 0x0100 + 72;

    // Asks for a file, writes the model in the format, keeps "LastPDF" and opens the file
    // when "OpenDok" is on. Returns true when a file was written (or a print sent).
    static bool Run(QWidget* parent, Format format, const QAbstractItemModel& model, const QString& header,
                    const QString& footer = QString());

    // The same for a file that `write` writes (a document rather than a table): asks for a
    // file of `format` (not Print), lets `write` write it (false = it could not be written:
    // phrase 1900 names the file), keeps "LastPDF" and opens the file when "OpenDok" is on.
    static bool Save(QWidget* parent, Format format, const std::function<bool(const QString& file)>& write);

    // The writers themselves, without dialogs or settings; false when the file cannot be written.
    static bool WritePdf(const QAbstractItemModel& model, const QString& file, const QString& header,
                         const QString& footer = QString());
    static bool WriteXlsx(const QAbstractItemModel& model, const QString& file, const QString& header);
    static bool WriteHtml(const QAbstractItemModel& model, const QString& file, const QString& header,
                          const QString& footer = QString());
    // Paints the table on any paged device (a PDF writer, a printer): page header and footer
    // with the page number, the header row repeated on every page, and for a wide table
    // bands of columns each beginning with column 0. Returns the number of pages.
    static int Paint(const QAbstractItemModel& model, QPagedPaintDevice& device, const QString& header,
                     const QString& footer);

    // The file dialog's filter of a format: "PDF (*.pdf *.PDF)", …
    static QString Filter(Format format);

    // The check box "open the saved document" of every table window: phrase 1133, its state
    // read from "OpenDok" and stored there when clicked.
    static QCheckBox* MakeOpenDocumentBox(QWidget* parent);

    // Tests replace the save dialog (returns the chosen file or an empty text) and the
    // opening of a saved file; an empty function restores the default.
    using FileChooser = std::function<QString(QWidget* parent, Format format, const QString& startFolder)>;
    using FileOpener = std::function<void(const QString& file)>;
    static void SetFileChooser(FileChooser chooser);
    static void SetFileOpener(FileOpener opener);
};

}  // namespace orvelan
