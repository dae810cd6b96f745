/*
 * Builds the manual PDF in two stages. ReadTopics fills the topic-to-page map. ReadSource splits
 * the Markdown into title lines and sections and checks each topic key against that map, so it
 * must run after ReadTopics. Write then lays out each section as its own QTextDocument to find its
 * start page, and paints the title page, the contents and the section pages, each page after the
 * first with a footer. Every measure uses one A4 surface at kResolution dots per inch with no
 * printer margins; the text sits in a body rectangle set in millimetres.
 */
#include "ManualBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>

#include <memory>

namespace orvelan {

namespace {

// The writer's resolution is set to this same value, so the page size in device units and every Mm
// conversion agree.
constexpr int kResolution = 300;  // dots per inch of the PDF's drawing surface
// ReadTopics rejects any topic page below this, and Write starts numbering the sections here.
constexpr int kFirstFreePage = 3; // after the title page and the contents

// Converts millimetres to device dots at 25.4 mm per inch. For example, Mm(22) at 300 dpi is about
// 259.8 dots.
double Mm(double mm) { return mm / 25.4 * kResolution; }

// The writer is the layout's paint device, so fonts are measured at its resolution. The page size
// splits the document into pages of the body's height, which pageCount and the per-page drawing in
// Write rely on. A zero document margin keeps the text flush with the body rectangle.
std::unique_ptr<QTextDocument> MakeDocument(QPdfWriter& writer, const QString& markdown, const QSizeF& size) {
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    doc->setMarkdown(markdown);
    doc->setPageSize(size);
    return doc;
}

}  // namespace

// Skips lines starting with '#' and blank lines. The first remaining line is the column header and
// is dropped unread. A repeated key keeps the last page read. The read stops at the first bad row,
// and the rows read before it stay in the map.
bool ManualBuilder::ReadTopics(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
        if (header) {  // "key<TAB>page"
            header = false;
            continue;
        }
        const QStringList fields = line.split('\t');
        bool ok = false;
        // fields.value(1) gives an empty string when there is no second field, so toInt fails and
        // ok stays false instead of reading past the list.
        const int page = fields.value(1).toInt(&ok);
        if (fields.size() != 2 || !ok || page < kFirstFreePage) {
            *error = QStringLiteral("%1: bad row \"%2\"").arg(path, line);
            return false;
        }
        topicPages_[fields[0]] = page;
    }
    return true;
}

// Each line's prefix picks its kind. '% ' adds a title line, wherever it stands. '#@ ' opens a
// topic section and '# ' a free section. Anything else, including '## ' subheadings and blank
// lines, goes to the open section. Only blank lines may come before the first section. At least
// three title lines are needed because Write uses entries 0 to 2.
bool ManualBuilder::ReadSource(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    // Decodes the source as UTF-8 whatever the system locale.
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        if (line.startsWith(QStringLiteral("% "))) {
            title_ << line.mid(2).trimmed();
        } else if (line.startsWith(QStringLiteral("#@ "))) {
            Section s;
            const QString rest = line.mid(3).trimmed();
            // For "#@ intro Getting started" the key is "intro" and the heading "Getting started".
            // With nothing after the key, the heading is empty.
            s.key = rest.section(' ', 0, 0);
            s.heading = rest.section(' ', 1).trimmed();
            // The key must be in topics.tsv, so the topics have to be read first.
            if (!topicPages_.count(s.key)) {
                *error = QStringLiteral("%1:%2: unknown topic \"%3\"").arg(path).arg(lineNo).arg(s.key);
                return false;
            }
            sections_.push_back(s);
        } else if (line.startsWith(QStringLiteral("# "))) {
            Section s;
            s.heading = line.mid(2).trimmed();
            sections_.push_back(s);
        } else if (!sections_.empty()) {
            // The newline that readLine strips is put back, so the body keeps its Markdown line
            // structure.
            sections_.back().markdown += line + '\n';
        } else if (!line.trimmed().isEmpty()) {
            *error = QStringLiteral("%1:%2: text before the first section").arg(path).arg(lineNo);
            return false;
        }
    }
    if (title_.size() < 3) {
        *error = QStringLiteral("%1: needs three title lines (title, subtitle, contents heading)").arg(path);
        return false;
    }
    return true;
}

