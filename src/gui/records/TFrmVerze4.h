// The import window: takes over the persons with their birthplaces and events from the
// previous version's personal.dbm, and optionally its interpretation texts, which are staged
// for the next start. The chosen file is checked before the options are enabled; the import
// runs with a progress bar and can be interrupted, and either everything is written or
// nothing.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "gui/common/DialogBase.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace orvelan {

class DataStore;
class LegacyImport;

class TFrmVerze4 : public DialogBase {
    Q_OBJECT
public:
    // The file dialog, replaceable in tests: the chosen file, empty when cancelled.
    static std::function<QString(QWidget* parent)> ChooseFile;

    TFrmVerze4(DataStore& store, QWidget* parent = nullptr);
    ~TFrmVerze4() override;

    QPushButton* Button2() const { return button2_; }   // choose the file
    QPushButton* Button3() const { return button3_; }   // start
    QPushButton* ButtonStop() const { return buttonStop_; }
    QWidget* Panel3() const { return panel3_; }
    QCheckBox* CheckBox1() const { return checkBox1_; }  // persons, places, events
    QCheckBox* CheckBox2() const { return checkBox2_; }  // texts
    QLabel* Label1() const { return label1_; }
    QLabel* Label4() const { return label4_; }
    QLabel* Label5() const { return label5_; }
    QProgressBar* ProgressBar1() const { return progress_; }

    // Checks and takes the file as Button2 does after the dialog; false when refused.
    bool ChooseOldFile(const QString& path);
    // Button3.
    void Start();

signals:
    // Persons, places and events were added: the lists are to be read again.
    void DataImported();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;

private:
    DataStore& store_;
    std::unique_ptr<LegacyImport> old_;
    bool running_ = false;
    bool stop_ = false;

    QPushButton* button2_;
    QLabel* label1_;
    QLabel* label3_;
    QWidget* panel3_;
    QLabel* label2_;
    QCheckBox* checkBox1_;
    QCheckBox* checkBox2_;
    QPushButton* button3_;
    QPushButton* buttonStop_;
    QLabel* label4_;
    QLabel* label5_;
    QProgressBar* progress_;
    QPushButton* button1_;
    QPushButton* buttonHelp_;
};

}  // namespace orvelan
