#include "app/ui/load_failed_view.h"

#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"

#include <QLabel>
#include <QVBoxLayout>

LoadFailedView::LoadFailedView(const QString& reason, std::function<void()> retry, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LoadFailedView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addStretch();
    auto* text = new QLabel(reason);
    text->setObjectName(QStringLiteral("loadFailedReason"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    applyTextStyle(text, {.color = tk::Color(0xFF616161), .fontSize = 14});
    column->addWidget(text);
    column->addWidget(new PrimaryButton({.onPressed = std::move(retry), .title = kRetry, .isFullWidth = false}), 0,
                      Qt::AlignHCenter);
    column->addStretch();
}