// The first pass assigns start pages before anything is painted, because the contents on page 2
// need every section's page. The second pass paints. The counter current follows the writer's
// page, and nextPage is the only place that advances both.
bool ManualBuilder::Write(const QString& pdfPath, QString* error) {
    QPdfWriter writer(pdfPath);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(title_.value(0) + QStringLiteral(" – ") + title_.value(1));
    writer.setCreator(QStringLiteral("orvelan-manual"));
    // With zero page margins this rectangle covers the whole sheet in dots. The body leaves 22 mm
    // at the sides and bottom and 24 mm at the top.
    const QRectF pageRect(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    const QRectF body = pageRect.adjusted(Mm(22), Mm(24), -Mm(22), -Mm(22));

    // First pass: where each section starts.
    std::vector<std::unique_ptr<QTextDocument>> docs;
    // A topic jumps to its target page, which is its topics.tsv page plus the shift. A free
    // section follows right after the previous one. For example, if the text so far ends on page
    // 5, page is 6. A topic listed at 8 with shift -1 then starts on 7 and leaves page 6 blank. A
    // topic listed at 6 with shift -1 has target 5, which is below 6, so the write fails.
    int page = kFirstFreePage;
    for (Section& s : sections_) {
        // The heading is prepended as a level-one heading, so it is laid out and counted together
        // with the body.
        docs.push_back(MakeDocument(writer, "# " + s.heading + "\n\n" + s.markdown, body.size()));
        if (!s.key.isEmpty()) {
            const int target = topicPages_[s.key] + shift_;
            // page - 1 in the message is the last page that the preceding text fills.
            if (page > target) {
                *error = QStringLiteral("the text before topic \"%1\" runs to page %2, past its page %3")
                             .arg(s.key).arg(page - 1).arg(target);
                return false;
            }
            page = target;
        }
        s.page = page;
        page += docs.back()->pageCount();
    }

    QPainter p;
    if (!p.begin(&writer)) {
        *error = QStringLiteral("cannot write %1").arg(pdfPath);
        return false;
    }
    int current = 1;
    // Draws in the strip from 16 mm to 8 mm above the sheet's bottom edge. The running title goes
    // on the left, the page number on the right, and a rule along the strip's top. It replaces the
    // painter's font and pen, so any later painting sets its own.
    auto footer = [&](int number) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(8.5);
        p.setFont(f);
        p.setPen(QColor(90, 90, 90));
        const QRectF foot(body.left(), pageRect.bottom() - Mm(16), body.width(), Mm(8));
        p.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, title_.value(0) + QStringLiteral(" – ") + title_.value(1));
        p.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
        p.drawLine(QPointF(body.left(), foot.top()), QPointF(body.right(), foot.top()));
    };
    auto nextPage = [&] {
        writer.newPage();
        ++current;
    };

    // Page 1: the title page.
    {
        // The title sits 70 mm and the subtitle 98 mm below the body top. Title lines from the
        // fourth on are stacked upward from the body bottom, 10 mm apart, with the last one
        // lowest. The third line is the contents heading and is not drawn here. Page 1 gets no
        // footer.
        QFont big(QStringLiteral("DejaVu Sans"));
        big.setPointSizeF(34);
        big.setBold(true);
        p.setFont(big);
        p.setPen(QColor(20, 40, 80));
        p.drawText(QRectF(body.left(), body.top() + Mm(70), body.width(), Mm(25)), Qt::AlignCenter, title_.value(0));
        QFont sub(QStringLiteral("DejaVu Sans"));
        sub.setPointSizeF(16);
        p.setFont(sub);
        p.drawText(QRectF(body.left(), body.top() + Mm(98), body.width(), Mm(12)), Qt::AlignCenter, title_.value(1));
        for (int i = 3; i < title_.size(); ++i) {
            QFont small(QStringLiteral("DejaVu Sans"));
            small.setPointSizeF(10);
            p.setFont(small);
            p.drawText(QRectF(body.left(), body.bottom() - Mm(10) * (title_.size() - i), body.width(), Mm(8)),
                       Qt::AlignCenter, title_[i]);
        }
    }

    // Page 2: the table of contents.
    nextPage();
    {
        // The heading is Markdown, and the rows are appended as an HTML table after it. Each row
        // carries the escaped heading and the start page from the first pass.
        QString toc = "# " + title_.value(2) + "\n\n";
        QString rows;
        for (const Section& s : sections_) {
            rows += QStringLiteral("<tr><td width=\"90%\">%1</td><td align=\"right\">%2</td></tr>")
                        .arg(s.heading.toHtmlEscaped())
                        .arg(s.page);
        }
        auto doc = MakeDocument(writer, toc, body.size());
        QTextCursor cursor(doc.get());
        // Moves to the document's end so the table lands after the heading.
        cursor.movePosition(QTextCursor::End);
        cursor.insertHtml(QStringLiteral("<table width=\"100%\" cellpadding=\"3\">%1</table>").arg(rows));
        // Translates to the body's corner for this one drawing and restores afterwards, so the
        // footer is drawn in page coordinates.
        p.save();
        p.translate(body.topLeft());
        doc->drawContents(&p, QRectF(QPointF(0, 0), body.size()));
        p.restore();
        footer(current);
    }

    // The sections, each from its page; pages a topic leaves free stay empty but numbered.
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        // Steps to the section's start page. Pages passed on the way, the blanks left before a
        // topic, get only a footer. The start page's own footer is drawn after its content below.
        while (current < s.page) {
            nextPage();
            if (current < s.page) footer(current);
        }
        QTextDocument& doc = *docs[i];
        // Page n of a document is shown by shifting it up n page heights and clipping to that
        // band. For example, with height h, page 1 draws document y from h to 2h at the body's
        // top.
        const double height = doc.pageSize().height();
        for (int n = 0; n < doc.pageCount(); ++n) {
            // A section's first page is the one reached above, and only its later pages open new
            // ones.
            if (n > 0) nextPage();
            p.save();
            p.translate(body.left(), body.top() - n * height);
            doc.drawContents(&p, QRectF(0, n * height, body.width(), height));
            p.restore();
            footer(current);
        }
    }
    // Ending the painter finishes the PDF file.
    p.end();
    return true;
}

}  // namespace orvelan
