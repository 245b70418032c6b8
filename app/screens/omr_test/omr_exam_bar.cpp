#include "app/screens/omr_test/omr_exam_bar.h"

#include "app/ui/material_icon_font.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

namespace {

const QColor kOmrBarColour(0x1F, 0x2A, 0x44);

QToolButton* omrBarButton(char32_t icon, const QString& tip, std::function<void()> onPressed)
{
    auto* button = new QToolButton;
    button->setToolTip(tip);
    button->setText(QString::fromUcs4(&icon, 1));
    button->setFont(materialIconFont(26));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; padding: 4px; }"));
    QObject::connect(button, &QToolButton::clicked, button,
                     [onPressed = std::move(onPressed)] { tk::guarded([&] { onPressed(); }); });
    return button;
}

} // namespace

OmrExamBar::OmrExamBar(QWidget* parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("omrExamBar"));
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kOmrBarColour);
    setPalette(ground);
    setMinimumHeight(kHeight);
    m_row->setContentsMargins(8, 0, 8, 0);
    m_row->setSpacing(8);
}

void OmrExamBar::addBackArrow(std::function<void()> onPressed)
{
    m_row->addWidget(omrBarButton(0xE5C4, QStringLiteral("Back"), std::move(onPressed))); // arrow_back
}

void OmrExamBar::addTitle(const QString& title)
{
    auto* label = new QLabel(title);
    applyTextStyle(label, {.color = tk::Color(0xFFFFFFFF), .fontSize = 17, .fontWeight = 600});
    m_row->addWidget(label);
}

void OmrExamBar::addClock(QWidget* countdown, bool iconAbove)
{
    auto* clock = new MaterialIconView({0xE8B5}, iconAbove ? 18 : 24, Qt::white); // schedule
    if (!iconAbove) {
        m_row->addWidget(clock);
        m_row->addWidget(countdown);
        return;
    }
    m_row->addStretch(1);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(0);
    stack->addWidget(clock, 0, Qt::AlignHCenter);
    stack->addWidget(countdown, 0, Qt::AlignHCenter);
    m_row->addLayout(stack);
}

void OmrExamBar::addMenu(std::function<void()> onPressed)
{
    m_row->addStretch(1);
    m_row->addWidget(omrBarButton(0xE5D2, QStringLiteral("Menu"), std::move(onPressed))); // menu
}
