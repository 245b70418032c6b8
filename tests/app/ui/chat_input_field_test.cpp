#include "app/ui/chat_input/chat_input_field.h"

#include "app/config/flavor_config.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_input.h"
#include "app/models/uploads/presigned_url_data.h"
#include "app/ui/chat_input/voice_note_recorder.h"
#include "platform/voice_recorder/voice_recorder.h"
#include "tests/app/firebase/served_database_fixture.h"
#include "tests/app/firebase/signed_in_database_fixture.h"
#include "tests/support/recording_image_picker.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/time/animation.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using ts::FakeReply;
using ts::RecordingImagePicker;

const QString kPresignRoute = QStringLiteral("/api//post/generateTencentPresignedUrl");
const QString kNotifyRoute = QStringLiteral("/api/post/sendAdminNotification");
const QString kUploadedUrl = QStringLiteral("https://cdn.example.com/chat/1700000000123.png");
const QString kHelpChats = QStringLiteral("helpChats/41/chats");
const QString kUploadFailed = QStringLiteral("Encountered unexpected error. ");

// Hands over `file` when stopped; with `noMicrophone` it cannot start.
class RecordingVoiceRecorder final : public os::VoiceRecorder {
public:
    void start(FailureHandler failed) override
    {
        ++starts;
        if (noMicrophone)
            throw std::runtime_error("No microphone was found on this computer.");
        m_failed = std::move(failed);
    }
    QCoro::Task<QString> stop() override
    {
        ++stops;
        co_return file;
    }
    void cancel() override { ++cancels; }
    void breakOff(const QString& message) const { m_failed(message); }

    QString file;
    bool noMicrophone = false;
    int starts = 0;
    int stops = 0;
    int cancels = 0;

private:
    FailureHandler m_failed;
};

// The row under a long message list, newest at the bottom, on a page of its
// own, with the list scrolled away from its newest end.
class ChatRowWindow final {
public:
    explicit ChatRowWindow(ChatInputField::Properties properties)
    {
        m_window.resize(480, 300);
        m_navigator = new tk::Navigator;
        (new QVBoxLayout(&m_window))->addWidget(m_navigator);
        auto* page = new QWidget;
        page->setAutoFillBackground(true);
        page->setPalette(QPalette(QColor(0xEE, 0xEE, 0xEE)));
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        m_list = new QListWidget;
        for (int i = 0; i < 100; ++i)
            m_list->addItem(QStringLiteral("message %1").arg(i));
        column->addWidget(m_list, 1);
        properties.scrollToNewest = [bar = m_list->verticalScrollBar()] { UIHelper::scrollToEnd(bar); };
        field = new ChatInputField(std::move(properties));
        column->addWidget(field);
        (void)m_navigator->push(tk::pageRoute(page));
        m_window.show();
        EXPECT_TRUE(ts::waitFor([this] { return field->isVisible(); }));
        m_list->verticalScrollBar()->setValue(0);
    }

    void type(const QString& text) const { field->textField()->setText(text); }
    [[nodiscard]] QString typed() const { return field->textField()->text(); }
    void send() const { field->sendButton()->click(); }
    [[nodiscard]] bool scrolledToNewest() const
    {
        const QScrollBar* bar = m_list->verticalScrollBar();
        return ts::waitFor([bar] { return bar->value() == bar->maximum(); });
    }
    [[nodiscard]] bool scrolledAway() const
    {
        return m_list->verticalScrollBar()->value() < m_list->verticalScrollBar()->maximum();
    }
    [[nodiscard]] QString snackBarText() const
    {
        const std::optional<tk::SnackBar>& shown = tk::Messenger::of(m_navigator).currentSnackBar();
        return shown ? shown->text : QString();
    }

    [[nodiscard]] QWidget* microphone() const { return field->voiceRecorder()->microphone(); }
    void hold() const { QTest::mousePress(microphone(), Qt::LeftButton, {}, QPoint(5, 5)); }
    void slideBy(int dx) const { QTest::mouseMove(microphone(), QPoint(5 + dx, 5)); }
    void release() const { QTest::mouseRelease(microphone(), Qt::LeftButton, {}, QPoint(5, 5)); }
    [[nodiscard]] bool buttonsShown() const
    {
        return field->attachmentButton()->isVisible() && field->sendButton()->isVisible();
    }
    [[nodiscard]] bool buttonsHidden() const
    {
        return !field->attachmentButton()->isVisible() && !field->sendButton()->isVisible();
    }

    // Saves the window's picture as `name`.png into LINDMAR_SCREENSHOT_DIR,
    // when set, for a person to look at.
    void capture(const QString& name)
    {
        QCoreApplication::processEvents();
        const QPixmap picture = m_window.grab();
        ASSERT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }

