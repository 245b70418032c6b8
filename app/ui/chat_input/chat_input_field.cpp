#include "app/ui/chat_input/chat_input_field.h"

#include "app/api/network_helper.h"
#include "app/config/flavor_config.h"
#include "app/helpers/app_colors.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/course_text.h"
#include "app/storage/local_repo.h"
#include "app/ui/chat_input/chat_field_button.h"
#include "app/ui/chat_input/voice_note_recorder.h"
#include "app/ui/picture_or_icon.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <exception>

namespace {

constexpr char32_t kAttachmentGlyph = 0xE145;
constexpr int kRowGap = 10;
constexpr int kBoxRadius = 30;
constexpr int kSendSide = 30;
constexpr int kHintFontPixels = 17;

// The white box with fully rounded ends around the field and its button.
class ChatMessageBox final : public QWidget {
public:
    ChatMessageBox() { setAttribute(Qt::WA_OpaquePaintEvent, false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        const double radius = std::min<double>(kBoxRadius, height() / 2.0);
        painter.drawRoundedRect(rect(), radius, radius);
    }
};

void logChatFailure(const char* what, const std::exception& error)
{
    qWarning().noquote() << QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromUtf8(error.what());
}

// The message to the institute's admins about a student's text. The topic is
// composed here as the platform expects it; the server checks it against the
// signed-in student and the room before sending anything.
tk::Json adminNotification(const std::optional<AllCourseData>& course, const QString& text, const QString& roomId,
                           bool isFolderCourse, bool isGroupChat)
{
    const LocalRepo repo;
    const QString userName = repo.getUserName();
    const QString userId = repo.getUserId();
    const QString code = repo.getCD();
    const QString prefix = QStringLiteral("com.quorvel.admin-") + code + u'-';
    const QString courseSlug = course ? courseText(course->courseSlug) : QString();
    const QString courseName = course ? courseText(course->courseName) : QString();
    QString topic = prefix + QStringLiteral("chat-notification");
    QString title = userName;
    if (isGroupChat) {
        topic = prefix + courseSlug + u'-' + roomId;
        title = QStringLiteral("New Message in ") + courseName + QStringLiteral(" Group Chat");
    }
    tk::Json data = tk::Json::object();
    data["body"] = text;
    data["itemid"] = isGroupChat ? QStringLiteral("0") : userId;
    data["notification_title"] = title;
    data["title"] = title;
    data["itemtype"] = isGroupChat ? "GROUP_CHAT" : "CHAT";
    data["url"] = "";
    data["image"] = "";
    data["topic_url"] = isGroupChat ? topic : QStringLiteral("/topics/") + topic;
    data["notification_id"] = QString::number(tk::now().toMSecsSinceEpoch());
    if (isGroupChat) {
        data["roomId"] = roomId;
        data["courseId"] = course ? courseText(course->id) : QString();
        data["isFolder"] = isFolderCourse ? "1" : "0";
    }
    tk::Json message = tk::Json::object();
    message["topic"] = topic;
    message["data"] = std::move(data);
    tk::Json body = tk::Json::object();
    body["message"] = std::move(message);
    return body;
}

// Not shown to the student: the message itself is sent.
QCoro::Task<> sendAdminNotification(std::optional<AllCourseData> course, QString text, QString roomId,
                                    bool isFolderCourse, bool isGroupChat)
{
    try {
        tk::Json body = adminNotification(course, text, roomId, isFolderCourse, isGroupChat);
        const NetworkHelper api;
        (void)co_await api.sendAdminNotification(std::move(body));
    } catch (const std::exception& error) {
        logChatFailure("The admins were not notified", error);
    }
}

} // namespace

ChatInputField::ChatInputField(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties)), m_scrollToNewest(std::move(m_properties.scrollToNewest))
{
    m_properties.scrollToNewest = nullptr;
    const FlavorConfig& config = FlavorConfig::instance();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(0);
    row->addSpacing(kRowGap);
    const QColor primary = tk::toQColor(config.primaryColor.value_or(AppColors::primaryColor));
    m_attachmentButton = new ChatFieldButton(MaterialIcon{kAttachmentGlyph}, primary, Qt::white,
                                             [this] { tk::detach(sendImage(QPointer<ChatInputField>(this))); });
    m_attachmentButton->setObjectName(QStringLiteral("ChatAttachmentButton"));
    m_attachmentButton->setAccessibleName(QStringLiteral("Send an image"));
    m_attachmentButton->setVisible(config.allowAttachmentsInChats.value_or(false));
    row->addWidget(m_attachmentButton);
    row->addSpacing(kRowGap);

    auto* box = new ChatMessageBox;
    auto* inBox = new QHBoxLayout(box);
    inBox->setContentsMargins(18, 4, 8, 4);
    m_textField = new QLineEdit;
    m_textField->setFrame(false);
    m_textField->setPlaceholderText(kHint);
    m_textField->setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont font = m_textField->font();
    font.setPixelSize(kHintFontPixels);
    m_textField->setFont(font);
    QPalette palette = m_textField->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    m_textField->setPalette(palette);
    m_textField->setMinimumHeight(40);
    inBox->addWidget(m_textField, 1);
    auto* send = new QToolButton;
    send->setObjectName(QStringLiteral("ChatSendButton"));
    send->setAccessibleName(QStringLiteral("Send"));
    send->setAutoRaise(true);
    send->setCursor(Qt::PointingHandCursor);
    send->setIconSize(QSize(kSendSide, kSendSide));
    send->setIcon(
        QIcon(pictureOrIconPixmap(AssetHelper::chatSend(), kSendSide, listActionIconColor(), devicePixelRatioF())));
    send->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    // Enter in the box sends, as the button does.
    const auto sendTyped = [this] { tk::guarded([this] { tk::detach(sendMessage(QPointer<ChatInputField>(this))); }); };
    connect(send, &QToolButton::clicked, this, sendTyped);
    connect(m_textField, &QLineEdit::returnPressed, this, sendTyped);
    m_sendButton = send;
    inBox->addWidget(send);
    row->addWidget(box, 1);

    m_recorder = new VoiceNoteRecorder;
    m_recorder->setVisible(config.voiceMessageInChats.value_or(false));
    connect(m_recorder, &VoiceNoteRecorder::recordingChanged, this,
            [this](bool recording) { setRecording(recording); });
    connect(m_recorder, &VoiceNoteRecorder::recorded, this, [this](const QString& path) {
        tk::guarded([&] { tk::detach(sendVoiceNote(QPointer<ChatInputField>(this), path)); });
    });
    connect(m_recorder, &VoiceNoteRecorder::failed, this,
            [this](const QString& message) { tk::guarded([&] { UIHelper::showMessage(this, message); }); });
    row->addWidget(m_recorder);
}

