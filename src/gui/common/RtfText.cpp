/*
 * Converts between a QTextDocument and RTF bytes. Writer walks the blocks and their fragments,
 * collecting fonts and colours into tables as it meets them, and puts the header and tables in
 * front of the body only at the end. Reader makes one pass over the bytes with a stack of
 * GroupState, one per open "{", and gathers plain characters in a buffer. The buffer goes into the
 * document through one cursor before any control word can change the format. Read and Write are
 * the entry points; Read also takes the non-RTF and over-size cases.
 */
#include "gui/common/RtfText.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <vector>

namespace orvelan {

namespace {

// Bytes 0x80..0xFF of the Windows code pages 1250 (Central European) and 1252 (Western), from
// the Unicode Consortium's mapping tables (MAPPINGS/VENDORS/MICSFT/WINDOWS/CP1250.TXT and
// CP1252.TXT); undefined bytes give U+FFFD.
const char16_t kCp1250[128] = {
    0x20ac, 0xfffd, 0x201a, 0xfffd, 0x201e, 0x2026, 0x2020, 0x2021, 0xfffd, 0x2030, 0x160, 0x2039, 0x15a, 0x164, 0x17d, 0x179,
    0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0xfffd, 0x2122, 0x161, 0x203a, 0x15b, 0x165, 0x17e, 0x17a,
    0xa0,   0x2c7,  0x2d8,  0x141,  0xa4,   0x104,  0xa6,   0xa7,   0xa8,   0xa9,   0x15e, 0xab,   0xac,  0xad,  0xae,  0x17b,
    0xb0,   0xb1,   0x2db,  0x142,  0xb4,   0xb5,   0xb6,   0xb7,   0xb8,   0x105,  0x15f, 0xbb,   0x13d, 0x2dd, 0x13e, 0x17c,
    0x154,  0xc1,   0xc2,   0x102,  0xc4,   0x139,  0x106,  0xc7,   0x10c,  0xc9,   0x118, 0xcb,   0x11a, 0xcd,  0xce,  0x10e,
    0x110,  0x143,  0x147,  0xd3,   0xd4,   0x150,  0xd6,   0xd7,   0x158,  0x16e,  0xda,  0x170,  0xdc,  0xdd,  0x162, 0xdf,
    0x155,  0xe1,   0xe2,   0x103,  0xe4,   0x13a,  0x107,  0xe7,   0x10d,  0xe9,   0x119, 0xeb,   0x11b, 0xed,  0xee,  0x10f,
    0x111,  0x144,  0x148,  0xf3,   0xf4,   0x151,  0xf6,   0xf7,   0x159,  0x16f,  0xfa,  0x171,  0xfc,  0xfd,  0x163, 0x2d9};
// Covers only bytes 0x80..0x9F; FromCodePage returns bytes from 0xA0 up unchanged for code page
// 1252.
const char16_t kCp1252High[32] = {
    0x20ac, 0xfffd, 0x201a, 0x192, 0x201e, 0x2026, 0x2020, 0x2021, 0x2c6, 0x2030, 0x160, 0x2039, 0x152, 0xfffd, 0x17d, 0xfffd,
    0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x2dc, 0x2122, 0x161, 0x203a, 0x153, 0xfffd, 0x17e, 0x178};

// Any code page other than 1250 is read as 1252, so a note declaring, say, \ansicpg1251 gets the
// 1252 characters for its high bytes.
QChar FromCodePage(int codePage, unsigned char byte) {
    if (byte < 0x80) return QChar(byte);
    if (codePage == 1250) return QChar(kCp1250[byte - 0x80]);
    if (byte < 0xa0) return QChar(kCp1252High[byte - 0x80]);
    return QChar(byte);  // 1252 equals Latin-1 from 0xA0
}

// ---------------------------------------------------------------- writing

QByteArray Escaped(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator || u == '\n') {
            out += "\\line ";
        } else if (u == QChar::Nbsp) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u >= 0x80) {
            // \uN takes a signed 16-bit number; one "?" for readers without Unicode.
            out += "\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(u))) + "?";
        }
    }
    return out;
}

