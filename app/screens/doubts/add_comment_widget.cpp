#include "app/screens/doubts/add_comment_widget.h"

#include "app/blocs/doubt/doubt_bloc.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/doubts/doubt_parts.h"
#include "app/screens/doubts/doubt_picture_upload.h"
#include "app/screens/doubts/doubt_text_field.h"
#include "app/screens/doubts/round_icon_button.h"
#include "app/screens/doubts/upload_media_pop_up.h"
#include "app/screens/profile_field.h"
#include "toolkit/async/detach.h"
#include "toolkit/provider/provider_scope.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAttachShare = 0.02;
constexpr double kSendShare = 0.023;
constexpr int kCommentButtonMinSide = 24;
constexpr int kCommentRemoveSide = 24;

int commentButtonSide(double screenHeight, double share)
{
    return std::max(kCommentButtonMinSide, int(std::lround(screenHeight * share)));
}

} // namespace

AddCommentWidget::AddCommentWidget(DoubtData doubt, double screenHeight, QWidget* parent)
    : QWidget(parent), m_doubt(std::move(doubt))
{
    setObjectName(QStringLiteral("AddCommentWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    m_previewSlot = new QVBoxLayout;
    m_previewSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_previewSlot);

    auto* entry = new QFrame;
    entry->setObjectName(QStringLiteral("commentEntryBox"));
    entry->setStyleSheet(QStringLiteral("#commentEntryBox { background: #F5F5F5; border: 1px solid #E0E0E0;"
                                        " border-radius: 8px; }"
                                        "QPlainTextEdit { background: #F5F5F5; border: none; }"));
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    const QPointer<AddCommentWidget> self = this;
    row->addWidget(new RoundIconButton({.picture = AssetHelper::attachment(),
                                        .side = commentButtonSide(screenHeight, kAttachShare),
                                        .glyphShare = 1,
                                        .glyph = QColor(0x75, 0x75, 0x75)},
                                       QStringLiteral("commentAttachButton"), QStringLiteral("Attach a picture"),
                                       [self] { tk::detach(openMediaPicker(self)); }),
                   0, Qt::AlignBottom);
    m_message = new DoubtTextField(kHint, 1, 6);
    m_message->setObjectName(QStringLiteral("commentField"));
    row->addWidget(m_message, 1);
    row->addWidget(new RoundIconButton({.picture = AssetHelper::addDoubt(),
                                        .side = commentButtonSide(screenHeight, kSendShare),
                                        .glyphShare = 1,
                                        .glyph = QColor(0x21, 0x21, 0x21)},
                                       QStringLiteral("commentSendButton"), QStringLiteral("Send"),
                                       [this] { onAddCommentButtonPressed(); }),
                   0, Qt::AlignBottom);
    column->addWidget(entry);
    m_message->setFocus();
}

void AddCommentWidget::setPicture(std::optional<QString> path)
{
    m_picture = std::move(path);
    doubt_parts::clearLayout(m_previewSlot);
    if (!m_picture)
        return;
    m_previewSlot->addWidget(doubt_parts::picturePreview(QStringLiteral("commentPicturePreview"), *m_picture,
                                                         kCommentRemoveSide, [this] { setPicture(std::nullopt); }));
}

QCoro::Task<> AddCommentWidget::openMediaPicker(QPointer<AddCommentWidget> self)
{
    if (!self)
        co_return;
    const std::optional<QString> path = co_await UploadMediaPopUp::show(self, false);
    if (self && path)
        self->setPicture(path);
}

void AddCommentWidget::onAddCommentButtonPressed()
{
    if (m_sending)
        return;
    if (UIHelper::isStringNOE(m_message->toPlainText())) {
        UIHelper::showMessage(this, kEmptyMessage);
        return;
    }
    tk::detach(send(this));
}

QCoro::Task<> AddCommentWidget::send(QPointer<AddCommentWidget> self)
{
    self->m_sending = true;
    const QPointer<QWidget> context = self.data();
    const std::optional<QString> picture = self->m_picture;
    const std::optional<QString> imageUrl = co_await uploadDoubtPictureWaiting(context, picture);
    if (!self)
        co_return;
    self->m_sending = false;
    // Without a URL the upload said why; the comment stays for another try.
    if (!imageUrl)
        co_return;
    DoubtBloc& bloc = tk::read<DoubtBloc>(self);
    bloc.add(AddComment{.doubtId = self->m_doubt.id, .comment = self->m_message->toPlainText(), .imageUrl = *imageUrl});
    // At once, not waiting for the comment to be stored.
    bloc.add(LoadAddDoubtComment{.doubtId = self->m_doubt.id, .start = QStringLiteral("-1")});
    self->m_message->clear();
    self->setPicture(std::nullopt);
    closeDialogAbove(self);
    doubt_parts::closeRouteOf(self);
}
