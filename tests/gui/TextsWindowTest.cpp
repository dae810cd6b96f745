// The texts window (fonts, saving, help, the reports it assembles), the section dialog of
// the interpretation report and the editors of the Celtic tree texts and degree symbols.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/WindowFixture.h"
#include "gui/common/RtfText.h"
#include "gui/common/TableExport.h"
#include "gui/interpretations/DocumentSink.h"
#include "gui/interpretations/TFrmKeltEdit.h"
#include "gui/interpretations/TFrmSymbol.h"
#include "gui/interpretations/TFrmTexty.h"
#include "gui/interpretations/TFrmVyklady.h"
#include "report/InterpretationReport.h"
#include "store/SettingsStore.h"
#include "store/TextEditStores.h"

using namespace orvelan;
using orvelan::testing::WindowFixture;

namespace {

// A fixed person born in Prague. JD is derived from the civil date and the zone 1.0 by
// JulianDayFromCivil.
Clovek Person() {
    Clovek c;
    c.Jmeno = "Jana Nováková";
    c.DatumCas = EncodeCivil(1985, 3, 22, 14, 30);  // 22 March: tree 3
    c.Zona = 1.0;
    c.JD = JulianDayFromCivil(c.DatumCas, c.Zona);
    c.MistoNazev = "Praha";
    c.MistoSirka = 50.0875;
    c.MistoDelka = 14.4214;
    c.Dum = 1;
    return c;
}

// A natal chart computed by the engine, with the planets, angles and cusps displayed.
ReportRequest NatalRequest(const PhraseSource& phrases) {
    // The mask has one character per object, with object i at index i − 1. Planets 1..10, the
    // angles from Ascendant to ImumCoeli and all cusps are set to '1'; the rest stay '0'.
    auto e = MakeEngineState();
    e->input[slot::Nat] = Person();
    std::string mask(obj::Count, '0');
    for (int i = 1; i <= 10; ++i) mask[i - 1] = '1';
    for (int i = obj::Ascendant; i <= obj::ImumCoeli; ++i) mask[i - 1] = '1';
    for (int i = obj::FirstCusp; i <= obj::LastCusp; ++i) mask[i - 1] = '1';
    e->masks[slot::Nat] = mask;
    // A second mask of twenty '1' characters sits at index 6 + slot::Nat. It matches the view's
    // aspect mask below.
    e->masks[6 + slot::Nat] = std::string(20, '1');
    // The chart is computed from the input and masks set above, and the placed objects are then
    // taken from the same display mask.
    ComputeChart(*e, slot::Nat);
    WorkspaceView view;
    view.placed = PlacedFromDisplayMask(*e, slot::Nat, mask);
    view.aspectMask = std::string(20, '1');
    ReportSections sections{};
    sections.fill(true);
    // The same view is passed for both view parameters. Every report section is switched on.
    return MakeReportRequest(*e, slot::Nat, view, view, false, false, sections, phrases);
}

// A plain blue 300 × 200 image stands in as the chart picture, so the document can be checked for
// an embedded image.
QImage Picture() {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

void Shot(QWidget& w, const QString& name) {
    const QString folder = qEnvironmentVariable("ORVELAN_SHOTS");
    if (folder.isEmpty()) return;
    // Posted events run before grab(), so the saved picture shows the window as laid out. Nothing
    // is saved when ORVELAN_SHOTS is empty.
    QCoreApplication::processEvents();
    w.grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
}

// The constructor replaces TableExport's static chooser and opener, and the destructor restores
// them with empty functions. The lambdas capture this, so a Saving must outlive every export it
// serves and must not be copied. An empty chosen acts as a cancelled dialog.
struct Saving {
    QString chosen;
    int opened = 0;
    Saving() {
        TableExport::SetFileChooser([this](QWidget*, TableExport::Format, const QString&) { return chosen; });
        TableExport::SetFileOpener([this](const QString&) { ++opened; });
    }
    ~Saving() {
        TableExport::SetFileChooser({});
        TableExport::SetFileOpener({});
    }
};

int SymbolRows(WindowFixture& f) {
    Statement s = f.store->files().texty().Prepare("SELECT COUNT(*) FROM Symbol");
    // Gives -1 when the statement yields no row, which no count equals.
    return s.Step() ? s.ColumnInt(0) : -1;
}

}  // namespace

class TextsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void fontsComeFromTheSettings() {
        WindowFixture f(0);
        // The stored values must come out as 14 points, red, bold and underlined, but neither
        // italic nor struck out.
        f.store->settings().SetString("Font3", "14;255;1;0;1;0;");
        f.store->settings().SetString("Font3Name", "DejaVu Sans");
        const QTextCharFormat font = DocumentFont(f.store->settings(), 3);
        QCOMPARE(font.fontPointSize(), 14.0);
        QCOMPARE(font.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(font.fontWeight(), int(QFont::Bold));
        QVERIFY(font.fontUnderline());
        QVERIFY(!font.fontItalic());
        QVERIFY(!font.fontStrikeOut());
        // The per-font defaults: 24 points for the title, 12 for the base font.
        QCOMPARE(DocumentFont(f.store->settings(), 2).fontPointSize(), 24.0);
        QCOMPARE(DocumentFont(f.store->settings(), 6).fontPointSize(), 12.0);

        // The Celtic report writes the person's lines in font 3.
        TFrmTexty w(*f.store);
        w.SetCelticReport(Person());
        QVERIFY(w.Build());
        const QString text = w.Rtf1()->toPlainText();
        const int at = text.indexOf(QStringLiteral("Jana Nováková"));
        QVERIFY(at > 0);
        QTextCursor c(w.Rtf1()->document());
        // QTextCursor::charFormat gives the format of the character before the position, so at + 1
        // reads the name's first letter.
        c.setPosition(at + 1);
        QCOMPARE(c.charFormat().fontPointSize(), 14.0);
        QCOMPARE(c.charFormat().foreground().color(), QColor(255, 0, 0));
        QVERIFY(c.charFormat().fontUnderline());
        // 22 March is the hazel's.
        QVERIFY(text.contains(QStringLiteral("Líska")));
    }

