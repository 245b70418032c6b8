#include "app/ui/report_content_button.h"

#include "app/config/default_config.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/circular_progress_indicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <chrono>

namespace {

constexpr MaterialIcon kReportContentIcon{0xE002};
const QColor kReportContentRed(0xE5, 0x39, 0x35);
const QString kReportedText =
    QStringLiteral("Successfully reported the content.Subsequent actions will be taken within 24 to 48 hrs.");

QPushButton* dialogAction(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    applyTextStyle(button, {.color = tk::Color(0xFF6200EE), .fontSize = 14, .fontWeight = 500});
    return button;
}

// The report dialog: the reason and its two actions, then, once "Report" is
// pressed with a reason, the submitting view, which closes the dialog by
// itself.
class ReportContentDialog final : public QWidget {
public:
    ReportContentDialog() : m_reason(new QPlainTextEdit), m_views(new QStackedLayout(this))
    {
        setObjectName(QStringLiteral("ReportContentDialog"));
        auto* form = new QWidget;
        auto* column = new QVBoxLayout(form);
        column->setContentsMargins(24, 20, 24, 12);
        column->setSpacing(16);
        auto* title = new QLabel(QStringLiteral("Report Content"));
        applyTextStyle(title, {.color = tk::Color(0xFF000000), .fontSize = 20, .fontWeight = 500});
        column->addWidget(title);
        m_reason->setPlaceholderText(QStringLiteral("Please enter your reason"));
        m_reason->setFixedHeight(4 * m_reason->fontMetrics().lineSpacing() + 16);
        column->addWidget(m_reason);
        auto* actions = new QHBoxLayout;
        actions->addStretch();
        QPushButton* cancel = dialogAction(QStringLiteral("Cancel"));
        QObject::connect(cancel, &QPushButton::clicked, this, [this] { dismiss(); });
        actions->addWidget(cancel);
        QPushButton* report = dialogAction(QStringLiteral("Report"));
        QObject::connect(report, &QPushButton::clicked, this, [this] { submit(); });
        actions->addWidget(report);
        column->addLayout(actions);
        m_views->addWidget(form);

        auto* submitting = new QWidget;
        auto* row = new QHBoxLayout(submitting);
        row->setContentsMargins(24, 24, 24, 24);
        row->setSpacing(16);
        row->addWidget(new tk::CircularProgressIndicator);
        auto* note = new QLabel(QStringLiteral("Submitting report..."));
        applyTextStyle(note, {.fontSize = 15});
        row->addWidget(note, 1);
        m_views->addWidget(submitting);
    }

    [[nodiscard]] bool isSubmitting() const { return m_views->currentIndex() == 1; }

private:
    // Any text counts as a reason, blanks too.
    void submit()
    {
        if (m_reason->toPlainText().isEmpty() || isSubmitting())
            return;
        m_views->setCurrentIndex(1);
        tk::detach(finishReport(this));
    }

    // Closes the dialog after the submitting time and thanks the reviewer on
    // the page below; nothing when the dialog went meanwhile.
    static QCoro::Task<> finishReport(QPointer<ReportContentDialog> dialog)
    {
        co_await tk::delay(std::chrono::milliseconds(ReportContentButton::kSubmitMs));
        if (!dialog)
            co_return;
        tk::Route* route = tk::Route::of(dialog);
        if (!route || !route->isCurrent())
            co_return;
        const QPointer<tk::Navigator> navigator = route->navigator();
        navigator->pop();
        if (navigator)
            co_await UIHelper::showSuccessDialog(navigator, kReportedText);
    }

    void dismiss()
    {
        if (tk::Route* route = tk::Route::of(this); route && route->isCurrent())
            route->navigator()->pop();
    }

    QPlainTextEdit* m_reason;
    QStackedLayout* m_views;
};

} // namespace

ReportContentButton::ReportContentButton(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportContentButton"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (!DefaultConfig::inReviewMode()) {
        setVisible(false);
        return;
    }
    auto* button = new TappableCard([this] { showReportDialog(); });
    button->setObjectName(QStringLiteral("reportContentIcon"));
    button->setCursor(Qt::PointingHandCursor);
    auto* icon = new QHBoxLayout(button);
    icon->setContentsMargins(8, 8, 8, 8);
    icon->addWidget(new MaterialIconView(kReportContentIcon, 24, kReportContentRed));
    row->addWidget(button);
}

void ReportContentButton::showReportDialog()
{
    (void)tk::showDialog(this, new ReportContentDialog, {.barrierDismissible = false, .cornerRadius = 12});
}
