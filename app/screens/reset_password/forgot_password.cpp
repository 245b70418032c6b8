/*
 * Lays out a question label beside a flat button styled as a link. A click makes a new
 * ResetPassword and hands it to moveTo(), so each visit starts with empty texts of its own.
 */
#include "app/screens/reset_password/forgot_password.h"

#include "app/helpers/page_route.h"
#include "app/screens/login/login_style.h"
#include "app/screens/reset_password/reset_password.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ForgotPassword::ForgotPassword(QWidget* parent) : QWidget(parent)
{
    auto* question = new QLabel(QStringLiteral("Forgot Password?"));
    applyTextStyle(question,
                   {.color = login_style::kHeadingColor, .fontSize = login_style::kForgotTextSize, .fontWeight = 700});
    auto* reset = new QPushButton(QStringLiteral("Reset"));
    reset->setObjectName(QStringLiteral("resetLink"));
    reset->setFlat(true);
    reset->setCursor(Qt::PointingHandCursor);
    reset->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; color: #F44336; font-weight: 700; }"));
    QFont font = reset->font();
    font.setPixelSize(int(login_style::kForgotTextSize));
    reset->setFont(font);
    // The row is the connection's context object, so the handler is dropped when the row is
    // destroyed and its captured pointer is not used after that.
    connect(reset, &QPushButton::clicked, this, [this] { tk::guarded([this] { moveTo(this, new ResetPassword); }); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(login_style::kForgotGap);
    row->addWidget(question);
    row->addWidget(reset);
    // Keeps the label and link together at the left.
    row->addStretch();
}
