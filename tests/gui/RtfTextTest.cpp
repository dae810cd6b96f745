// Notes as RTF: what the note editor makes survives writing and reading back, and RTF as
// other programs write it (WordPad's form, typed here from the RTF 1.9.1 specification's
// syntax, with Central European bytes of code page 1250) reads with its text and formatting.
#include <QtTest>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <QTextEdit>
#include <QToolBar>

#include "gui/DialogScript.h"
#include "gui/common/NoteEditor.h"
#include "gui/common/RtfText.h"

using namespace orvelan;

namespace {
// Returns the format of the character at position: a cursor's charFormat is that of the character
// just before it, so the cursor goes one past, and at position 0 this gives the first character's
// format rather than the block's.
QTextCharFormat FormatAt(QTextDocument& doc, int position) {
    QTextCursor c(&doc);
    c.setPosition(position + 1);
    return c.charFormat();
}
}  // namespace

// Each slot takes a fresh QTextDocument, so no state carries from one case to the next.
class RtfTextTest : public QObject {
    Q_OBJECT

private slots:
    // Builds one document with plain, bold and coloured runs, a centred paragraph and a two-item
    // disc list, then checks that each of these survives a Write followed by a Read.
    void editorFormattingSurvivesWritingAndReading() {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat plain;
        plain.setFontFamilies({"DejaVu Sans"});
        plain.setFontPointSize(11);
        QTextCharFormat bold = plain;
        bold.setFontWeight(QFont::Bold);
        QTextCharFormat red = plain;
        red.setForeground(QColor(200, 0, 0));
        red.setFontItalic(true);
        red.setFontUnderline(true);
        red.setFontPointSize(16);
        // Same family and size as every later run, so only the changed properties can differ when
        // read back.
        c.insertText("Příliš žluťoučký kůň ", plain);
        c.insertText("úpěl", bold);
        // RTF's own braces and backslash, the euro sign and a character beyond 16 bits must all be
        // escaped to pass the 7-bit check below, yet come back unchanged in the plain-text
        // comparison.
        c.insertText(" ďábelské ódy {\\} € \U0001F600", red);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        c.insertBlock(centred);
        c.insertText("Střed", plain);
        // The empty block is turned into the first list item by createList, giving four blocks:
        // text, centred line, two items.
        c.insertBlock(QTextBlockFormat());
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        c.createList(bullets);
        c.insertText("první", plain);
        c.insertBlock();
        c.insertText("druhá", plain);

        const QByteArray rtf = RtfText::Write(doc);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        for (const char byte : rtf) QVERIFY(static_cast<unsigned char>(byte) < 0x80);  // 7-bit, as RTF asks

        QTextDocument back;
        RtfText::Read(rtf, back);
        QCOMPARE(back.toPlainText(), doc.toPlainText());
        QCOMPARE(back.blockCount(), 4);
        const QString text = back.toPlainText();
        const int boldAt = text.indexOf("úpěl");
        QCOMPARE(FormatAt(back, boldAt).fontWeight(), int(QFont::Bold));
        // Three characters before the bold run sits the ů of "kůň", inside the plain run, so bold
        // must not spill backwards.
        QCOMPARE(FormatAt(back, boldAt - 3).fontWeight(), int(QFont::Normal));
        const QTextCharFormat r = FormatAt(back, text.indexOf("ďábelské"));
        QCOMPARE(r.foreground().color(), QColor(200, 0, 0));
        QVERIFY(r.fontItalic());
        QVERIFY(r.fontUnderline());
        QCOMPARE(r.fontPointSize(), 16.0);
        QCOMPARE(FormatAt(back, 0).fontFamilies().toStringList().value(0), QString("DejaVu Sans"));
        QCOMPARE(FormatAt(back, 0).fontPointSize(), 11.0);
        // The mask drops any vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(back.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QTextList* list = back.findBlockByNumber(2).textList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDisc);
        // The same QTextList pointer means both items were read into one list, not two lists of
        // one item each.
        QCOMPARE(back.findBlockByNumber(3).textList(), list);
        // The centred paragraph sits before the list and must not be pulled into it.
        QVERIFY(!back.findBlockByNumber(1).textList());
    }