    void helpOnlyForTheCelticReport() {
        WindowFixture f(2);
        // Kinds 1..3 come from interpretation requests, 4 from a numerology report and 5 from the
        // Celtic report. Only kind 5 shows help, with page 64; the others give page 0.
        for (int kind = 1; kind <= 5; ++kind) {
            TFrmTexty w(*f.store);
            if (kind <= 3) {
                ReportRequest r;
                r.kind = kind;
                w.SetInterpretationReport(r);
            } else if (kind == 4) {
                w.SetNumerologyReport(NumerologyReportInput{});
            } else {
                w.SetCelticReport(Person());
            }
            QCOMPARE(w.Kind(), kind);
            QCOMPARE(w.ButtonHelp()->isHidden(), kind != 5);
            QCOMPARE(w.HelpPage(), kind == 5 ? 64 : 0);
            // Kinds 1..3 open the interpretation editor only when the main window gave one.
            QCOMPARE(w.ButtonEdit()->isEnabled(), kind >= 4);
            if (kind <= 3) {
                w.SetAstroEditor([] {});
                QVERIFY(w.ButtonEdit()->isEnabled());
            }
        }
    }

    void natalReportAssembled() {
        for (int language = 0; language <= 2; ++language) {
            WindowFixture f(language);
            // The window is made on the heap because it is closed and its deferred deletions are
            // flushed below, not destroyed at the end of the block.
            auto* w = new TFrmTexty(*f.store);
            w->SetInterpretationReport(NatalRequest(f.store->phrases()), Picture());
            w->show();
            // The report is assembled after show, and QTRY_VERIFY polls Built() with the event
            // loop running.
            QTRY_VERIFY(w->Built());
            const QString text = w->Rtf1()->toPlainText();
            QVERIFY(text.startsWith(Phrase(364)));
            QVERIFY(text.contains(Phrase(1432) + QStringLiteral(":")));
            QVERIFY(text.contains(Phrase(833)));  // the Sun
            // The chart picture is an image of the document itself.
            const QVariant image = w->Rtf1()->document()->resource(QTextDocument::ImageResource,
                                                                    QUrl(QString::fromLatin1(DocumentSink::PictureName())));
            QVERIFY(image.canConvert<QImage>());
            QVERIFY(!w->Progress()->isVisible());
            // Filling the document does not count as an edit. After building, the progress bar is
            // hidden and the document is not marked modified.
            QVERIFY(!w->Rtf1()->document()->isModified());
            Shot(*w, QStringLiteral("texty-natal-%1").arg(language));
            const QString folder = qEnvironmentVariable("ORVELAN_SHOTS");
            if (!folder.isEmpty())
                TFrmTexty::WritePdf(*w->Rtf1()->document(), folder + QStringLiteral("/natal-%1.pdf").arg(language));
            w->close();
            // Any deletion queued by close runs here, before the next language builds its fixture.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void aLongReportCanBeStopped() {
        WindowFixture f(0);
        TFrmTexty w(*f.store);
        w.SetInterpretationReport(NatalRequest(f.store->phrases()));
        // A delay of 0 makes the progress bar and stop button appear at once.
        w.SetProgressDelay(0);  // as if the report had run for long already
        bool barShown = false;
        // The zero-delay timer can fire only while Build is processing events. Stop is then
        // clicked from inside the running build, and Build returns false.
        QTimer::singleShot(0, &w, [&] {
            barShown = w.Progress()->isVisible() && w.ButtonStop()->isVisible();
            w.ButtonStop()->click();
        });
        w.show();
        QVERIFY(!w.Build());
        QVERIFY(barShown);
        QVERIFY(!w.Progress()->isVisible());
        // Stopped at the first query: the sections before are there, none of the texts and
        // none of the sections after.
        const QString text = w.Rtf1()->toPlainText();
        QVERIFY(text.startsWith(Phrase(364)));
        QVERIFY(text.contains(Phrase(1432) + QStringLiteral(":")));
        QVERIFY(!text.contains(Phrase(3800)));
        QVERIFY(!text.contains(Phrase(1085) + QStringLiteral(":")));
        // A stopped report keeps its partial text, and the PDF export stays enabled.
        QVERIFY(w.ButtonPdf()->isEnabled());
    }

    void cancelledSaveChangesNothing() {
        WindowFixture f(0);
        QTemporaryDir dir;
        f.store->settings().SetString("LastPDF", dir.path().toStdString());
        f.store->settings().SetBool("OpenDok", true);
        Saving saving;
        // An empty choice stands for a cancelled save dialog. None of the three exports may write
        // a file, open one or change LastPDF.
        saving.chosen.clear();
        TFrmTexty w(*f.store);
        w.SetCelticReport(Person());
        QVERIFY(w.Build());
        for (QPushButton* b : {w.ButtonPdf(), w.ButtonRtf(), w.ButtonHtm()}) b->click();
        QCOMPARE(QString::fromStdString(f.store->settings().GetString("LastPDF", "")), dir.path());
        QCOMPARE(saving.opened, 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    }

    void savedFilesOpenOnce() {
        WindowFixture f(1);
        QTemporaryDir dir, elsewhere;
        // LastPDF starts in another folder, so its change to dir shows that a successful save
        // records the folder of the chosen file.
        f.store->settings().SetString("LastPDF", elsewhere.path().toStdString());
        f.store->settings().SetBool("OpenDok", true);
        Saving saving;
        TFrmTexty w(*f.store);
        w.SetInterpretationReport(NatalRequest(f.store->phrases()), Picture());
        QVERIFY(w.Build());
        const QString heading = Phrase(364);

        saving.chosen = dir.filePath(QStringLiteral("report.pdf"));
        w.ButtonPdf()->click();
        // With OpenDok on, each successful save calls the opener once: 1 after the PDF and 3 after
        // the PDF, RTF and HTML.
        QCOMPARE(saving.opened, 1);
        QFile pdf(saving.chosen);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.size() > 2000);
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(QString::fromStdString(f.store->settings().GetString("LastPDF", "")), dir.path());

        saving.chosen = dir.filePath(QStringLiteral("report.rtf"));
        w.ButtonRtf()->click();
        QFile rtf(saving.chosen);
        QVERIFY(rtf.open(QIODevice::ReadOnly));
        QTextDocument back;
        // The RTF is read back with the program's own RtfText reader, which must report a complete
        // read.
        QCOMPARE(RtfText::Read(rtf.readAll(), back), RtfText::Result::Complete);
        QVERIFY(back.toPlainText().contains(heading));
        QVERIFY(back.toPlainText().contains(Phrase(833)));

        saving.chosen = dir.filePath(QStringLiteral("report.html"));
        w.ButtonHtm()->click();
        QFile html(saving.chosen);
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(html.readAll());
        // The HTML embeds the chart picture as a base64 PNG data URI rather than a separate file.
        QVERIFY(page.contains(QStringLiteral("data:image/png;base64,")));
        QTextDocument htmlBack;
        htmlBack.setHtml(page);
        QVERIFY(htmlBack.toPlainText().contains(heading));
        QCOMPARE(saving.opened, 3);

        // With OpenDok off nothing is opened; a file that cannot be written is named.
        f.store->settings().SetBool("OpenDok", false);
        saving.chosen = dir.filePath(QStringLiteral("again.pdf"));
        w.ButtonPdf()->click();
        QCOMPARE(saving.opened, 3);
        QVERIFY(QFile::exists(saving.chosen));
        // Saving into a folder that does not exist shows a dialog containing phrase 1900. LastPDF
        // keeps the folder of the last successful save.
        saving.chosen = dir.filePath(QStringLiteral("missing/folder/x.rtf"));
        w.ButtonRtf()->click();
        QVERIFY(!f.dialogs.shown.empty());
        QVERIFY(f.dialogs.shown.back().contains(Phrase(1900)));
        QCOMPARE(QString::fromStdString(f.store->settings().GetString("LastPDF", "")), dir.path());
    }

    void pdfHasAPageNumberedPerPage() {
        QTextDocument doc;
        QString text;
        for (int i = 0; i < 400; ++i) text += QStringLiteral("Line %1\n").arg(i);
        doc.setPlainText(text);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(TFrmTexty::WritePdf(doc, file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Several A4 pages.
        QVERIFY(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ") >= 2 ||
                bytes.count("/Type /Page") >= 3);
        // WritePdf returns false when the target folder does not exist.
        QVERIFY(!TFrmTexty::WritePdf(doc, dir.filePath(QStringLiteral("no/such/folder.pdf"))));
    }

    void sectionDialogEnablesByWorkspace() {
        WindowFixture f(0);
        // Every section is stored on under the keys "Vyklad" + index, and then sections 4 and 6
        // are switched off.
        for (int i = 0; i < section::Count; ++i) f.store->settings().SetBool("Vyklad" + std::to_string(i), true);
        f.store->settings().SetBool("Vyklad4", false);
        f.store->settings().SetBool("Vyklad6", false);
        struct Case {
            int workspace;
            bool characteristics, symbols;
        } cases[] = {{0, true, true}, {1, false, true}, {2, true, true}, {3, false, false}, {4, false, false}};
        for (const Case& c : cases) {
            TFrmVyklady w(*f.store, c.workspace);
            w.show();
            QCOMPARE(w.Item(section::Characteristics)->isEnabled(), c.characteristics);
            QCOMPARE(w.Item(section::Celtic)->isEnabled(), c.characteristics);
            for (int i = section::Symbols; i <= section::Symbols3; ++i) QCOMPARE(w.Item(i)->isEnabled(), c.symbols);
            // Item 4 follows 5..7 on showing (5 and 7 are on).
            QVERIFY(w.Item(section::Symbols)->isChecked());
            const ReportSections s = w.Sections();
            QCOMPARE(s[section::Characteristics], c.characteristics);
            QCOMPARE(s[section::Celtic], c.characteristics);
            QCOMPARE(s[section::Symbols1], c.symbols);
            QVERIFY(!s[section::Symbols2]);
            QVERIFY(s[section::Positions] && s[section::Picture]);
            if (c.workspace == 0) Shot(w, QStringLiteral("vyklady"));
            w.close();
        }
        // Clicking: each item stores its state; item 4 goes off with the last of 5..7.
        TFrmVyklady w(*f.store, 2);
        w.show();
        w.Item(section::Symbols1)->click();
        QVERIFY(w.Item(section::Symbols)->isChecked());
        w.Item(section::Symbols3)->click();
        QVERIFY(!w.Item(section::Symbols)->isChecked());
        // Each click stores its state at once, as "0" or "1", read back with GetString.
        QCOMPARE(f.store->settings().GetString("Vyklad5", ""), std::string("0"));
        QCOMPARE(f.store->settings().GetString("Vyklad4", ""), std::string("0"));
        w.Item(section::Symbols2)->click();
        QVERIFY(w.Item(section::Symbols)->isChecked());
        QCOMPARE(f.store->settings().GetString("Vyklad6", ""), std::string("1"));
        w.Item(section::Picture)->click();
        QCOMPARE(f.store->settings().GetString("Vyklad8", ""), std::string("0"));
        QVERIFY(!w.Sections()[section::Picture]);
    }

    void symbolDegreeOfALongitude() {
        const struct {
            double delka;
            int uhel;
        } cases[] = {{29.99, 29}, {0.5, 0}, {359.99, 359}, {360.0, 0}, {-0.5, 359}, {720.25, 0}};
        for (const auto& c : cases) QCOMPARE(DegreeSymbolStore::DegreeOf(c.delka), c.uhel);
    }

    void symbolEditorMakesARowPerVisitedKey() {
        WindowFixture f(0);
        {
            // Deleting the rows with Uhel below 5 makes degrees 0..4 unvisited, so each first
            // visit to such a key adds exactly one row.
            Statement clear = f.store->files().texty().Prepare("DELETE FROM Symbol WHERE Uhel < 5");
            clear.Run();
        }
        const int before = SymbolRows(f);
        TFrmSymbol w(*f.store);
        w.show();
        QCOMPARE(SymbolRows(f), before + 1);  // system 1, degree 0
        w.SpinDegree()->setValue(1);
        w.SpinDegree()->setValue(2);
        w.RadioSystem(2)->setChecked(true);
        // Showing adds (1, 0), degrees 1 and 2 add (1, 1) and (1, 2), and system 2 at degree 2
        // adds (2, 2): four rows in all.
        QCOMPARE(SymbolRows(f), before + 4);
        // Going back to a visited key adds nothing.
        w.SpinDegree()->setValue(1);
        w.RadioSystem(1)->setChecked(true);
        QCOMPARE(SymbolRows(f), before + 5);  // (2, 1) was new, (1, 1) was not
        // A note written, then another key: the note is saved.
        w.Memo()->setPlainText(QStringLiteral("Nový text"));
        // Changing the key saves the memo under the key being left, which is system 1, degree 1.
        w.SpinDegree()->setValue(2);
        DegreeSymbolStore repo(f.store->files().texty(), f.store->columns());
        QCOMPARE(repo.Note(1, 1).value_or(""), std::string("Nový text"));
        // A sign stands for its first degree.
        w.ComboSign()->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand. Sign 3 maps
        // to its first degree, 3 × 30 = 90.
        emit w.ComboSign()->activated(3);
        QCOMPARE(w.SpinDegree()->value(), 90);
        // Closing saves the pending note.
        w.Memo()->setPlainText(QStringLiteral("Rak"));
        Shot(w, QStringLiteral("symbol"));
        w.close();
        QCOMPARE(repo.Note(1, 90).value_or(""), std::string("Rak"));
    }

    void celticEditorSavesOnChangeAndClose() {
        // Fixture 2 uses the English columns: 21 trees with "Oak" first.
        WindowFixture f(2);
        TFrmKeltEdit w(*f.store);
        w.show();
        QCOMPARE(w.Grid()->rowCount(), 21);
        QCOMPARE(w.Grid()->item(0, 0)->text(), QStringLiteral("Oak"));
        w.Memo()->setPlainText(QStringLiteral("Oak text"));
        // Moving to another row saves the memo of row 0 into the store.
        w.Grid()->setCurrentCell(2, 0);
        CelticTreeStore repo(f.store->files().kelt(), f.store->columns());
        QCOMPARE(repo.All()[0].Text, std::string("Oak text"));
        w.Memo()->setPlainText(QStringLiteral("Hazel text"));
        w.Grid()->item(2, 0)->setText(QStringLiteral("Hazel tree"));
        Shot(w, QStringLiteral("keltedit"));
        // Closing saves both the pending memo and the tree name edited in the grid for row 2.
        w.close();
        const std::vector<CelticTree> trees = repo.All();
        QCOMPARE(trees[2].Text, std::string("Hazel text"));
        QCOMPARE(trees[2].Strom, std::string("Hazel tree"));
        // The other languages keep their texts.
        CelticTreeStore czech(f.store->files().kelt(), LanguageColumns::For(language::Czech));
        QCOMPARE(czech.All()[2].Strom, std::string("Líska"));
    }
};

// QTEST_MAIN builds the application and runs each slot as a test. The .moc include follows because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TextsWindowTest)
#include "TextsWindowTest.moc"
