// The export of table models: the workbook read back as the zip of XML files it is, the PDF
// opened and rendered by a PDF reader, the HTML text, and the save procedure's settings.
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <map>

#include "gui/WindowFixture.h"
#include "gui/common/TableExport.h"

using namespace orvelan;
using namespace orvelan::testing;

namespace {

// The members of a zip archive (stored or deflated), read from its central directory.
std::map<QString, QByteArray> Unzip(const QByteArray& zip) {
    auto u16 = [&](int at) { return quint16(uchar(zip[at]) | uchar(zip[at + 1]) << 8); };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    std::map<QString, QByteArray> files;
    const int end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0) return files;
    int at = int(u32(end + 16));
    for (int n = u16(end + 10); n > 0; --n) {
        const int method = u16(at + 10);
        const quint32 packed = u32(at + 20), size = u32(at + 24);
        const int nameLength = u16(at + 28), extra = u16(at + 30), comment = u16(at + 32);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        const int local = int(u32(at + 42));
        const int data = local + 30 + u16(local + 26) + u16(local + 28);
        QByteArray out;
        if (method == 0) {
            out = zip.mid(data, int(size));
        } else {
            out.resize(int(size));
            z_stream z{};
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
            z.avail_in = packed;
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = size;
            inflate(&z, Z_FINISH);
            inflateEnd(&z);
        }
        files[name] = out;
        at += 46 + nameLength + extra + comment;
    }
    return files;
}

// A table of `rows` × `columns`: column 0 the names, numbers as numbers in column 1, a
// number only for the workbook in column 2, and the last column a hidden companion.
std::unique_ptr<QStandardItemModel> Table(int rows, int columns) {
    auto model = std::make_unique<QStandardItemModel>(rows, columns);
    for (int c = 0; c < columns; ++c) model->setHeaderData(c, Qt::Horizontal, QStringLiteral("Head%1").arg(c));
    model->setHeaderData(columns - 1, Qt::Horizontal, true, TableExport::kHiddenColumnRole);
    for (int r = 0; r < rows; ++r) {
        model->setData(model->index(r, 0), QStringLiteral("Row %1 <&>").arg(r));
        model->setData(model->index(r, 1), 10.25 + r);
        model->setData(model->index(r, 2), QStringLiteral("1 234,500"));
        model->setData(model->index(r, 2), 1234.5, TableExport::kNumberRole);
        for (int c = 3; c < columns; ++c) model->setData(model->index(r, c), QStringLiteral("c%1r%2").arg(c).arg(r));
    }
    return model;
}

QByteArray ReadAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TableExportTest : public QObject {
    Q_OBJECT
private slots:
    void WorkbookKeepsNumbersAsNumbersAndEveryColumn();
    void WideTableRepeatsHeaderAndNamesInLandscapeBands();
    void HtmlLeavesOutHiddenColumnsAndEscapes();
    void SaveKeepsFolderAndRefusesUnwritableFile();
};

void TableExportTest::WorkbookKeepsNumbersAsNumbersAndEveryColumn() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.xlsx"));
    auto model = Table(3, 5);
    QVERIFY(TableExport::WriteXlsx(*model, file, QStringLiteral("Heading & more")));
    const auto files = Unzip(ReadAll(file));
    QVERIFY(files.count(QStringLiteral("xl/worksheets/sheet1.xml")));
    const QString sheet = QString::fromUtf8(files.at(QStringLiteral("xl/worksheets/sheet1.xml")));
    const QString strings = QString::fromUtf8(files.at(QStringLiteral("xl/sharedStrings.xml")));
    // B2 is a number cell (no string type), C2 the number behind its grouped text.
    QVERIFY2(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"B2\"[^>]*><v>10.25</v>"))), qPrintable(sheet));
    QVERIFY(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"C4\"[^>]*><v>1234.5</v>"))));
    QVERIFY(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"A2\"[^>]*t=\"s\""))));
    // The hidden companion column E is in the workbook, caption and cells.
    QVERIFY(sheet.contains(QStringLiteral("r=\"E4\"")));
    QVERIFY(strings.contains(QStringLiteral("Head4")));
    QVERIFY(strings.contains(QStringLiteral("Row 2 &lt;&amp;&gt;")));
    QVERIFY(sheet.contains(QStringLiteral("Heading &amp;&amp; more")));
}