    ChatInputField* field = nullptr;

private:
    QWidget m_window;
    tk::Navigator* m_navigator = nullptr;
    QListWidget* m_list = nullptr;
};

// The uploads and the notification on the loopback API, a recording picker
// and recorder, and the student "41" ("Asha", institute code 77).
template<typename Database>
class ChatRowTest : public Database {
protected:
    void SetUp() override
    {
        Database::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // The scroll to the newest end jumps: the test's clock stands still.
        m_animations = tk::animationsEnabled();
        tk::setAnimationsEnabled(false);
        SignInData user = SignInData::fromJson(samples::signInDataJson());
        user.cd = Security::encryptField(QStringLiteral("77"));
        (void)LocalRepo().setUserData(user);
        auto picker = std::make_unique<RecordingImagePicker>(file(QStringLiteral("photo.png")));
        picker_ = picker.get();
        os::ImagePicker::setSharedForTesting(std::move(picker));
        auto recorder = std::make_unique<RecordingVoiceRecorder>();
        recorder->file = file(QStringLiteral("note.m4a"));
        recorder_ = recorder.get();
        os::VoiceRecorder::setSharedForTesting(std::move(recorder));
        tk::Json presigned = {{"status", 200}, {"msg", "ok"}};
        presigned["data"] =
            PresignedUrlData{.presignedUrl = this->server.url(QStringLiteral("upload/object")).toString(),
                             .actualUrl = kUploadedUrl}
                .toJson();
        this->server.on("POST", kPresignRoute, FakeReply::json(presigned));
        this->server.on("PUT", QStringLiteral("/upload/object"), FakeReply::empty(200));
        this->server.on("POST", kNotifyRoute, FakeReply::json({{"status", 200}, {"message", "Notification sent"}}));
    }

    void TearDown() override
    {
        row.reset();
        os::ImagePicker::setSharedForTesting(nullptr);
        os::VoiceRecorder::setSharedForTesting(nullptr);
        tk::setAnimationsEnabled(m_animations);
        Database::TearDown();
    }

    [[nodiscard]] QString file(const QString& name) const
    {
        const QString path = m_files.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("bytes");
        return path;
    }

    ChatRowWindow& open(ChatInputField::Properties properties = {})
    {
        row.emplace(std::move(properties));
        return *row;
    }

    [[nodiscard]] QList<tk::Json> notifications() const
    {
        QList<tk::Json> bodies;
        for (const ts::RecordedRequest& request : this->server.requestsTo(kNotifyRoute))
            bodies.append(request.json());
        return bodies;
    }

    RecordingImagePicker* picker_ = nullptr;
    RecordingVoiceRecorder* recorder_ = nullptr;
    std::optional<ChatRowWindow> row;

private:
    QTemporaryDir m_files;
    bool m_animations = true;
};

class ChatInputFieldTest : public ChatRowTest<SignedInDatabaseTest> {
protected:
    [[nodiscard]] static tk::Json onlyMessageAt(const QString& path)
    {
        const tk::Json messages = valueAt(path);
        EXPECT_EQ(messages.size(), 1U) << messages.dump();
        return messages.empty() ? tk::Json() : messages.begin().value();
    }
};

TEST_F(ChatInputFieldTest, AnEmptyFieldSendsNothingAndBlanksAreSentAsTyped)
{
    ChatRowWindow& chat = open();
    chat.capture(QStringLiteral("chat-input-at-rest"));
    EXPECT_EQ(chat.field->textField()->placeholderText(), QStringLiteral("Type your message here "));
    chat.send();
    QTest::qWait(50);
    EXPECT_TRUE(valueAt(kHelpChats).is_null());
    EXPECT_TRUE(chat.scrolledAway());

    chat.type(QStringLiteral("   "));
    chat.send();
    EXPECT_TRUE(chat.typed().isEmpty()) << "cleared at once";
    ASSERT_TRUE(eventually(QStringLiteral("helpChats/41/unread/lastMessage"), "   "));
    EXPECT_EQ(onlyMessageAt(kHelpChats)["userComment"], "   ");
    EXPECT_TRUE(chat.scrolledToNewest());
}

TEST_F(ChatInputFieldTest, AHelpChatTextRaisesTheUnreadNodeAndNotifiesTheInstitutesAdmins)
{
    ChatRowWindow& chat = open();
    chat.type(QStringLiteral("Hello"));
    chat.send();
    ASSERT_TRUE(ts::waitFor([this] { return notifications().size() == 1; }));
    const tk::Json expected = tk::parseJson(QStringLiteral(
        R"({"message":{"topic":"com.quorvel.admin-77-chat-notification","data":{"body":"Hello","itemid":"41",)"
        R"("notification_title":"Asha","title":"Asha","itemtype":"CHAT","url":"","image":"",)"
        R"("topic_url":"/topics/com.quorvel.admin-77-chat-notification","notification_id":"1700000000123"}}})"));
    EXPECT_EQ(notifications().constFirst(), expected) << notifications().constFirst().dump();
    EXPECT_EQ(valueAt(QStringLiteral("helpChats/41/unread/admin")), 1);
    EXPECT_EQ(onlyMessageAt(kHelpChats)["userComment"], "Hello");
    EXPECT_TRUE(chat.scrolledToNewest());
}

