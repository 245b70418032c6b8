/*
 * Shows a typed answer, or a hint when there is none, in a box that can be tapped. setAnswer() is
 * the one place that sets text, colour and edit icon, and the constructor calls it to begin with
 * the hint.
 */
#include "app/ui/test_title/typed_answer_field.h"

#include "app/config/style/material_icon.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/widget_colors.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr MaterialIcon kEditIcon{0xE3C9};
const QColor kHintColor(0x9E, 0x9E, 0x9E);

} // namespace

TypedAnswerField::TypedAnswerField(std::function<void()> onTap, QWidget* parent)
    : RoundedTapBox({.fill = Qt::white, .border = QColor(0xBD, 0xBD, 0xBD), .radius = 6}, std::move(onTap), parent),
      m_text(new QLabel),
      m_edit(new MaterialIconView(kEditIcon, 20, Qt::black))
{
    setObjectName(QStringLiteral("TypedAnswerField"));
    setMinimumHeight(48);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setObjectName(QStringLiteral("typedAnswerText"));
    // A long answer must not widen the page.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->addWidget(m_text, 1);
    row->addWidget(m_edit);
    // Text and icon let the mouse through, so that a tap on them counts as a tap on the box.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_edit->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAnswer(std::nullopt);
}

// An answer of "a", a line break and "b" shows as "a b", while m_answer keeps the break. An empty
// answer still counts as one: the icon shows and the hint does not.
void TypedAnswerField::setAnswer(const std::optional<QString>& answer)
{
    m_answer = answer;
    // One line: a long answer is cut at the box's end, the dialog shows it all.
    m_text->setText(answer ? QString(*answer).replace(u'\n', u' ') : QStringLiteral("Write your answer"));
    setTextColor(m_text, answer ? QColor(Qt::black) : kHintColor);
    m_edit->setVisible(answer.has_value());
}