void TableExportTest::WideTableRepeatsHeaderAndNamesInLandscapeBands() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wide.pdf"));
    auto model = Table(120, 40);
    QVERIFY(TableExport::WritePdf(*model, file, QStringLiteral("Wide heading"), QStringLiteral("Footer text")));
    QPdfDocument pdf;
    QCOMPARE(pdf.load(file), QPdfDocument::Error::None);
    QVERIFY(pdf.pageCount() >= 4);
    const QSizeF size = pdf.pagePointSize(0);
    QVERIFY(size.width() > size.height());

    // Every page: the heading, the name column's caption and the page number; the row pages
    // of the first band before the second band.
    bool secondBandSeen = false;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        const QString text = pdf.getAllText(page).text();
        QVERIFY2(text.contains(QStringLiteral("Wide heading")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Head0")));
        QVERIFY(text.contains(QStringLiteral("Footer text")));
        QVERIFY(text.contains(QString::number(page + 1)));
        QVERIFY(!text.contains(QStringLiteral("Head39")));  // the hidden column
        if (text.contains(QStringLiteral("Head38"))) secondBandSeen = true;
    }
    QVERIFY(secondBandSeen);
    QVERIFY(pdf.getAllText(0).text().contains(QStringLiteral("Row 0")));
    QVERIFY(pdf.getAllText(pdf.pageCount() - 1).text().contains(QStringLiteral("Row 119")));

    const QImage image = pdf.render(0, QSize(842, 595));
    QVERIFY(!image.isNull());
    int dark = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) dark += qGray(image.pixel(x, y)) < 128;
    QVERIFY(dark > 100);
}

void TableExportTest::HtmlLeavesOutHiddenColumnsAndEscapes() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.html"));
    auto model = Table(2, 4);
    QVERIFY(TableExport::WriteHtml(*model, file, QStringLiteral("H <b>"), QString()));
    const QString html = QString::fromUtf8(ReadAll(file));
    QVERIFY(html.contains(QStringLiteral("<th>Head2</th>")));
    QVERIFY(!html.contains(QStringLiteral("Head3")));
    QVERIFY(html.contains(QStringLiteral("Row 1 &lt;&amp;&gt;")));
    QVERIFY(html.contains(QStringLiteral("H &lt;b&gt;")));
}

void TableExportTest::SaveKeepsFolderAndRefusesUnwritableFile() {
    WindowFixture fx;
    UiContext::SetSettings(&fx.store->settings());
    QTemporaryDir dir;
    QStringList opened;
    QString startedIn;
    QString answer = dir.filePath(QStringLiteral("saved.pdf"));
    TableExport::SetFileChooser([&](QWidget*, TableExport::Format, const QString& start) {
        startedIn = start;
        return answer;
    });
    TableExport::SetFileOpener([&](const QString& f) { opened << f; });
    auto model = Table(2, 3);

    fx.store->settings().SetBool("OpenDok", true);
    QVERIFY(TableExport::Run(nullptr, TableExport::Format::Pdf, *model, QStringLiteral("H")));
    QCOMPARE(QString::fromStdString(fx.store->settings().GetString("LastPDF", "")), dir.path());
    QCOMPARE(opened, QStringList{answer});

    // The next save starts there; a file in a missing folder is refused by name, and
    // "LastPDF" stays.
    answer = dir.filePath(QStringLiteral("missing/folder/t.xlsx"));
    QVERIFY(!TableExport::Run(nullptr, TableExport::Format::Xlsx, *model, QStringLiteral("H")));
    QCOMPARE(startedIn, dir.path());
    QCOMPARE(fx.dialogs.shown.size(), 1);
    QVERIFY(fx.dialogs.shown.first().contains(QStringLiteral("missing/folder/t.xlsx")));
    QVERIFY(fx.dialogs.shown.first().startsWith(Phrase(1900)));
    QCOMPARE(QString::fromStdString(fx.store->settings().GetString("LastPDF", "")), dir.path());

    // With "OpenDok" off the file is written and not opened.
    fx.store->settings().SetBool("OpenDok", false);
    answer = dir.filePath(QStringLiteral("t.html"));
    QVERIFY(TableExport::Run(nullptr, TableExport::Format::Html, *model, QStringLiteral("H")));
    QCOMPARE(opened.size(), 1);
    TableExport::SetFileChooser(nullptr);
    TableExport::SetFileOpener(nullptr);
}

QTEST_MAIN(TableExportTest)
#include "TableExportTest.moc"