class Writer {
public:
    // The body is built first because formatting its fragments fills fonts_ and colours_, which
    // the header must list.
    QByteArray Run(const QTextDocument& document) {
        QByteArray body;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            body += ParagraphStart(block);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid()) continue;
                body += "{" + CharFormat(fragment.charFormat()) + " " + Escaped(fragment.text()) + "}";
            }
            // A \par goes only between blocks, so reading the text back makes exactly as many
            // blocks as were written.
            if (block.next().isValid()) body += "\\par\n";
        }
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil " + Escaped(fonts_[i]) + ";}";
        // The colour table opens with an empty entry before the first ";", which is why
        // ColourIndex counts from 1.
        out += "}\n{\\colortbl;";
        for (const QColor& c : colours_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                   QByteArray::number(c.blue()) + ";";
        out += "}\n" + body + "}\n";
        return out;
    }

private:
    // Fragments with the same family share one entry; an empty family is written as "Arial".
    int FontIndex(const QString& family) {
        const QString name = family.isEmpty() ? QStringLiteral("Arial") : family;
        int i = fonts_.indexOf(name);
        if (i < 0) {
            fonts_ << name;
            i = fonts_.size() - 1;
        }
        return i;
    }
    // The first colour met gets \cf1, the second \cf2, and so on; a repeated colour reuses its
    // number.
    int ColourIndex(const QColor& colour) {
        int i = colours_.indexOf(colour);
        if (i < 0) {
            colours_ << colour;
            i = colours_.size() - 1;
        }
        return i + 1;  // entry 0 is the default colour
    }

    // Each paragraph starts with \pard, so no alignment or list carries over from the one before
    // it.
    QByteArray ParagraphStart(const QTextBlock& block) {
        QByteArray out = "\\pard";
        const Qt::Alignment a = block.blockFormat().alignment();
        if (a & Qt::AlignHCenter) out += "\\qc";
        else if (a & Qt::AlignRight) out += "\\qr";
        else if (a & Qt::AlignJustify) out += "\\qj";
        else out += "\\ql";
        if (QTextList* list = block.textList()) {
            // Only a decimal list is written as numbered; every other list style is written as a
            // bullet list.
            const bool numbered = list->format().style() == QTextListFormat::ListDecimal;
            // The blocks come in document order, so counting them numbers the items without
            // asking the list (which searches its items at each call).
            const int item = ++itemsWritten_[list];
            // The \pntext marker is for readers without list support; Reader drops it and rebuilds
            // the list from the \pn group. Example: the third block of a decimal list gets "3.".
            const QByteArray marker = numbered ? QByteArray::number(item) + "." : "\\'95";
            out += "\\fi-360\\li720{\\pntext " + marker + "\\tab}{\\*\\pn" +
                   (numbered ? QByteArray("\\pnlvlbody\\pndec") : QByteArray("\\pnlvlblt{\\pntxtb\\'95}")) + "}";
        }
        return out + "\n";
    }

    // Each fragment opens with \plain, so its group states its whole format and does not depend on
    // the fragment before it.
    QByteArray CharFormat(const QTextCharFormat& f) {
        QByteArray out = "\\plain\\f" + QByteArray::number(FontIndex(f.fontFamilies().toStringList().value(0)));
        const double size = f.fontPointSize();
        // RTF sizes are in half-points: 10.5 pt is written \fs21.
        if (size > 0) out += "\\fs" + QByteArray::number(static_cast<int>(std::lround(size * 2)));
        if (f.fontWeight() >= QFont::Bold) out += "\\b";
        if (f.fontItalic()) out += "\\i";
        if (f.fontUnderline()) out += "\\ul";
        if (f.fontStrikeOut()) out += "\\strike";
        // A colour is written only when the fragment sets one, so text in the default colour stays
        // default when read back.
        if (f.hasProperty(QTextFormat::ForegroundBrush)) out += "\\cf" + QByteArray::number(ColourIndex(f.foreground().color()));
        return out;
    }

    QStringList fonts_;
    QList<QColor> colours_;
    // These counts are keyed by list pointers, which are valid only for the one document of this
    // Run.
    QHash<const QTextList*, int> itemsWritten_;
};

