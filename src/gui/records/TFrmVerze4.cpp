/*
 * Runs the import window. The file button asks ChooseFile for a path and passes it to
 * ChooseOldFile. That builds a LegacyImport and enables the options only when the file is not
 * refused. Start checks the companion text files first when texts are ticked, then runs the person
 * import on the GUI thread, pumping events from the progress callback so the stop button and close
 * requests can reach the shared running_ and stop_ flags. Texts are staged after the persons, and
 * all notices are shown together before the window is accepted; done refuses to close during a run
 * and otherwise releases the opened file.
 */
#include "gui/records/TFrmVerze4.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "store/DataStore.h"
#include "store/DatabaseError.h"
#include "store/LegacyImport.h"

namespace orvelan {

// Default chooser, replaceable by assignment; an empty result is read as a cancelled dialog by the
// Button2 handler.
std::function<QString(QWidget*)> TFrmVerze4::ChooseFile = [](QWidget* parent) {
    // Copies taken from Windows may spell the name in capitals.
    return QFileDialog::getOpenFileName(parent, Phrase(1401), QString(),
                                        QStringLiteral("Personal (personal.dbm PERSONAL.DBM Personal.dbm *.dbm *.DBM)"));
};

namespace {

// Turns a refusal into the message shown to the user. The missing-table and missing-column reasons
// share one text, and the what() detail is appended so the exact table or column can be seen.
// NotADatabase, and any reason not handled in the switch, fall through to the general phrase
// alone.
QString RefusalText(const ImportRefused& e) {
    const QString detail = QString::fromUtf8(e.what());
    switch (e.reason()) {
    case ImportRefused::Reason::LiveFile: return Phrase(3606);
    case ImportRefused::Reason::MissingTable:
    case ImportRefused::Reason::MissingColumn: return Phrase(1625) + QStringLiteral("\n") + Phrase(3607) + QStringLiteral(": ") + detail;
    case ImportRefused::Reason::BadIdColumn: return Phrase(1625) + QStringLiteral("\n") + Phrase(3608) + QStringLiteral(": ") + detail;
    case ImportRefused::Reason::BadTexts: return Phrase(3609) + QStringLiteral(": ") + detail;
    case ImportRefused::Reason::NotADatabase: break;
    }
    return Phrase(1625);
}

}  // namespace

TFrmVerze4::TFrmVerze4(DataStore& store, QWidget* parent) : DialogBase("FrmVerze4", parent), store_(store) {
    setModal(true);
    SetHelpPage(73);
    resize(560, 360);

    button2_ = MakeButton("Button2", this);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    label3_ = new QLabel(this);
    label3_->setWordWrap(true);
    panel3_ = new QWidget(this);
    panel3_->setObjectName(QStringLiteral("Panel3"));
    label2_ = new QLabel(panel3_);
    checkBox1_ = new QCheckBox(panel3_);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    checkBox2_ = new QCheckBox(panel3_);
    checkBox2_->setObjectName(QStringLiteral("CheckBox2"));
    button3_ = MakeButton("Button3", panel3_);
    buttonStop_ = MakeButton("ButtonStop", panel3_);
    // Stop is enabled only by Start for the duration of a run and disabled again when Run returns.
    buttonStop_->setEnabled(false);
    label4_ = new QLabel(panel3_);
    label4_->setObjectName(QStringLiteral("Label4"));
    label5_ = new QLabel(panel3_);
    label5_->setObjectName(QStringLiteral("Label5"));
    progress_ = new QProgressBar(panel3_);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    button1_ = MakeButton("Button1", this);
    buttonHelp_ = MakeHelpButton();

    // Inside the options panel: the heading, the two boxes, then start, stop and the person count
    // in one row, then the current person's name and the bar.
    auto* options = new QVBoxLayout(panel3_);
    options->setContentsMargins(0, 8, 0, 0);
    options->addWidget(label2_);
    options->addWidget(checkBox1_);
    options->addWidget(checkBox2_);
    auto* run = new QHBoxLayout;
    run->addWidget(button3_);
    run->addWidget(buttonStop_);
    run->addStretch(1);
    run->addWidget(label4_);
    options->addLayout(run);
    options->addWidget(label5_);
    options->addWidget(progress_);

    auto* choose = new QHBoxLayout;
    choose->addWidget(button2_);
    choose->addWidget(label3_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buttonHelp_);
    bottom->addStretch(1);
    bottom->addWidget(button1_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choose);
    layout->addWidget(label1_);
    layout->addWidget(panel3_);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // The current directory is set back to the store's folder whether or not a file was chosen;
    // done does the same on closing. A cancelled dialog leaves the earlier file and panel state as
    // they were.
    connect(button2_, &QPushButton::clicked, this, [this] {
        const QString path = ChooseFile(this);
        QDir::setCurrent(QString::fromStdString(store_.files().folder().string()));
        if (!path.isEmpty()) ChooseOldFile(path);
    });
    connect(button3_, &QPushButton::clicked, this, &TFrmVerze4::Start);
    // Only raises the flag; the progress callback sees it at its next call and answers false.
    connect(buttonStop_, &QPushButton::clicked, this, [this] { stop_ = true; });
    connect(button1_, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmVerze4::~TFrmVerze4() = default;

void TFrmVerze4::SetCaptions() {
    setWindowTitle(Phrase(1619));
    button2_->setText(Phrase(1401));
    label3_->setText(Phrase(1624));
    label2_->setText(Phrase(1621));
    checkBox1_->setText(Phrase(1622));
    checkBox2_->setText(Phrase(326));
    button3_->setText(Phrase(1623));
    buttonStop_->setText(Phrase(1600));
    button1_->setText(Phrase(1029));
    buttonHelp_->setText(Phrase(1661));
}

// Back to the state before any file is chosen: no import object, options disabled, persons ticked
// and texts unticked.
void TFrmVerze4::Initialize() {
    old_.reset();
    panel3_->setEnabled(false);
    progress_->setValue(0);
    label1_->clear();
    label4_->clear();
    label5_->clear();
    checkBox1_->setChecked(true);
    checkBox2_->setChecked(false);
    button2_->setFocus(Qt::OtherFocusReason);
}

// The previous file is dropped and the panel disabled before the new one is tried, so a refused
// file leaves no earlier choice enabled. The LegacyImport constructor does the checking, with the
// store's folder as second argument.
bool TFrmVerze4::ChooseOldFile(const QString& path) {
    old_.reset();
    panel3_->setEnabled(false);
    label1_->clear();
    try {
        old_ = std::make_unique<LegacyImport>(path.toStdString(), store_.files().folder());
    } catch (const ImportRefused& e) {
        Tell(RefusalText(e));
        return false;
    }
    panel3_->setEnabled(true);
    // The texts box is usable only when the old file has texts; its tick is also cleared so Start
    // never tries to stage absent texts.
    checkBox2_->setEnabled(old_->HasTexts());
    if (!old_->HasTexts()) checkBox2_->setChecked(false);
    label1_->setText(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    label4_->setText(QString::number(old_->PersonCount()));
    return true;
}

void TFrmVerze4::Start() {
    // Without a file, or during a run that pumps events, a call does nothing.
    if (!old_ || running_) return;
    if (!checkBox1_->isChecked() && !checkBox2_->isChecked()) {
        Tell(Phrase(1419));
        checkBox1_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The texts are checked first: a file that cannot be used stops everything before any
    // person is written.
    if (checkBox2_->isChecked()) {
        try {
            // Each companion that exists is checked under its base name: "texty.dbm" gives
            // "texty". A missing companion is skipped, and the first refusal returns before any
            // person is imported.
            for (const char* name : {"texty.dbm", "kelt.dbm"})
                if (auto f = old_->Companion(name)) CheckTextFile(*f, QString::fromLatin1(name).section('.', 0, 0).toStdString());
        } catch (const ImportRefused& e) {
            Tell(RefusalText(e));
            return;
        }
    }
    QStringList notices;
    if (checkBox1_->isChecked()) {
        // Everything but Stop is disabled for the run, so the file and options cannot change and
        // the window's own buttons cannot dismiss it.
        running_ = true;
        stop_ = false;
        button3_->setEnabled(false);
        button2_->setEnabled(false);
        button1_->setEnabled(false);
        checkBox1_->setEnabled(false);
        checkBox2_->setEnabled(false);
        buttonStop_->setEnabled(true);
        // With zero persons the range is 0..1 rather than 0..0, so the bar still has a span.
        progress_->setRange(0, std::max(1, old_->PersonCount()));
        label4_->setText(QString::number(old_->PersonCount()));
        int shown = -1;
        // The callback returns !stop_, so once Stop or a close attempt has set the flag it answers
        // false to Run.
        const ImportResult r = old_->Run(store_.files().personal(), [this, &shown](int done, int total, const std::string& name) {
            // The window is redrawn about a hundred times whatever the number of persons.
            if (done == 0 || done - shown >= std::max(1, total / 100)) {
                shown = done;
                progress_->setValue(done);
                label5_->setText(QString::fromStdString(name));
                QApplication::processEvents();
            }
            return !stop_;
        });
        // The controls come back whatever the outcome; the texts box again follows HasTexts.
        running_ = false;
        buttonStop_->setEnabled(false);
        button1_->setEnabled(true);
        button2_->setEnabled(true);
        button3_->setEnabled(true);
        checkBox1_->setEnabled(true);
        checkBox2_->setEnabled(old_->HasTexts());
        // A cancelled or failed run returns without staging texts and without accept, so the
        // window stays open. The failure notice names the row and the error.
        if (r.status == ImportResult::Status::Cancelled) {
            progress_->setValue(0);
            Tell(Phrase(3604));
            return;
        }
        if (r.status == ImportResult::Status::Failed) {
            progress_->setValue(0);
            Tell(Phrase(3605) + QStringLiteral(": ") + QString::fromStdString(r.failedRow) + QStringLiteral("\n") +
                 QString::fromStdString(r.error));
            return;
        }
        // The bar is filled even when the step skipped the last update, and the import counts
        // become the first notices.
        progress_->setValue(progress_->maximum());
        const ImportCounts& c = r.counts;
        notices << Phrase(1626) + ' ' + QString::number(c.personsImported) + '.'
                << Phrase(3600) + QStringLiteral(": ") + QString::number(c.personsSkipped)
                << Phrase(3601) + QStringLiteral(": ") + QString::number(c.eventsImported)
                << Phrase(3602) + QStringLiteral(": ") + QString::number(c.eventsSkipped)
                << Phrase(3603) + QStringLiteral(": ") + QString::number(c.placesAdded);
        // Emitted only after a person import that neither failed nor was cancelled.
        emit DataImported();
    }
    // A text failure is added to the notices instead of returning, so person counts already
    // gathered are still shown and the window still accepts.
    if (checkBox2_->isChecked()) {
        try {
            old_->StageTexts();
            notices << Phrase(1627);
        } catch (const ImportRefused& e) {
            notices << RefusalText(e);
        } catch (const DatabaseError& e) {
            notices << Phrase(3609) + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    // accept ends in done, which releases the old file.
    Tell(notices.join('\n'));
    accept();
}

void TFrmVerze4::done(int result) {
    // The window cannot close while the import runs: Stop ends it first.
    if (running_) {
        stop_ = true;
        return;
    }
    old_.reset();
    // The old file is released and the current directory restored before the base class closes.
    QDir::setCurrent(QString::fromStdString(store_.files().folder().string()));
    DialogBase::done(result);
}

}  // namespace orvelan
