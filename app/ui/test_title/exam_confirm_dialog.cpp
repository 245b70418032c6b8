/*
 * Asks a yes-or-no question in a dialog and hands the choice back to the awaiting caller. The
 * content widget is built first, then shown; the coroutine waits until a button pops the dialog
 * with its bool, and that popped value is what showDialog yields.
 */
#include "app/ui/test_title/exam_confirm_dialog.h"

#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/dialog_route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr EdgeInsets kExamConfirmButtonInsets{.left = 20, .top = 0, .right = 20, .bottom = 0};

} // namespace

QCoro::Task<bool> askInExam(const QWidget* context, QString question, QString name)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 16);
    auto* text = new QLabel(question);
    // Plain text keeps characters such as "<" in the question on screen as written instead of
    // reading them as markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    applyTextStyle(text, {.color = tk::Color(0xFF212121), .fontSize = 16});
    column->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The buttons share a weak pointer to the content, so a press that arrives after the dialog is
    // deleted does nothing instead of looking up a navigator through a dead widget.
    QPointer<QWidget> dialog = content;
    const auto closeWith = [dialog](bool answer) {
        return [dialog, answer] {
            if (dialog)
                tk::Navigator::of(dialog).pop(answer);
        };
    };
    auto* no = new SecondaryButton({.onPressed = closeWith(false),
                                    .title = QStringLiteral("NO"),
                                    .isFullWidth = false,
                                    .fontSize = 14,
                                    .insets = kExamConfirmButtonInsets});
    no->setObjectName(name + QStringLiteral("No"));
    auto* yes = new PrimaryButton({.onPressed = closeWith(true),
                                   .title = QStringLiteral("YES"),
                                   .isFullWidth = false,
                                   .fontSize = 14,
                                   .height = 40,
                                   .insets = kExamConfirmButtonInsets});
    yes->setObjectName(name + QStringLiteral("Yes"));
    buttons->addWidget(no);
    buttons->addWidget(yes);
    column->addLayout(buttons);
    const tk::DialogOptions options{.barrierDismissible = true, .cornerRadius = 12};
    const std::optional<bool> answer = co_await tk::showDialog<bool>(context, content, options);
    // No value comes back when the dialog closes without a button's pop, as with a tap on the
    // barrier, and that counts as "NO".
    co_return answer.value_or(false);
}