TEST_F(ChatInputFieldTest, AFolderCourseGroupChatTextNamesTheCourseAndRoomAndLeavesTheHelpChatAlone)
{
    AllCourseData course;
    course.id = "301";
    course.courseSlug = "neet-2027";
    course.courseName = "NEET 2027";
    ChatRowWindow& chat =
        open({.roomId = QStringLiteral("r1"), .isFolderCourse = true, .isGroupChat = true, .course = course});
    chat.type(QStringLiteral("Class at 5?"));
    chat.send();
    ASSERT_TRUE(ts::waitFor([this] { return notifications().size() == 1; }));
    const tk::Json expected = tk::parseJson(QStringLiteral(
        R"({"message":{"topic":"com.quorvel.admin-77-neet-2027-r1","data":{"body":"Class at 5?","itemid":"0",)"
        R"("notification_title":"New Message in NEET 2027 Group Chat","title":"New Message in NEET 2027 Group Chat",)"
        R"("itemtype":"GROUP_CHAT","url":"","image":"","topic_url":"com.quorvel.admin-77-neet-2027-r1",)"
        R"("notification_id":"1700000000123","roomId":"r1","courseId":"301","isFolder":"1"}}})"));
    EXPECT_EQ(notifications().constFirst(), expected) << notifications().constFirst().dump();
    EXPECT_EQ(onlyMessageAt(QStringLiteral("folderCourseRoomChat/r1"))["userComment"], "Class at 5?");
    EXPECT_TRUE(valueAt(QStringLiteral("helpChats/41")).is_null());
}

TEST_F(ChatInputFieldTest, EnterInTheBoxSendsAsTheButtonDoes)
{
    ChatRowWindow& chat = open({.roomId = QStringLiteral("r1"), .isFolderCourse = true, .isGroupChat = true});
    chat.type(QStringLiteral("Sent by Enter"));
    QTest::keyClick(chat.field->textField(), Qt::Key_Return);
    ASSERT_TRUE(ts::waitFor([this] { return !valueAt(QStringLiteral("folderCourseRoomChat/r1")).is_null(); }));
    EXPECT_EQ(onlyMessageAt(QStringLiteral("folderCourseRoomChat/r1"))["userComment"], "Sent by Enter");
    EXPECT_TRUE(chat.typed().isEmpty());
}

TEST_F(ChatInputFieldTest, ImagesAndVoiceNotesAreUploadedAndWrittenWithoutUnreadNodeOrNotification)
{
    ChatRowWindow& chat = open();
    chat.field->attachmentButton()->click();
    ASSERT_TRUE(ts::waitFor([] { return !valueAt(kHelpChats).is_null(); }));
    EXPECT_EQ(picker_->sources, QList<os::ImageSource>{os::ImageSource::gallery});
    EXPECT_EQ(onlyMessageAt(kHelpChats)["image"], kUploadedUrl.toStdString());
    EXPECT_TRUE(chat.scrolledToNewest());

    chat.hold();
    chat.release();
    ASSERT_TRUE(ts::waitFor([] { return valueAt(kHelpChats).size() == 2; }));
    tk::Json voice;
    const tk::Json messages = valueAt(kHelpChats);
    for (const auto& [key, message] : messages.items())
        if (message.contains("type"))
            voice = message;
    EXPECT_EQ(voice["type"], "audio");
    EXPECT_EQ(voice["url"], kUploadedUrl.toStdString());
    EXPECT_FALSE(voice.contains("userComment"));
    EXPECT_TRUE(ts::waitFor([this] { return !QFile::exists(recorder_->file); })) << "removed after its upload";
    EXPECT_EQ(server.requestsTo(u"/upload/object").size(), 2);
    QTest::qWait(50);
    EXPECT_TRUE(notifications().isEmpty());
    EXPECT_TRUE(valueAt(QStringLiteral("helpChats/41/unread")).is_null());
}

