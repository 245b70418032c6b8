/*
 * Builds the dialog's content, then suspends until the dialog is closed. The close icon and both
 * buttons go through one `answer` function, which pops the dialog with a value or with an empty
 * std::any, and what was popped becomes the coroutine's result.
 */
#include "app/ui/framing_question.h"

#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "platform/player/video_icon_button.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/dialog_route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char32_t kFramingCloseIcon = 0xe5cd;
constexpr int kFramingPadding = 16;

} // namespace

QCoro::Task<std::optional<bool>> showFramingQuestion(const QWidget* context)
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("framingQuestion"));
    auto* column = new QVBoxLayout(content);
    // No side margins here, so the grey header spans the whole width; the header and the buttons
    // bring their own.
    column->setContentsMargins(0, 0, 0, kFramingPadding);
    column->setSpacing(12);

    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("framingQuestionHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#framingQuestionHeader { background: #EEEEEE; }"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(kFramingPadding, 8, 8, 8);
    auto* title = new QLabel(QStringLiteral("View the video In"));
    applyTextStyle(title, {.fontSize = 16, .fontWeight = 600});
    headerRow->addWidget(title, 1);
    QToolButton* close = player::makeVideoIconButton(kFramingCloseIcon, 22, Qt::black, nullptr);
    close->setObjectName(QStringLiteral("framingQuestionClose"));
    headerRow->addWidget(close);
    column->addWidget(header);

    // The handlers hold the content weakly: a click that comes after it is destroyed does nothing.
    const QPointer<QWidget> dialog(content);
    const auto answer = [dialog](std::optional<bool> portrait) {
        // The test asks whether there is an answer, not whether it is true. "Landscape" pops a
        // bool false, which callers must keep apart from the empty result of closing.
        if (dialog)
            tk::Navigator::of(dialog).pop(portrait ? std::any(*portrait) : std::any());
    };
    QObject::connect(close, &QToolButton::clicked, content, [answer] { answer(std::nullopt); });
    for (const auto& [label, portrait] :
         {std::pair{QStringLiteral("Portrait"), true}, std::pair{QStringLiteral("Landscape"), false}}) {
        // `portrait` is copied into the handler, which runs long after this loop has ended.
        auto* button = new PrimaryButton(
            {.onPressed = [answer, portrait = portrait] { answer(portrait); }, .title = label, .isFullWidth = true});
        button->setContentsMargins(kFramingPadding, 0, kFramingPadding, 0);
        column->addWidget(button);
    }
    co_return co_await tk::showDialog<bool>(context, content);
}
