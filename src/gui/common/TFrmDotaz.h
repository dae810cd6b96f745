// The program's message dialog: a notice with "OK" or a yes/no question, modal, centred on the
// main window. Callers set the two program-wide variables and show it:
//
//   TFrmDotaz::Text = Phrase(1250);
//   TFrmDotaz::Mode = TFrmDotaz::kQuestion;
//   if (TFrmDotaz::Instance().exec() == TFrmDotaz::kYes) ...
//
// or use the short forms in Messages.h (Tell, Ask). The mode is not reset by the dialog: each
// caller sets it before each use.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTextEdit;

namespace orvelan {

class TFrmDotaz : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNotice = 0;
    static constexpr int kQuestion = 1;
    // Results of exec(): Yes, No, and neither (OK, or the window closed by its frame).
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;
    static constexpr int kNone = 0;

    // The message text and the mode (1 = question, anything else = notice) of the next showing.
    static QString Text;
    static int Mode;

    // The one dialog of the program, made on first use with the main window as its parent.
    static TFrmDotaz& Instance();

    explicit TFrmDotaz(QWidget* parent = nullptr);

    QPushButton* ButtAno() const { return buttAno_; }
    QPushButton* ButtNe() const { return buttNe_; }
    QPushButton* ButtOK() const { return buttOK_; }
    QTextEdit* Memo1() const { return memo1_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Arrange();

    QPushButton* buttAno_;
    QPushButton* buttNe_;
    QPushButton* buttOK_;
    QTextEdit* memo1_;
};

}  // namespace orvelan
