// Aspects over a period: the transit aspects that chosen moving bodies make to chosen natal
// objects within a range of dates, with the moments each comes into orb and leaves it. The
// search runs on its own thread; its rows go to a results window.
#pragma once

#include <QPointer>

#include <vector>

#include "engine/PeriodSearch.h"
#include "gui/common/DialogBase.h"
#include "gui/tables/SearchFrame.h"
#include "gui/tables/TFrmTabulka.h"
#include "gui/tables/WorkspaceAccess.h"

class QDateTimeEdit;
class QLabel;
class QListWidget;
class QProgressBar;

namespace orvelan {

struct EngineState;
class SearchRunner;


class TFrmAspektyObdobi : public DialogBase {
    Q_OBJECT
public:
    TFrmAspektyObdobi(EngineState& engine, WorkspaceAccess access, QWidget* parent);
    ~TFrmAspektyObdobi() override;

    // False (with phrase 67 shown) when the transit chart has no aspect kind switched on.
    bool CanOpen() const;

    QListWidget* ListTranzit() const { return listTranzit_; }
    QListWidget* ListNatal() const { return listNatal_; }
    QDateTimeEdit* DateOd() const { return frame_.dateOd; }
    QDateTimeEdit* DateDo() const { return frame_.dateDo; }
    QPushButton* ButtonOK() const { return frame_.ok; }
    QPushButton* ButtonPrerusit() const { return frame_.interrupt; }
    // The results window of the last search (null once closed).
    TFrmTabulka* Results() const { return results_; }
    bool Searching() const;

    // Transit list item j stands for this object.
    static int TransitObject(int item) { return item == 0 ? 1 : item + 2; }

    // Starts the search as OK does; false when an input is refused (focus on it).
    bool Start();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;

private:
    void Finish();
    void Lock(bool searching);
    std::vector<int> Ticked(const QListWidget* list) const;

    EngineState& engine_;
    WorkspaceAccess access_;
    QLabel *heading_, *labelTranzit_, *labelNatal_;
    QListWidget *listTranzit_, *listNatal_;
    QPushButton *allTranzit_, *noneTranzit_, *allNatal_, *noneNatal_;
    SearchFrame frame_;
    std::vector<int> natalObjects_;  // list position -> object
    PeriodRequest request_;
    std::vector<PeriodRow> rows_;
    QPointer<TFrmTabulka> results_;
};

}  // namespace orvelan