    void readsRtfOfOtherProgramsInCodePage1250() {
        const QByteArray wordpad =
            "{\\rtf1\\ansi\\ansicpg1250\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset238 Calibri;}}\r\n"
            "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
            "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
            "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang1029 \\'e8erven\\'fd \\b tu\\'e8n\\'fd\\b0\\par\r\n"
            "\\cf1 \\u269?ast\\cf0\\line dal\\'9a\\'ed\\par\r\n}\r\n";
        QTextDocument doc;
        RtfText::Read(wordpad, doc);
        // The closing \par ends a paragraph and leaves an empty last block, hence the trailing
        // newline; toPlainText also shows the \line break as a newline.
        QCOMPARE(doc.toPlainText(), QString("červený tučný\nčast\ndalší\n"));
        QCOMPARE(doc.findBlockByNumber(1).text(), QString("čast\u2028další"));  // \line: a break within the paragraph
        // "červený " is eight characters, so position 8 is the t of "tučný", the first character
        // after \b.
        QCOMPARE(FormatAt(doc, 8).fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatAt(doc, 0).fontWeight(), int(QFont::Normal));
        // \f0 refers to the font table's entry 0, named Calibri.
        QCOMPARE(FormatAt(doc, 0).fontFamilies().toStringList().value(0), QString("Calibri"));
        // Position 14 is the first character after "červený tučný" and its paragraph end; \cf1
        // picks colour table entry 1, because the table opens with an empty entry 0.
        QCOMPARE(FormatAt(doc, 14).foreground().color(), QColor(255, 0, 0));
        // \fs22 counts half-points, so 22 gives 11 points.
        QCOMPARE(FormatAt(doc, 0).fontPointSize(), 11.0);
    }

    // \ucN says how many fallback characters follow each \uN: it is bounded, and the
    // skipping never reaches past the end of the group (a huge N once dropped the rest of
    // the note, and saving it then kept it cut short).
    void unicodeFallbacksAreBounded() {
        struct Case {
            const char* rtf;
            const char* text;
        };
        const Case cases[] = {
            {"{\\rtf1 {\\uc2147483647\\u269?}after}", "\u010Dafter"},
            {"{\\rtf1 {\\uc2\\u269 c}after}", "\u010Dafter"},
            {"{\\rtf1\\uc100\\u269 abcdefghijk}", "\u010Dijk"},                    // at most 8 dropped
            {"{\\rtf1\\uc1\\u269\\'e8ast}", "\u010Dast"},                          // an escape is one character
            {"{\\rtf1\\uc0\\u269 ast}", "\u010Dast"},
            {"{\\rtf1\\u-3 x\\u99999999999999999999 y}", "\uFFFD\uFFFD"},            // no numbers beyond 16 bits
            {"{\\rtf1\\b99999999999999 tu\\b0 n}", "tun"},
        };
        for (const Case& c : cases) {
            QTextDocument doc;
            // Bounded skipping is still a whole read, so every case must report Complete.
            QCOMPARE(RtfText::Read(QByteArray(c.rtf), doc), RtfText::Result::Complete);
            QCOMPARE(doc.toPlainText(), QString::fromUtf8(c.text));
        }
    }

    // Group depth, size and paragraphs are bounded: what lies within the bounds is read, and
    // the result says the note was not read whole.
    void readingStopsAtItsBounds() {
        struct Case {
            const char* what;
            QByteArray rtf;
            RtfText::Result result;
            // Expected block count after reading; for the paragraph bounds this shows where
            // reading stopped.
            int blocks;
            // Only a prefix is compared, because in most cases some of the text past the bound is
            // dropped.
            QString start;
        };
        // The outer rtf group adds one level, so depth inner braces make a total depth of depth +
        // 1.
        const auto nested = [](int depth) {
            return "{\\rtf1 before" + QByteArray(depth, '{') + "inside" + QByteArray(depth, '}') + "}";
        };
        QByteArray manyPars = "{\\rtf1 first";
        for (int i = 0; i < RtfText::kMaxParagraphs + 10; ++i) manyPars += "\\par x";
        manyPars += "}";
        // Without a leading rtf group this is read as plain text, and the paragraph bound must
        // hold there too.
        QByteArray manyLines = "first";
        for (int i = 0; i < RtfText::kMaxParagraphs + 10; ++i) manyLines += "\nx";
        // kMaxBytes letters plus the wrapping group come to more than kMaxBytes bytes in all.
        const QByteArray huge = "{\\rtf1 " + QByteArray(RtfText::kMaxBytes, 'a') + "}";
        const Case cases[] = {
            {"groups within the bound", nested(RtfText::kMaxGroupDepth - 1), RtfText::Result::Complete, 1, "beforeinside"},
            {"groups beyond the bound", nested(RtfText::kMaxGroupDepth + 1), RtfText::Result::TooDeep, 1, "before"},
            {"more paragraphs than the bound", manyPars, RtfText::Result::TooLarge, RtfText::kMaxParagraphs + 1, "first"},
            {"plain text with more lines than the bound", manyLines, RtfText::Result::TooLarge, RtfText::kMaxParagraphs + 1, "first"},
            {"more bytes than the bound", huge, RtfText::Result::TooLarge, 1, "aaa"},
        };
        for (const Case& c : cases) {
            QTextDocument doc;
            QCOMPARE(RtfText::Read(c.rtf, doc), c.result);
            QVERIFY2(doc.blockCount() == c.blocks, c.what);
            QVERIFY2(doc.toPlainText().startsWith(c.start), c.what);
            // A group that is too deep keeps only the text before it: nothing from inside the
            // over-deep groups may appear.
            if (c.result == RtfText::Result::TooDeep) QCOMPARE(doc.toPlainText(), c.start);
        }
    }

