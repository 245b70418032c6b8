#include "app/ui/letter_avatar.h"

#include <QPainter>

LetterAvatar::LetterAvatar(QString letter, int diameter, QWidget* parent) : QWidget(parent), m_letter(std::move(letter))
{
    setFixedSize(diameter, diameter);
    setAccessibleName(m_letter);
}

void LetterAvatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(rect());
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, m_letter);
}
