// Answers the program's message dialog in window tests: every showing is recorded with its
// text and mode and closed with the next scripted answer (Yes, No, or OK / the frame when
// none is left), so that a test sees exactly which notices and questions a rule produced.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <deque>

#include "gui/common/TFrmDotaz.h"

namespace orvelan::testing {

class DialogScript : public QObject {
public:
    DialogScript() { qApp->installEventFilter(this); }
    ~DialogScript() override { qApp->removeEventFilter(this); }

    // The answer to the next question: TFrmDotaz::kYes, kNo or kNone (closed by the frame).
    void Answer(int result) { answers_.push_back(result); }

    QStringList shown;      // every text shown, in order
    QList<int> modes;       // the mode of each showing

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<TFrmDotaz*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            shown << TFrmDotaz::Text;
            modes << TFrmDotaz::Mode;
            const bool question = TFrmDotaz::Mode == TFrmDotaz::kQuestion;
            int answer = TFrmDotaz::kNone;
            if (question && !answers_.empty()) {
                answer = answers_.front();
                answers_.pop_front();
            }
            QTimer::singleShot(0, dialog, [dialog, question, answer] {
                if (!question) dialog->ButtOK()->click();
                else if (answer == TFrmDotaz::kYes) dialog->ButtAno()->click();
                else if (answer == TFrmDotaz::kNo) dialog->ButtNe()->click();
                else dialog->close();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::deque<int> answers_;
};

}  // namespace orvelan::testing
