/*
 * Turns a Qt item model into a PDF, printed pages, an HTML page or an XLSX workbook. Run sends
 * Print to the print dialog and every other format to Save. Save asks for a file through a
 * replaceable chooser, hands it to a writer, names a failed file in a notice, and on success
 * stores the folder and may open the file. WritePdf and the printer path share Paint. Paint
 * measures the columns, picks the page orientation, splits a wide table into bands that repeat the
 * first shown column, and pages the rows under a repeated header row. The chooser and opener are
 * function-local statics so tests can swap them.
 */
#include "gui/common/TableExport.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextStream>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {

// Both statics start empty. An empty chooser or opener means the real file dialog or the desktop
// opener is used.
TableExport::FileChooser& Chooser() {
    static TableExport::FileChooser chooser;
    return chooser;
}
TableExport::FileOpener& Opener() {
    static TableExport::FileOpener opener;
    return opener;
}

QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}
QString Caption(const QAbstractItemModel& model, int column) {
    return model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}
// A column counts as shown unless its header's value for kHiddenColumnRole converts to true.
bool IsHidden(const QAbstractItemModel& model, int column) {
    return model.headerData(column, Qt::Horizontal, TableExport::kHiddenColumnRole).toBool();
}
// Keeps model order. If every column is hidden the list is empty and Bands returns no bands, so
// Paint draws no page. WritePdf then cancels the file and printing reports failure.
std::vector<int> ShownColumns(const QAbstractItemModel& model) {
    std::vector<int> shown;
    for (int c = 0; c < model.columnCount(); ++c)
        if (!IsHidden(model, c)) shown.push_back(c);
    return shown;
}

// Only these stored types count as numbers. A QString that looks numeric does not, so such a cell
// stays text in the workbook unless kNumberRole supplies a number.
bool IsNumberType(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The page geometry in device pixels: margins of 20 points left and right and 50 points at
// the top and bottom, the page header and footer inside those margins.
struct PageFrame {
    QRectF page;     // the whole sheet
    QRectF content;  // the grid's area
    QRectF top;      // the page header's strip
    QRectF bottom;   // the footer's strip
};

// Points are converted with logical DPI divided by 72. At 300 dpi one point is about 4.17 pixels,
// so the side margins are about 83 pixels and the top and bottom margins about 208. The header
// strip starts 5 points from the top and is 40 points high, which leaves 5 points above the grid;
// the footer mirrors this below the grid.
PageFrame FrameOf(QPagedPaintDevice& device) {
    const double px = device.logicalDpiX() / 72.0, py = device.logicalDpiY() / 72.0;
    PageFrame f;
    f.page = QRectF(0, 0, device.width(), device.height());
    // QPdfWriter and QPrinter report the printable area; the layout below sets no margins.
    const double mx = 20 * px, my = 50 * py, inner = 5 * py;
    f.content = f.page.adjusted(mx, my, -mx, -my);
    f.top = QRectF(mx, inner, f.content.width(), my - 2 * inner);
    f.bottom = QRectF(mx, f.content.bottom() + inner, f.content.width(), my - 2 * inner);
    return f;
}

QFont TableFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.0);
    return font;
}

// Columns of one band: column 0 first, then as many shown columns as fit.
std::vector<std::vector<int>> Bands(const std::vector<int>& shown, const std::vector<double>& width, double available) {
    std::vector<std::vector<int>> bands;
    if (shown.empty()) return bands;
    const int first = shown.front();
    std::vector<int> band{first};
    double used = width[first];
    for (size_t i = 1; i < shown.size(); ++i) {
        const int c = shown[i];
        if (band.size() > 1 && used + width[c] > available) {
            bands.push_back(band);
            band = {first};
            used = width[first];
        }
        band.push_back(c);
        used += width[c];
    }
    bands.push_back(band);
    return bands;
}

QString Escape(const QString& s) { return s.toHtmlEscaped(); }

