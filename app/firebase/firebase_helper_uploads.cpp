#include "app/firebase/firebase_helper.h"

#include "app/firebase/chat_message_record.h"
#include "app/helpers/bucket_file_upload_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/accounts/sign_in_data.h"
#include "platform/image_picker/image_picker.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <QPointer>
#include <QWidget>

namespace {

// The upload's own message goes to the chat while it is still open.
BucketFileUploadHelper::ShowMessage chatUploadMessages(QWidget* context)
{
    return [screen = QPointer<QWidget>(context)](const QString& text) {
        if (screen)
            UIHelper::showMessage(screen, text);
    };
}

// The student's image or voice note, after its upload: to the room, or to
// the help chat with its read flag. The unread node is left alone.
QCoro::Task<> pushUploadedMessage(firebase::DatabaseReference root, bool isFolderCourse, bool isGroupChat,
                                  QString roomId, tk::Json attachment)
{
    const SignInData user = signedInChatUser();
    tk::Json message = studentChatMessage(user, tk::now().toMSecsSinceEpoch(), isGroupChat);
    message.update(attachment);
    co_await chatTarget(root, user, isFolderCourse, isGroupChat, roomId).push().set(std::move(message));
}

} // namespace

QCoro::Task<> FirebaseHelper::onImageUploadButtonPressed(QWidget* context, bool isFolderCourse, bool isGroupChat,
                                                         QString roomId) const
{
    const firebase::DatabaseReference root = m_staticDatabaseReference;
    const std::optional<QString> picked =
        co_await os::ImagePicker::shared().pickImage(os::ImageSource::gallery, context);
    if (!picked)
        co_return;
    // Named, not temporaries inside the awaited call: this compiler's
    // coroutines destroy those twice.
    BucketFileUploadHelper::ShowMessage tell = chatUploadMessages(context);
    const QString path = *picked;
    const QString url = co_await BucketFileUploadHelper::uploadFile(std::move(tell), path, Mime::image);
    tk::Json image = tk::Json::object();
    image["image"] = url;
    co_await pushUploadedMessage(root, isFolderCourse, isGroupChat, roomId, std::move(image));
}

QCoro::Task<> FirebaseHelper::onAudioUploadButtonPressed(QWidget* context, QString audioFilePath, bool isFolderCourse,
                                                         bool isGroupChat, QString roomId) const
{
    const firebase::DatabaseReference root = m_staticDatabaseReference;
    BucketFileUploadHelper::ShowMessage tell = chatUploadMessages(context);
    const QString url = co_await BucketFileUploadHelper::uploadFile(std::move(tell), audioFilePath, Mime::audio);
    tk::Json audio = tk::Json::object();
    audio["url"] = url;
    audio["type"] = "audio";
    co_await pushUploadedMessage(root, isFolderCourse, isGroupChat, roomId, std::move(audio));
}
