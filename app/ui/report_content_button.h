#pragma once

#include <QWidget>

// A red warning button beside the player's title that lets a reviewer report
// the content. It shows only in review mode (test or guest mode). The report
// goes nowhere: the dialog takes a reason, shows that it is submitting, and
// after 2 seconds thanks the reviewer; the reason is not kept.
class ReportContentButton final : public QWidget {
    Q_OBJECT

public:
    explicit ReportContentButton(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ReportContentButton)

    // How long the dialog shows that it is submitting.
    static constexpr int kSubmitMs = 2000;

private:
    void showReportDialog();
};