// Falls back to the home folder when nothing is stored or the stored folder no longer exists.
QString StartFolder() {
    const QString last = QString::fromStdString(UiContext::Settings().GetString("LastPDF", ""));
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

// Print has no file, so its suffix here and its filter below are empty.
QString Suffix(TableExport::Format format) {
    switch (format) {
    case TableExport::Format::Pdf: return QStringLiteral("pdf");
    case TableExport::Format::Xlsx: return QStringLiteral("xlsx");
    case TableExport::Format::Html: return QStringLiteral("html");
    case TableExport::Format::Rtf: return QStringLiteral("rtf");
    case TableExport::Format::Print: break;
    }
    return QString();
}

// A replacement chooser takes over completely. An empty answer from either path means the user
// cancelled. setDefaultSuffix adds the format's extension when the user types a name without one.
QString AskForFile(QWidget* parent, TableExport::Format format, const QString& start) {
    if (Chooser()) return Chooser()(parent, format, start);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Suffix(format));
    dialog.setNameFilter(TableExport::Filter(format));
    dialog.setDirectory(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

}  // namespace

QString TableExport::Filter(Format format) {
    switch (format) {
    case Format::Pdf: return QStringLiteral("PDF (*.pdf *.PDF)");
    case Format::Xlsx: return QStringLiteral("XLSX (*.xlsx *.XLSX)");
    case Format::Html: return QStringLiteral("HTML (*.html *.htm *.HTML)");
    case Format::Rtf: return QStringLiteral("RTF (*.rtf *.RTF)");
    case Format::Print: break;
    }
    return QString();
}

void TableExport::SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }
void TableExport::SetFileOpener(FileOpener opener) { Opener() = std::move(opener); }

// The clicked signal fires only for user clicks, not for setChecked above, so building the box
// writes nothing. When the settings are not writable, a click changes only the box.
QCheckBox* TableExport::MakeOpenDocumentBox(QWidget* parent) {
    auto* box = new QCheckBox(Phrase(1133), parent);
    box->setObjectName(QStringLiteral("CheckOpenDok"));
    box->setChecked(UiContext::Settings().GetBool("OpenDok", true));
    QObject::connect(box, &QCheckBox::clicked, box, [](bool on) {
        if (SettingsStore* s = UiContext::WritableSettings()) s->SetBool("OpenDok", on);
    });
    return box;
}