// ---------------------------------------------------------------- reading

constexpr int kBulletListChunk = 64;
constexpr int kNumberedListChunk = 1000;

// Each "{" pushes a copy of the enclosing state, so an inner group inherits its format and flags,
// and its "}" restores the outer one. font is -1 until a \f selects one.
struct GroupState {
    QTextCharFormat format;
    int font = -1;
    bool skip = false;       // a destination whose text is not shown
    bool fontTable = false;
    bool colourTable = false;
    bool listText = false;   // {\pntext ...}: the marker of a list item, rebuilt by the document
    int unicodeSkip = 1;
};

class Reader {
public:
    // Keeps a reference to `rtf`, so the bytes must outlive the Reader. The cursor starts in the
    // document that Read has just cleared.
    Reader(const QByteArray& rtf, QTextDocument& document) : in_(rtf), cursor_(&document) {}

    // One pass over the text: every byte is looked at a bounded number of times, and the
    // document takes its text in runs inside one edit block (laid out once, at the end).
    RtfText::Result Run() {
        stack_.push_back(GroupState());
        const qsizetype n = in_.size();
        qsizetype i = 0;
        // The loop stops as soon as a bound is hit; text after that point is not read.
        while (i < n && result_ == RtfText::Result::Complete) {
            const char c = in_[i];
            if (c == '{') {
                FlushText();
                pendingSkip_ = 0;  // the characters after \uN never reach past a group's edge
                // The base entry counts too. After k open groups the stack holds k+1 entries, so
                // 128 nested groups are accepted and opening the 129th gives TooDeep.
                if (static_cast<int>(stack_.size()) > RtfText::kMaxGroupDepth) {
                    result_ = RtfText::Result::TooDeep;
                    break;
                }
                stack_.push_back(stack_.back());
                ++i;
                // "{\*\dest" marks a destination a reader may skip.
                if (i + 1 < n && in_[i] == '\\' && in_[i + 1] == '*') {
                    stack_.back().skip = true;
                    i += 2;
                }
            } else if (c == '}') {
                FlushText();
                pendingSkip_ = 0;
                // A font-table entry such as "{\f1\fnil Arial;}" ends at its own "}", after
                // FlushText has added its last characters to fontName_.
                if (stack_.back().fontTable && !fontName_.isEmpty()) EndFontEntry();
                if (stack_.size() > 1) stack_.pop_back();
                ++i;
            } else if (c == '\\') {
                i = ControlAt(i + 1);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                // Plain bytes are taken as Latin-1; only \'hh goes through the code page.
                if (pendingSkip_ > 0) --pendingSkip_;
                else text_ += QLatin1Char(c);
                ++i;
            }
        }
        // The last block never sees a \par, so it gets its paragraph format and list here.
        FlushText();
        FinishBlock();
        return result_;
    }

private:
    // Reads the control word or symbol whose first character is at `i`; returns the index
    // after it.
    qsizetype ControlAt(qsizetype i) {
        const qsizetype n = in_.size();
        // A backslash at the very end of the input is ignored.
        if (i >= n) return i;
        const char d = in_[i];
        if (d == '\\' || d == '{' || d == '}') {
            Text(QChar(d));
            return i + 1;
        }
        if (d == '\'') {
            bool ok = false;
            const int byte = in_.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) Text(FromCodePage(CodePage(), static_cast<unsigned char>(byte)));
            return std::min(i + 3, n);
        }
        // Of the control symbols only "\~" and a backslash before a line break have an effect; any
        // other symbol is read and ignored.
        if (!std::isalpha(static_cast<unsigned char>(d))) {
            if (pendingSkip_ > 0) --pendingSkip_;  // a control symbol counts as one character
            else if (d == '~') Text(QChar(QChar::Nbsp));
            else if (d == '\n' || d == '\r') Paragraph();
            return i + 1;
        }
        // A control word: letters (at most 32, as RTF allows), then an optional signed
        // number of at most 10 digits, then an optional space that belongs to it.
        qsizetype j = i;
        while (j < n && j - i < 32 && std::isalpha(static_cast<unsigned char>(in_[j]))) ++j;
        const QByteArray word = in_.mid(i, j - i);
        bool hasParam = false;
        long long param = 0;
        qsizetype k = j;
        const bool negative = k < n && in_[k] == '-';
        if (negative) ++k;
        const qsizetype digits = k;
        while (k < n && std::isdigit(static_cast<unsigned char>(in_[k]))) {
            // Digits past the tenth are read but not added, so "\fs99999999999" takes 9999999999,
            // which the clamp turns into 2147483647.
            if (k - digits < 10) param = param * 10 + (in_[k] - '0');
            ++k;
        }
        if (k > digits) {
            hasParam = true;
            if (negative) param = -param;
            param = std::clamp<long long>(param, INT32_MIN, INT32_MAX);
        } else if (negative) {
            // The index goes back to the "-", which is then read as ordinary text.
            k = j;  // a lone "-" is text
        }
        if (k < n && in_[k] == ' ') ++k;
        if (word == "u" && hasParam) {
            pendingSkip_ = 0;
            // A signed 16-bit number; anything else is no character of the Basic Plane.
            if (param >= -32768 && param <= 65535)
                text_ += QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param));
            else
                text_ += QChar(QChar::ReplacementCharacter);
            pendingSkip_ = stack_.back().unicodeSkip;
        } else if (pendingSkip_ > 0) {
            --pendingSkip_;  // a control word counts as one character of the fallback
        } else {
            // Without a number, p is 0 and hasParam is false; ControlWord tells "\b" from "\b0" by
            // hasParam.
            ControlWord(word, hasParam, static_cast<int>(param));
        }
        return k;
    }

    // Uses the code page from the current font's \fcharset where the font table gave one;
    // otherwise the \ansicpg value, 1252 by default.
    int CodePage() const {
        const int font = stack_.back().font;
        return fontCodePage_.value(font, codePage_);
    }

    void Text(QChar c) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        text_ += c;
    }

    // Text outside the tables goes in as one run, in the format of the innermost open group.
    // Callers flush before changing that format.
    void FlushText() {
        if (text_.isEmpty()) return;
        const GroupState& s = stack_.back();
        if (s.fontTable) {
            fontName_ += text_;
        } else if (s.colourTable) {
            // Each ";" ends one colour entry.
            for (const QChar c : text_)
                if (c == QLatin1Char(';')) {
                    // An entry with no \red, \green or \blue gives an invalid QColor. Example: the
                    // leading ";" of "{\colortbl;\red255\green0\blue0;}" gives entry 0 invalid and
                    // entry 1 red.
                    colours_ << (colourSet_ ? colour_ : QColor());
                    colour_ = QColor(0, 0, 0);
                    colourSet_ = false;
                }
        } else if (!s.skip && !s.listText) {
            cursor_.insertText(text_, s.format);
        }
        text_.clear();
    }

    // Example: "Arial;" with surrounding spaces is stored as "Arial" under the entry's \f number;
    // a later entry with the same number replaces it.
    void EndFontEntry() {
        QString name = fontName_.trimmed();
        if (name.endsWith(QLatin1Char(';'))) name.chop(1);
        fontNames_.insert(fontEntry_, name.trimmed());
        fontName_.clear();
    }

    void Paragraph() {
        FlushText();
        // A \par inside a skipped destination neither counts nor breaks the text.
        if (stack_.back().skip) return;
        // The 50001st \par gives TooLarge, so at most 50000 breaks, that is 50001 blocks, reach
        // the document.
        if (++paragraphs_ > RtfText::kMaxParagraphs) {
            result_ = RtfText::Result::TooLarge;
            return;
        }
        // The ending block takes the properties gathered since the last break. The new block
        // starts with the same format until the next \pard.
        FinishBlock();
        cursor_.insertBlock(blockFormat_);
    }

    // Gives the block just ended its paragraph properties and list.
    void FinishBlock() {
        cursor_.setBlockFormat(blockFormat_);
        if (listStyle_ != QTextListFormat::ListStyleUndefined) {
            // Each item added to a list makes the document revisit every item of that list
            // (to renumber them), so one long list costs the square of its length. A long
            // bullet list is therefore made of lists of a few dozen items, which look the same;
            // a numbered list starts counting anew only after a thousand items.
            const int chunk = listStyle_ == QTextListFormat::ListDecimal ? kNumberedListChunk : kBulletListChunk;
            // The current list is continued only with the same style, under its chunk size, and
            // when the block just before is in that list. Any other paragraph between items starts
            // a new list; e.g. a 65th bullet in a row begins a fresh list.
            if (currentList_ && currentList_->format().style() == listStyle_ && listItems_ < chunk &&
                cursor_.block().previous().isValid() && cursor_.block().previous().textList() == currentList_) {
                currentList_->add(cursor_.block());
                ++listItems_;
            } else {
                QTextListFormat lf;
                lf.setStyle(listStyle_);
                // createList makes the cursor's block the first item of the new list.
                currentList_ = cursor_.createList(lf);
                listItems_ = 1;
            }
        } else {
            // Leaving the list here makes the next list paragraph start a list of its own.
            currentList_ = nullptr;
        }
    }

    void ControlWord(const QByteArray& w, bool hasParam, int p) {
        GroupState& s = stack_.back();
        // \par is taken before the flush below because Paragraph flushes by itself.
        if (w == "par") return Paragraph();
        // Flushing first keeps text read so far in the format it had before this word changes it;
        // unknown words only cause this flush.
        FlushText();
        // The table groups are marked as skipped; their text reaches only FlushText's table
        // branches and never the document.
        if (w == "fonttbl") { s.fontTable = true; s.skip = true; }
        else if (w == "colortbl") { s.colourTable = true; s.skip = true; }
        else if (w == "ansicpg" && hasParam) codePage_ = p;
        else if (w == "uc" && hasParam) s.unicodeSkip = std::clamp(p, 0, RtfText::kMaxUnicodeSkip);
        else if (w == "f" && hasParam) {
            // In the font table \fN starts entry N. Elsewhere it selects font N, and the family is
            // set only when the table has already named that number.
            if (s.fontTable) { fontEntry_ = p; fontName_.clear(); }
            else {
                s.font = p;
                if (fontNames_.contains(p)) s.format.setFontFamilies({fontNames_.value(p)});
            }
        }
        else if (w == "fcharset" && hasParam && s.fontTable) {
            // Only \fcharset 238 and 0 give an entry its own code page; other values leave it to
            // \ansicpg.
            if (p == 238) fontCodePage_.insert(fontEntry_, 1250);
            else if (p == 0) fontCodePage_.insert(fontEntry_, 1252);
        }
        else if (w == "red" && hasParam) { colour_.setRed(p); colourSet_ = true; }
        else if (w == "green" && hasParam) { colour_.setGreen(p); colourSet_ = true; }
        else if (w == "blue" && hasParam) { colour_.setBlue(p); colourSet_ = true; }
        else if (w == "fs" && hasParam) s.format.setFontPointSize(p / 2.0);
        else if (w == "b") s.format.setFontWeight(hasParam && p == 0 ? QFont::Normal : QFont::Bold);
        else if (w == "i") s.format.setFontItalic(!(hasParam && p == 0));
        else if (w == "ul") s.format.setFontUnderline(!(hasParam && p == 0));
        else if (w == "ulnone") s.format.setFontUnderline(false);
        else if (w == "strike") s.format.setFontStrikeOut(!(hasParam && p == 0));
        else if (w == "cf" && hasParam) {
            // Entry 0 of the colour table is the default colour.
            if (p > 0 && p < colours_.size() && colours_[p].isValid()) s.format.setForeground(colours_[p]);
            else s.format.clearForeground();
        }
        else if (w == "plain") {
            // \plain resets bold, size, colour and the rest, but keeps the selected font and its
            // family.
            const int font = s.font;
            s.format = QTextCharFormat();
            if (fontNames_.contains(font)) s.format.setFontFamilies({fontNames_.value(font)});
        }
        else if (w == "pard") { blockFormat_ = QTextBlockFormat(); listStyle_ = QTextListFormat::ListStyleUndefined; }
        else if (w == "ql") blockFormat_.setAlignment(Qt::AlignLeft);
        else if (w == "qc") blockFormat_.setAlignment(Qt::AlignHCenter);
        else if (w == "qr") blockFormat_.setAlignment(Qt::AlignRight);
        else if (w == "qj") blockFormat_.setAlignment(Qt::AlignJustify);
        else if (w == "line") { if (!s.skip) cursor_.insertText(QString(QChar::LineSeparator), s.format); }
        else if (w == "tab") { if (!s.skip && !s.listText) cursor_.insertText(QStringLiteral("\t"), s.format); }
        else if (w == "pntext") s.listText = true;
        else if (w == "pnlvlblt") listStyle_ = QTextListFormat::ListDisc;
        else if (w == "pndec") listStyle_ = QTextListFormat::ListDecimal;
        else if (w == "pict" || w == "info" || w == "stylesheet" || w == "header" || w == "footer" ||
                 w == "object" || w == "field" || w == "listtable" || w == "listoverridetable" || w == "xmlnstbl")
            s.skip = true;
    }

    const QByteArray& in_;
    // Stays at the end of the document; every insertion is made there, in input order.
    QTextCursor cursor_;
    std::vector<GroupState> stack_;
    QString text_;
    int pendingSkip_ = 0;  // characters still to drop after \uN
    int paragraphs_ = 0;
    RtfText::Result result_ = RtfText::Result::Complete;
    int codePage_ = 1252;
    // Keyed by font number; filled only by \fcharset inside the font table.
    QMap<int, int> fontCodePage_;
    QMap<int, QString> fontNames_;
    // Number of the font-table entry being read.
    int fontEntry_ = 0;
    QString fontName_;
    QList<QColor> colours_;
    QColor colour_ = QColor(0, 0, 0);
    // Tells an entry that named no component from an explicit black one.
    bool colourSet_ = false;
    // Paragraph properties since the last \pard, applied to the block when it ends.
    QTextBlockFormat blockFormat_;
    QTextListFormat::Style listStyle_ = QTextListFormat::ListStyleUndefined;
    QTextList* currentList_ = nullptr;
    // Items in currentList_, compared with the chunk size.
    int listItems_ = 0;
};

}  // namespace

