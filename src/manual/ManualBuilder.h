// Lays out the user manual from its text sources onto PDF pages: a title page, the table of
// contents on page 2, then the sections, each help topic starting on the page that the
// program's help buttons open (the English manual one page earlier than the Czech one).
//
// Sources (docs/manual): topics.tsv (topic key, Czech page) and one Markdown file per language
// whose lines "% ..." give the title page and the contents heading, "#@ key Heading" starts a
// topic and "# Heading" a section without a fixed page.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace orvelan {

class ManualBuilder {
public:
    struct Section {
        QString key;      // topic key; empty for a section without a fixed page
        QString heading;
        QString markdown;  // the body
        int page = 0;      // the page it starts on, set by Layout
    };

    // Reads the topic table; false with `error` set when it cannot be read.
    bool ReadTopics(const QString& tsvPath, QString* error);
    // Reads one language's source; false with `error` set on a format fault.
    bool ReadSource(const QString& markdownPath, QString* error);
    // The page shift of the language: 0 for the Czech manual, -1 for the English one.
    void SetPageShift(int shift) { shift_ = shift; }
    // Writes the PDF; false with `error` set when a section overruns the page of the next
    // topic or the file cannot be written.
    bool Write(const QString& pdfPath, QString* error);

    const std::vector<Section>& Sections() const { return sections_; }

private:
    std::map<QString, int> topicPages_;
    std::vector<Section> sections_;
    QStringList title_;
    int shift_ = 0;
};

}  // namespace orvelan