int TableExport::Paint(const QAbstractItemModel& model, QPagedPaintDevice& device, const QString& header,
                       const QString& footer) {
    const std::vector<int> shown = ShownColumns(model);
    const int rows = model.rowCount();
    const QFont font = TableFont();
    QFont bold = font;
    bold.setBold(true);

    // Column widths from the widest text; the portrait page when they fit, else landscape.
    auto measure = [&](const PageFrame& frame, std::vector<double>& width) {
        const QFontMetricsF fm(font, &device), fb(bold, &device);
        // Each column gets one 'M' of padding on top of its widest caption or cell text. It is
        // then capped at 40% of the grid width for the first shown column and 55% for any other,
        // so longer text is elided when drawn.
        const double pad = fm.horizontalAdvance(QLatin1Char('M'));
        width.assign(model.columnCount(), 0.0);
        for (int c : shown) {
            double w = fb.horizontalAdvance(Caption(model, c));
            for (int r = 0; r < rows; ++r) w = std::max(w, fm.horizontalAdvance(Cell(model, r, c)));
            const double cap = c == shown.front() ? frame.content.width() * 0.4 : frame.content.width() * 0.55;
            width[c] = std::min(w + pad, cap);
        }
        double total = 0.0;
        for (int c : shown) total += width[c];
        return total;
    };

    // Measures in portrait first. Landscape is set only if the summed widths exceed the grid
    // width, and the widths are then measured again because the caps depend on the new page width.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    device.setPageLayout(layout);
    std::vector<double> width;
    if (measure(FrameOf(device), width) > FrameOf(device).content.width()) {
        layout.setOrientation(QPageLayout::Landscape);
        device.setPageLayout(layout);
        measure(FrameOf(device), width);
    }
    const PageFrame frame = FrameOf(device);
    const std::vector<std::vector<int>> bands = Bands(shown, width, frame.content.width());

    QPainter p;
    // A device that cannot be painted on gives 0 pages, which WritePdf and the print path treat as
    // failure.
    if (!p.begin(&device)) return 0;
    const QFontMetricsF fm(font, &device);
    const double rowHeight = fm.height() * 1.4;
    // Rows per page are the whole number of row heights that fit in the grid, minus one for the
    // header row, and never fewer than one. Example: a grid 700 pixels high with 20-pixel rows
    // gives 35 - 1 = 34 data rows.
    const int perPage = std::max(1, static_cast<int>(frame.content.height() / rowHeight) - 1);
    // The pen width scales with resolution, giving 1.5 pixels at 300 dpi.
    const double pen = device.logicalDpiX() / 200.0;
    int pageNumber = 0;

    for (const std::vector<int>& band : bands) {
        // std::max(rows, 1) makes an empty model still produce one page per band, holding only the
        // header row.
        for (int first = 0; first < std::max(rows, 1); first += perPage) {
            // The device already starts on a page, so newPage is called before every page except
            // the first.
            if (pageNumber > 0) device.newPage();
            ++pageNumber;
            p.setFont(bold);
            p.setPen(QPen(Qt::black, pen));
            p.drawText(frame.top, Qt::AlignCenter,
                       QFontMetricsF(bold, &device).elidedText(header, Qt::ElideRight, frame.top.width()));
            p.setFont(font);
            p.drawText(frame.bottom, Qt::AlignLeft | Qt::AlignVCenter, QString::asprintf("%d", pageNumber));
            if (!footer.isEmpty())
                p.drawText(frame.bottom, Qt::AlignCenter, fm.elidedText(footer, Qt::ElideRight, frame.bottom.width() * 0.8));

            const int last = std::min(rows, first + perPage);
            double y = frame.content.top();
            // Each call advances y by one row height, so the header row lands at the top of the
            // grid and each data row below it. The -1 passed for the header is never used as a
            // row, because the header branch reads captions.
            auto drawRow = [&](int row, bool isHeader) {
                double x = frame.content.left();
                for (int c : band) {
                    const QRectF cell(x, y, width[c], rowHeight);
                    if (isHeader) p.fillRect(cell, QColor(225, 225, 225));
                    p.drawRect(cell);
                    const QString text = isHeader ? Caption(model, c) : Cell(model, row, c);
                    const QFontMetricsF& m = isHeader ? QFontMetricsF(bold, &device) : fm;
                    const Qt::Alignment align =
                        c == band.front() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
                    // Text is inset by half a space on each side and elided to the width that
                    // remains in the cell.
                    const double inset = fm.horizontalAdvance(QLatin1Char(' ')) * 0.5;
                    p.setFont(isHeader ? bold : font);
                    p.drawText(cell.adjusted(inset, 0, -inset, 0), align,
                               m.elidedText(text, Qt::ElideRight, cell.width() - 2 * inset));
                    x += width[c];
                }
                y += rowHeight;
            };
            drawRow(-1, true);
            for (int r = first; r < last; ++r) drawRow(r, false);
        }
    }
    p.end();
    return pageNumber;
}

bool TableExport::WritePdf(const QAbstractItemModel& model, const QString& file, const QString& header,
                           const QString& footer) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // paint leaves any earlier file at that path untouched.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&out);
        writer.setResolution(300);
        writer.setTitle(header);
        writer.setCreator(QStringLiteral("Orvelan"));
        if (Paint(model, writer, header, footer) == 0) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

bool TableExport::WriteHtml(const QAbstractItemModel& model, const QString& file, const QString& header,
                            const QString& footer) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // The page is built in memory and written as UTF-8 in a single call, which matches the charset
    // declared in the head. Hidden columns are left out, and the first shown column gets class n.
    QString html;
    QTextStream s(&html);
    s << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << Escape(header) << "</title>\n"
      << "<style>table{border-collapse:collapse;font-family:Arial,sans-serif;font-size:10pt}"
         "td,th{border:1px solid #999;padding:2px 6px}th{background:#e1e1e1}td.n{text-align:left}</style>"
         "</head><body>\n<h3>"
      << Escape(header) << "</h3>\n<table>\n<tr>";
    const std::vector<int> shown = ShownColumns(model);
    for (int c : shown) s << "<th>" << Escape(Caption(model, c)) << "</th>";
    s << "</tr>\n";
    for (int r = 0; r < model.rowCount(); ++r) {
        s << "<tr>";
        for (int c : shown) s << (c == shown.front() ? "<td class=\"n\">" : "<td>") << Escape(Cell(model, r, c)) << "</td>";
        s << "</tr>\n";
    }
    s << "</table>\n";
    if (!footer.isEmpty()) s << "<p>" << Escape(footer) << "</p>\n";
    s << "</body></html>\n";
    s.flush();
    if (out.write(html.toUtf8()) < 0) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// Unlike the page formats, the workbook gets every column, hidden ones included. Row 0 holds the
