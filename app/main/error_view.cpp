/*
 * Shows a failure's text and times a press on it: pressing starts a one-shot timer, releasing
 * drops it, and only a timer that runs out copies the report. installErrorView() makes the toolkit
 * build this view from the exception it caught.
 */
#include "app/main/error_view.h"

#include "app/main/error_report.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/media/theme.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/error_widget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleHints>
#include <QVBoxLayout>

namespace {

constexpr int kInset = 10;
constexpr double kTextSize = 18;

} // namespace

ErrorView::ErrorView(FailureDetails details, QWidget* parent) : QWidget(parent), m_details(std::move(details))
{
    // A child widget does not paint its palette's Window colour by itself; without this the blue
    // would not show.
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, Qt::blue);
    setPalette(surface);

    auto* text = new QLabel(m_details.exception, this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    tk::setThemeFont(text, kTextSize);
    QPalette white = text->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    text->setPalette(white);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kInset, kInset, kInset, kInset);
    layout->addWidget(text, 0, Qt::AlignCenter);
}

// Defined here because unique_ptr needs the complete tk::Timer to delete it, and the header only
// declares that type.
ErrorView::~ErrorView() = default;

void ErrorView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The platform's own press-and-hold time decides when a press counts as long.
    const std::chrono::milliseconds hold(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    m_pressHold = tk::singleShot(hold, [this] { copyErrorReport(m_details); });
}

void ErrorView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_pressHold.reset();
}

void installErrorView()
{
    tk::setErrorWidgetBuilder([](std::exception_ptr error) {
        // Context and stack stay empty, so the report shows its fallback wording for both.
        return new ErrorView(FailureDetails{.exception = QString::fromStdString(tk::describeError(error)),
                                            .library = QStringLiteral("toolkit")});
    });
}
