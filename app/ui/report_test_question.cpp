#include "app/ui/report_test_question.h"

#include "app/api/network_helper.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/storage/local_repo.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/dialog_route.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr MaterialIcon kReportWarning{0xE002};
const QColor kReportWarningColor(0xFF, 0xC1, 0x07);
constexpr int kReportPadding = 20;

// The field's height for `lines` lines of its font, with its frame.
int linesHeight(const QPlainTextEdit& edit, int lines)
{
    const int frame = 2 * (edit.frameWidth() + int(std::ceil(edit.document()->documentMargin())));
    return lines * edit.fontMetrics().lineSpacing() + frame;
}

// Sends the report; the outcome's message shows on the page below once the
// dialog has closed. A failed request leaves the dialog open.
QCoro::Task<> sendReport(QPointer<ReportTestQuestionDialog> dialog, tk::Json body)
{
    bool reported = false;
    try {
        reported = co_await NetworkHelper().reportQuestion(std::move(body));
    } catch (...) {
        co_return;
    }
    if (!dialog)
        co_return;
    UIHelper::showMessage(dialog, reported ? QStringLiteral("Question Reported Successfully")
                                           : QStringLiteral("An unexpected error occurred"));
    if (tk::Route* route = tk::Route::of(dialog); route && route->isCurrent())
        route->navigator()->pop();
}

} // namespace

ReportTestQuestionDialog::ReportTestQuestionDialog(QuestionDetails question, QString testId, QWidget* parent)
    : QWidget(parent),
      m_question(std::move(question)),
      m_testId(std::move(testId)),
      m_issues(new QButtonGroup(this)),
      m_moreInfo(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("ReportTestQuestionDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kReportPadding, kReportPadding, kReportPadding, kReportPadding);

    auto* title = new QHBoxLayout;
    title->addWidget(new MaterialIconView(kReportWarning, 24, kReportWarningColor));
    auto* heading = new QLabel(QStringLiteral("Report"));
    applyTextStyle(heading, {.color = tk::Color(0xFF000000), .fontSize = 18, .fontWeight = 600});
    title->addWidget(heading);
    title->addStretch();
    column->addLayout(title);

    for (qsizetype index = 0; index < kIssues.size(); ++index) {
        auto* row = new QRadioButton(kIssues.at(index));
        m_issues->addButton(row, int(index));
        column->addWidget(row);
    }

    m_moreInfo->setPlaceholderText(QStringLiteral("More Info (Optional)"));
    m_moreInfo->setMinimumHeight(linesHeight(*m_moreInfo, 3));
    m_moreInfo->setMaximumHeight(linesHeight(*m_moreInfo, 5));
    column->addWidget(m_moreInfo);
    column->addSpacing(10);
    column->addWidget(new PrimaryButton({.onPressed = [this] { submit(); }, .title = QStringLiteral("Submit")}));
}

QString ReportTestQuestionDialog::issue() const
{
    const int chosen = m_issues->checkedId();
    return chosen >= 0 ? kIssues.at(chosen) : QString();
}

void ReportTestQuestionDialog::submit()
{
    const QString chosen = issue();
    if (chosen.isEmpty()) {
        UIHelper::showMessage(this, QStringLiteral("Select an issue"));
        return;
    }
    tk::Json body = tk::Json::object();
    body["user_id"] = LocalRepo().getUserId();
    body["test_id"] = m_testId;
    body["question_id"] = m_question.questionId;
    body["issue"] = chosen;
    tk::detach(sendReport(this, std::move(body)));
}

void showReportTestQuestionDialog(const QWidget* context, const QuestionDetails& question, const QString& testId)
{
    (void)tk::showDialog(context, new ReportTestQuestionDialog(question, testId), {.cornerRadius = 12});
}

QSize ReportTestQuestionDialog::sizeHint() const
{
    return QWidget::sizeHint().expandedTo(QSize(kWidth, 0));
}