QAbstractButton* ChatInputField::attachmentButton() const
{
    return m_attachmentButton;
}

void ChatInputField::setRecording(bool recording)
{
    m_isRecording = recording;
    m_attachmentButton->setVisible(!recording && FlavorConfig::instance().allowAttachmentsInChats.value_or(false));
    m_sendButton->setVisible(!recording);
}

void ChatInputField::scrollToNewest() const
{
    if (m_scrollToNewest)
        m_scrollToNewest();
}

QCoro::Task<> ChatInputField::sendMessage(QPointer<ChatInputField> self)
{
    const QString text = m_textField->text();
    if (text.isEmpty())
        co_return;
    m_textField->clear();
    const FirebaseHelper helper = m_firebaseHelper;
    const Properties properties = m_properties;
    bool sent = true;
    try {
        co_await helper.onSendButtonPressed(text, properties.isFolderCourse, properties.isGroupChat, properties.roomId);
    } catch (const std::exception& error) {
        logChatFailure("The message was not sent", error);
        sent = false;
    }
    if (!self)
        co_return;
    if (!sent) {
        if (self->m_textField->text().isEmpty())
            self->m_textField->setText(text);
        UIHelper::showMessage(self, kNotSent);
        co_return;
    }
    self->scrollToNewest();
    tk::detach(sendAdminNotification(properties.course, text, properties.roomId, properties.isFolderCourse,
                                     properties.isGroupChat));
}

QCoro::Task<> ChatInputField::sendImage(QPointer<ChatInputField> self)
{
    const FirebaseHelper helper = m_firebaseHelper;
    const Properties properties = m_properties;
    QWidget* const context = this;
    try {
        // A cancelled pick writes nothing; a failed upload has shown its
        // message.
        co_await helper.onImageUploadButtonPressed(context, properties.isFolderCourse, properties.isGroupChat,
                                                   properties.roomId);
    } catch (const std::exception& error) {
        logChatFailure("The image was not sent", error);
        co_return;
    }
    if (self)
        self->scrollToNewest();
}

QCoro::Task<> ChatInputField::sendVoiceNote(QPointer<ChatInputField> self, QString path)
{
    const FirebaseHelper helper = m_firebaseHelper;
    const Properties properties = m_properties;
    QWidget* const context = this;
    bool sent = true;
    try {
        co_await helper.onAudioUploadButtonPressed(context, path, properties.isFolderCourse, properties.isGroupChat,
                                                   properties.roomId);
    } catch (const std::exception& error) {
        logChatFailure("The voice note was not sent", error);
        sent = false;
    }
    // The recording was only the upload's source.
    QFile::remove(path);
    if (self && sent)
        self->scrollToNewest();
}
