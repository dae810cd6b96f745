// The two manuals the build writes into the program folder: every help topic starts on the
// page the help buttons open (the English manual one page earlier), after a title page and
// the table of contents.
#include <QtTest>

#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QTextStream>

#include <map>

using namespace Qt::StringLiterals;

namespace {

QString Squeeze(QString s) { return s.remove(QRegularExpression(u"\\s+"_s)); }

// Topic key -> Czech page, from the topic table.
std::map<QString, int> ReadTopics() {
    std::map<QString, int> topics;
    QFile file(QStringLiteral(ORVELAN_SOURCE_DIR "/docs/manual/topics.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return topics;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split('\t');
        bool ok = false;
        const int page = f.value(1).toInt(&ok);
        if (f.size() == 2 && ok) topics[f[0]] = page;
    }
    return topics;
}

// Topic key -> heading, from a language's source.
std::map<QString, QString> ReadHeadings(const QString& name) {
    std::map<QString, QString> headings;
    QFile file(QStringLiteral(ORVELAN_SOURCE_DIR "/docs/manual/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return headings;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u"#@ "_s)) headings[line.mid(3).section(' ', 0, 0)] = line.mid(3).section(' ', 1).trimmed();
    }
    return headings;
}

}  // namespace

class ManualTest : public QObject {
    Q_OBJECT
private slots:
    void topicsStartOnTheirPages_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("shift");
        QTest::newRow("Czech") << "OV5ManualCZ.pdf" << "cz.md" << 0;
        QTest::newRow("English") << "OV5ManualEN.pdf" << "en.md" << -1;
    }
    void topicsStartOnTheirPages() {
        QFETCH(QString, file);
        QFETCH(QString, source);
        QFETCH(int, shift);
        const std::map<QString, int> topics = ReadTopics();
        const std::map<QString, QString> headings = ReadHeadings(source);
        QVERIFY(topics.size() >= 35);
        QCOMPARE(headings.size(), topics.size());  // every topic has its page in the manual

        QPdfDocument pdf;
        QCOMPARE(pdf.load(QStringLiteral(ORVELAN_PROGRAM_DIR "/") + file), QPdfDocument::Error::None);
        QCOMPARE(pdf.pageCount(), 76 + shift);  // the last topic, birthdays, is on page 76
        for (const auto& [key, page] : topics) {
            const QString text = Squeeze(pdf.getAllText(page + shift - 1).text());
            QVERIFY2(text.startsWith(Squeeze(headings.at(key))),
                     qPrintable(QString("%1: topic %2 is not at the top of page %3").arg(file, key).arg(page + shift)));
        }
        // Page 2 is the table of contents: it lists the topics with their pages.
        const QString contents = Squeeze(pdf.getAllText(1).text());
        QVERIFY(contents.contains(Squeeze(headings.at(u"orbs"_s)) + QString::number(14 + shift)));
    }
};

QTEST_MAIN(ManualTest)
#include "ManualTest.moc"
