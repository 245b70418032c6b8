/*
 * Puts a text field and a tappable send icon in one row and hands the typed text to the callback
 * given at construction. The text is passed on untrimmed, even when empty, and the field is not
 * cleared here.
 */
#include "app/screens/common_comments_screen/comment_input.h"

#include "app/helpers/asset_helper.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/input_field.h"
#include "app/ui/tappable_card.h"

#include <QHBoxLayout>
#include <QLineEdit>

CommentInput::CommentInput(const QString& hint, std::function<void(const QString&)> onSend, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CommentInput"));
    auto* field = new InputField({.hintText = hint, .keyboardType = KeyboardType::text});
    m_edit = field->lineEdit();
    // The field is read at the tap, so the callback gets the text as it stands then.
    auto* send = new TappableCard([this, onSend = std::move(onSend)] { onSend(m_edit->text()); });
    send->setObjectName(QStringLiteral("commentSend"));
    send->setCursor(Qt::PointingHandCursor);
    auto* icon = new QHBoxLayout(send);
    icon->setContentsMargins(6, 6, 6, 6);
    icon->addWidget(course_widgets::assetIcon(AssetHelper::send().assetName, 26));
    m_send = send;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(6);
    row->addWidget(field, 1);
    row->addWidget(send);
}