// A new Writer for each call, so the font and colour tables start empty.
QByteArray RtfText::Write(const QTextDocument& document) { return Writer().Run(document); }

RtfText::Result RtfText::Read(const QByteArray& rtf, QTextDocument& document) {
    // Inserting into a document that is shown lays out the paragraph again at every
    // insertion; inside one edit block, and without recording undo steps, the whole text is
    // laid out once.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    // The old content is removed in any case, including for empty input.
    document.clear();
    QTextCursor block(&document);
    block.beginEditBlock();
    Result result = Result::Complete;
    // A cut at the byte bound can fall inside a group; groups left open at the end are simply
    // never closed.
    const QByteArray text = rtf.size() > kMaxBytes ? rtf.left(kMaxBytes) : rtf;
    // Only a text beginning with "{\rtf", after leading and trailing whitespace is trimmed, goes
    // to the RTF reader.
    if (!text.trimmed().startsWith("{\\rtf")) {
        QString plain = QString::fromUtf8(text);
        if (plain.count(QLatin1Char('\n')) > kMaxParagraphs) {
            qsizetype at = -1;
            // The loop finds the 50001st newline, and the cut keeps the text before it: 50000
            // breaks, the same count the RTF reader allows.
            for (int line = 0; line <= kMaxParagraphs; ++line) at = plain.indexOf(QLatin1Char('\n'), at + 1);
            plain.truncate(at);
            result = Result::TooLarge;
        }
        block.insertText(plain);
    } else {
        result = Reader(text, document).Run();
    }
    block.endEditBlock();
    document.setUndoRedoEnabled(undo);
    // Over-size input reports TooLarge even when the reader itself returned Complete or TooDeep.
    if (rtf.size() > kMaxBytes) result = Result::TooLarge;
    return result;
}

}  // namespace orvelan