TEST_F(ChatInputFieldTest, AClosedPickerOrAFailedUploadWritesNothing)
{
    os::ImagePicker::setSharedForTesting(std::make_unique<RecordingImagePicker>(std::nullopt));
    ChatRowWindow& chat = open();
    chat.field->attachmentButton()->click();
    QTest::qWait(50);
    EXPECT_TRUE(server.requestsTo(kPresignRoute).isEmpty());

    server.on("PUT", QStringLiteral("/upload/object"), FakeReply::empty(500));
    os::ImagePicker::setSharedForTesting(std::make_unique<RecordingImagePicker>(file(QStringLiteral("p.png"))));
    chat.field->attachmentButton()->click();
    ASSERT_TRUE(ts::waitFor([&] { return chat.snackBarText() == kUploadFailed; })) << chat.snackBarText().toStdString();
    chat.hold();
    chat.release();
    ASSERT_TRUE(ts::waitFor([this] { return server.requestsTo(u"/upload/object").size() == 2; }));
    QTest::qWait(50);
    EXPECT_TRUE(valueAt(QStringLiteral("helpChats/41")).is_null());
    EXPECT_FALSE(QFile::exists(recorder_->file));
}

TEST_F(ChatInputFieldTest, RecordingHidesTheButtonsUntilItStopsIsCancelledOrFails)
{
    ChatRowWindow& chat = open();
    EXPECT_TRUE(chat.buttonsShown());
    chat.hold();
    EXPECT_TRUE(chat.field->isRecording());
    EXPECT_TRUE(chat.buttonsHidden());
    EXPECT_EQ(chat.field->voiceRecorder()->hint(), QStringLiteral(" Slide to Cancel >"));
    chat.capture(QStringLiteral("chat-input-recording"));
    chat.slideBy(-VoiceNoteRecorder::kCancelDistance);
    EXPECT_EQ(chat.field->voiceRecorder()->hint(), QStringLiteral("Cancel"));
    chat.slideBy(-10);
    EXPECT_EQ(chat.field->voiceRecorder()->hint(), QStringLiteral(" Slide to Cancel >")) << "slid back";
    chat.slideBy(-VoiceNoteRecorder::kCancelDistance - 20);
    chat.release();
    EXPECT_FALSE(chat.field->isRecording());
    EXPECT_TRUE(chat.buttonsShown());
    EXPECT_EQ(recorder_->cancels, 1);
    EXPECT_EQ(recorder_->stops, 0);

    chat.hold();
    recorder_->breakOff(QStringLiteral("The voice note could not be recorded: Could not open device."));
    EXPECT_TRUE(chat.buttonsShown());
    EXPECT_EQ(chat.snackBarText(), QStringLiteral("The voice note could not be recorded: Could not open device."));
    chat.release();
    EXPECT_EQ(recorder_->stops, 0) << "a broken-off recording has nothing to send";
}

TEST_F(ChatInputFieldTest, WithoutAMicrophoneTheStudentIsToldAndTheButtonsStay)
{
    ChatRowWindow& chat = open();
    recorder_->noMicrophone = true;
    chat.hold();
    EXPECT_FALSE(chat.field->isRecording());
    EXPECT_TRUE(chat.buttonsShown());
    EXPECT_EQ(chat.snackBarText(), QStringLiteral("No microphone was found on this computer."));
    chat.release();
    QTest::qWait(50);
    EXPECT_TRUE(valueAt(QStringLiteral("helpChats/41")).is_null());
}

class ChatInputWriteFailureTest : public ChatRowTest<ServedDatabaseTest> {
protected:
    [[nodiscard]] qsizetype chatWrites()
    {
        const QList<ts::RecordedRequest> requests = database.http().requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const ts::RecordedRequest& request) {
            return request.method == "PUT" && request.path.startsWith(u"/helpChats/41/chats/");
        });
    }
};

TEST_F(ChatInputWriteFailureTest, AFailedTextIsPutBackUnlessTheStudentHasTypedAnew)
{
    database.http().onPrefix("PUT", QStringLiteral("/helpChats/41/chats/"), FakeReply::json({{"error", "down"}}, 503));
    ChatRowWindow& chat = open();
    chat.type(QStringLiteral("Hello"));
    chat.send();
    EXPECT_TRUE(chat.typed().isEmpty());
    ASSERT_TRUE(ts::waitFor([&] { return chat.typed() == u"Hello"; }));
    EXPECT_EQ(chat.snackBarText(), ChatInputField::kNotSent);
    EXPECT_TRUE(chat.scrolledAway());

    chat.send();
    chat.type(QStringLiteral("Something else"));
    ASSERT_TRUE(ts::waitFor([this] { return chatWrites() == 2; }));
    QTest::qWait(100);
    EXPECT_EQ(chat.typed(), QStringLiteral("Something else")) << "what was typed meanwhile stays";
    EXPECT_TRUE(notifications().isEmpty());
    EXPECT_TRUE(database.value(QStringLiteral("helpChats/41")).is_null());
}

} // namespace