    // A note read only in part is shown but cannot be edited, so saving never cuts it short.
    void aNoteBeyondTheBoundsIsShownButNotEdited() {
        orvelan::testing::DialogScript dialogs;
        NoteEditor editor;
        // The group depth exceeds the bound, which makes the read report it as incomplete.
        editor.SetRtf("{\\rtf1 before" + QByteArray(RtfText::kMaxGroupDepth + 1, '{') + "}");
        // The partial read shows exactly one message.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(!editor.Complete());
        QVERIFY(editor.Editor()->isReadOnly());
        QVERIFY(!editor.ToolBar()->isEnabled());
        QTest::keyClicks(editor.Editor(), "x");
        // The typed key does not change the read-only editor, so nothing could be saved over the
        // stored note.
        QVERIFY(!editor.Modified());
        editor.SetRtf("{\\rtf1 short}");
        // Loading a complete note shows no further message and makes the editor writable again.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(editor.Complete());
        QVERIFY(!editor.Editor()->isReadOnly());
    }

    // Numbered lists are written with their item numbers (counted in one pass); long lists
    // read as lists.
    void numberedListsKeepTheirNumbers() {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextListFormat numbers;
        numbers.setStyle(QTextListFormat::ListDecimal);
        c.createList(numbers);
        c.insertText("one");
        c.insertBlock();
        c.insertText("two");
        c.insertBlock();
        c.insertText("three");
        const QByteArray rtf = RtfText::Write(doc);
        // The marker text of the first and the third item shows that the numbers count up through
        // the whole list.
        QVERIFY(rtf.contains("{\\pntext 1.\\tab}"));
        QVERIFY(rtf.contains("{\\pntext 3.\\tab}"));
        QTextDocument back;
        RtfText::Read(rtf, back);
        QCOMPARE(back.toPlainText(), QString("one\ntwo\nthree"));
        QVERIFY(back.findBlockByNumber(2).textList());
        QCOMPARE(back.findBlockByNumber(2).textList()->format().style(), QTextListFormat::ListDecimal);

        // A long bullet list reads with every item a bullet item, and writes back the same.
        QByteArray bullets = "{\\rtf1 ";
        // Each item starts with \pard and its own bullet \pn group, so every paragraph must be
        // bound to a disc list on its own.
        for (int i = 0; i < 300; ++i) bullets += "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'95}}item\\par ";
        bullets += "\\pard end}";
        QTextDocument list;
        RtfText::Read(bullets, list);
        // Three hundred items plus the closing paragraph give 301 blocks.
        QCOMPARE(list.blockCount(), 301);
        for (int i = 0; i < 300; ++i) {
            QTextList* l = list.findBlockByNumber(i).textList();
            QVERIFY(l && l->format().style() == QTextListFormat::ListDisc);
        }
        // The last \pard has no \pn group, so "end" must fall outside the list.
        QVERIFY(!list.findBlockByNumber(300).textList());
        QTextDocument again;
        RtfText::Read(RtfText::Write(list), again);
        QCOMPARE(again.toPlainText(), list.toPlainText());
        // Writing the long list and reading it again keeps its last item in a list.
        QVERIFY(again.findBlockByNumber(299).textList());
    }

    void plainTextIsNotTakenForRtf() {
        QTextDocument doc;
        // Without a leading rtf group, the bytes are taken as text and both lines come back
        // unchanged.
        RtfText::Read(QByteArray("Jen text, žádné RTF.\nDruhý řádek"), doc);
        QCOMPARE(doc.toPlainText(), QString("Jen text, žádné RTF.\nDruhý řádek"));
        // The same document is reused, so an empty input must also clear the text read before.
        RtfText::Read(QByteArray(), doc);
        QVERIFY(doc.isEmpty());
    }
};

QTEST_MAIN(RtfTextTest)
#include "RtfTextTest.moc"