// captions in bold, and model row r goes to sheet row r + 1.
bool TableExport::WriteXlsx(const QAbstractItemModel& model, const QString& file, const QString& header) {
    const QByteArray path = QFile::encodeName(file);
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    lxw_workbook* book = workbook_new_opt(path.constData(), &options);
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);

    // The heading is the printed page's header (the sheet's own cells stay a plain table).
    QString printed = header;
    // In a page header, & starts a control code, so a literal ampersand is doubled, and &C centres
    // the text. The result is cut to 250 characters before it is encoded.
    printed.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QByteArray pageHeader = (QStringLiteral("&C") + printed).left(250).toUtf8();
    worksheet_set_header(sheet, pageHeader.constData());

    const int columns = model.columnCount();
    for (int c = 0; c < columns; ++c) {
        const QByteArray caption = Caption(model, c).toUtf8();
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), caption.constData(), bold);
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model.index(r, c);
            const QVariant shown = model.data(index, Qt::DisplayRole);
            const QVariant number = model.data(index, kNumberRole);
            const lxw_row_t row = static_cast<lxw_row_t>(r + 1);
            const lxw_col_t col = static_cast<lxw_col_t>(c);
            // A display value that is itself a number wins; otherwise kNumberRole supplies one;
            // otherwise the text is written, and empty text leaves the cell blank. Example: a
            // display value "1 234,5" held as text, with 1234.5 under kNumberRole, is written as
            // the number 1234.5.
            if (IsNumberType(shown)) {
                worksheet_write_number(sheet, row, col, shown.toDouble(), nullptr);
            } else if (number.isValid() && IsNumberType(number)) {
                worksheet_write_number(sheet, row, col, number.toDouble(), nullptr);
            } else {
                const QByteArray text = shown.toString().toUtf8();
                if (!text.isEmpty()) worksheet_write_string(sheet, row, col, text.constData(), nullptr);
            }
        }
    }
    // Column 0 is 24 characters wide and the rest 14. Freezing at (1, 1) keeps the caption row and
    // the first column in view while scrolling.
    worksheet_set_column(sheet, 0, 0, 24, nullptr);
    if (columns > 1) worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(columns - 1), 14, nullptr);
    worksheet_freeze_panes(sheet, 1, 1);
    // The workbook is written out on close, so the result of closing decides success.
    return workbook_close(book) == LXW_NO_ERROR;
}

bool TableExport::Run(QWidget* parent, Format format, const QAbstractItemModel& model, const QString& header,
                      const QString& footer) {
    // The current folder is restored after the dialog, so relative paths elsewhere in the program
    // still resolve against the folder it had before.
    const QString workingFolder = QDir::currentPath();
    if (format == Format::Print) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, parent);
        // Paint runs only after the dialog is accepted. Both a cancelled dialog and a paint that
        // yields no pages return false.
        const bool ok = dialog.exec() == QDialog::Accepted && Paint(model, printer, header, footer) > 0;
        QDir::setCurrent(workingFolder);
        return ok;
    }
    return Save(parent, format, [&](const QString& file) {
        switch (format) {
        case Format::Pdf: return WritePdf(model, file, header, footer);
        case Format::Xlsx: return WriteXlsx(model, file, header);
        case Format::Html: return WriteHtml(model, file, header, footer);
        case Format::Rtf:
        case Format::Print: break;
        }
        return false;
    });
}

bool TableExport::Save(QWidget* parent, Format format, const std::function<bool(const QString& file)>& write) {
    const QString workingFolder = QDir::currentPath();
    const QString file = AskForFile(parent, format, StartFolder());
    QDir::setCurrent(workingFolder);
    // A cancelled dialog returns false with no message and leaves the settings as they were.
    if (file.isEmpty()) return false;
    if (!write(file)) {
        Tell(Phrase(1900) + QStringLiteral(":\n") + QDir::toNativeSeparators(file));
        return false;
    }
    // The folder is stored only after a successful write, and only when the settings are writable.
    // The file is opened only when "OpenDok" is on (read with a default of true), through the
    // replacement opener if one is set.
    if (SettingsStore* s = UiContext::WritableSettings())
        s->SetString("LastPDF", QFileInfo(file).absolutePath().toStdString());
    if (UiContext::Settings().GetBool("OpenDok", true)) {
        if (Opener())
            Opener()(file);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    }
    return true;
}

}  // namespace orvelan
