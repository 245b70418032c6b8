#include "app/screens/test_maker/test_maker_chooser_frame.h"

#include "app/helpers/style_helper.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/tappable_card.h"
#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr MaterialIcon kChooserInfoIcon{0xE88E};
const tk::Color kBadgeText(0xFF1565C0);

} // namespace

TestMakerChooserFrame::TestMakerChooserFrame(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_maximum(properties.maximum),
      m_badge(new TappableCard(std::move(properties.onBadge))),
      m_badgeText(new QLabel(m_badge))
{
    setObjectName(QStringLiteral("TestMakerChooserFrame"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(8);

    auto* heading = new QLabel(QStringLiteral("Test Series"));
    heading->setContentsMargins(16, 4, 16, 0);
    applyTextStyle(heading, StyleHelper::mainHeadingStyle());
    column->addWidget(heading);

    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("testMakerStrip"));
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("#testMakerStrip { background: #E3F2FD; border-radius: 8px; }"));
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(10, 8, 10, 8);
    stripRow->addWidget(new MaterialIconView(kChooserInfoIcon, 20, QColor(0xFF1565C0)));
    auto* hint = new QLabel(QStringLiteral("You can select upto %1 options").arg(m_maximum));
    applyTextStyle(hint, {.color = tk::Color(0xFF424242), .fontSize = 13});
    stripRow->addWidget(hint, 1);
    m_badge->setObjectName(QStringLiteral("testMakerBadge"));
    m_badge->setAttribute(Qt::WA_StyledBackground);
    m_badge->setStyleSheet(
        QStringLiteral("#testMakerBadge { background: #FFFFFF; border: 1px solid #90CAF9; border-radius: 12px; }"));
    auto* badgeRow = new QHBoxLayout(m_badge);
    badgeRow->setContentsMargins(10, 4, 10, 4);
    badgeRow->addWidget(m_badgeText);
    applyTextStyle(m_badgeText, {.color = kBadgeText, .fontSize = 13, .fontWeight = 600});
    stripRow->addWidget(m_badge);
    auto* stripBox = new QHBoxLayout;
    stripBox->setContentsMargins(16, 0, 16, 0);
    stripBox->addWidget(strip);
    column->addLayout(stripBox);

    column->addWidget(properties.search);
    column->addWidget(properties.list, 1);

    m_confirm = new PrimaryButton({.onPressed = std::move(properties.onConfirm), .title = QStringLiteral("Confirm")});
    m_confirm->setObjectName(QStringLiteral("testMakerConfirm"));
    auto* confirmBox = new QHBoxLayout;
    confirmBox->setContentsMargins(16, 0, 16, 0);
    confirmBox->addWidget(m_confirm);
    column->addLayout(confirmBox);
    showChosenCount(0);
}

void TestMakerChooserFrame::showChosenCount(qsizetype count)
{
    m_badgeText->setText(QStringLiteral("Selected %1/%2").arg(count).arg(m_maximum));
}
