// Birthdays: the stored persons born on the month and day of a chosen date, with the age
// they reach on it; a person's record or an e-mail to the person from the list.
#pragma once

#include <QUrl>

#include <optional>

#include "gui/common/DialogBase.h"

class QDateTimeEdit;
class QLabel;
class QTableWidget;

namespace orvelan {

class DataStore;
class WorkspaceLink;

// A "mailto:" address for the default mail program: the address is the URL's path, encoded,
// so that a stored text cannot add query parts (subject, attachments) to the message. None
// for an empty address or one with white space or control characters.
std::optional<QUrl> MailtoUrl(const QString& address);

class TFrmNarozky : public DialogBase {
    Q_OBJECT
public:
    TFrmNarozky(DataStore& store, WorkspaceLink& link, QWidget* parent = nullptr);

    QDateTimeEdit* DateEdit1() const { return date_; }
    QTableWidget* Grid1() const { return grid_; }
    QPushButton* ButtDetail() const { return detail_; }
    QPushButton* ButtMail() const { return mail_; }
    // "Najit": the persons born on the chosen day.
    void Search();

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    void OnRowChanged();
    void OnMail();
    void OnDetail();

    DataStore& store_;
    WorkspaceLink& link_;
    QDateTimeEdit* date_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* detail_ = nullptr;
    QPushButton* mail_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* label1_ = nullptr;
};

}  // namespace orvelan
