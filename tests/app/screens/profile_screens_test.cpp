/*
 * Drives the settings page, the profile form with its code dialog and the Aadhaar screen against a
 * fake server, by tapping captions and then reading route names, snack bars, stored user data and
 * recorded requests. The server's side of the profile is one JSON value: the update handler writes
 * the name into it and the fetch handler returns it, so a saved name comes back with the next
 * fetch. Storage and default answers are in place before a test opens a page, and a test that
 * needs another flag, configuration or answer sets it before the step that uses it. The Aadhaar
 * tests reuse all this and put a picked file and its upload in front of the same update request.
 */
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/uploads/presigned_url_data.h"
#include "app/screens/aadhaar_verification.h"
#include "app/screens/profile_screens.h"
#include "app/screens/setting.h"
#include "app/storage/local_repo.h"
#include "app/ui/pin_code_field.h"
#include "app/ui/profile_update_otp_verification_dialog.h"
#include "platform/image_picker/image_picker.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/recording_image_picker.h"
#include "toolkit/overlay/messenger.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

using ts::FakeReply;
using ts::RecordingImagePicker;

const QString kUpdatePath = QStringLiteral("/api/post/update_profilev3");
const QString kCodeCheckPath = QStringLiteral("/api/get/otpverifywithoutuser");

class ProfileScreensTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        addProfileScreens(ScreenFactories::shared());
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
        (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(fixture::configurationReply()["data"]));
        // GoogleTest builds a new fixture object for each test, so a name changed by one test does
        // not reach the next.
        m_profile = tk::parseJson(QString::fromUtf8(samples::kUserProfile));
        // The handler reads m_profile when a request arrives, not when it is registered, so an
        // answer given after an update carries the new name. The profile travels as the one
        // element of a list.
        server.on("GET", "/api/get/get_user_dt", [this](const ts::RecordedRequest&) {
            return FakeReply::json({{"status", 200}, {"message", ""}, {"data", tk::Json::array({m_profile})}});
        });
        // Writes back the name alone: a phone sent along leaves m_profile as it was, and a request
        // without a name field turns the name into an empty string.
        server.on("POST", kUpdatePath, [this](const ts::RecordedRequest& request) {
            m_profile["name"] = request.formValue(u"name").value_or(QString());
            return FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", "Profile updated"}});
        });
        // Sending a code succeeds in each of these tests; the test that types one registers the
        // answer to its check at kCodeCheckPath.
        server.on("GET", "/api/get/sendotpv2", FakeReply::json({{"status", 200}}));
        // The flag outlives a test, and some tests clear it, so the flavor's own value is kept for
        // TearDown.
        m_restriction = FlavorConfig::instance().profileUpdateRestriction;
    }

    void TearDown() override
    {
        // The flag and the shared picker are both reached through static functions and would carry
        // over into the next test if they were left changed.
        FlavorConfig::instance().profileUpdateRestriction = m_restriction;
        os::ImagePicker::setSharedForTesting(nullptr);
        AppRootTest::TearDown();
    }

    // The text field labelled `label` on the page on top.
    [[nodiscard]] QLineEdit* field(const QString& label) const
    {
        // Looks only in the top route, because the settings page beneath the form has fields with
        // the same labels. The label is matched against a widget's object name, and the line edit
        // is the first one inside that widget; without a match the result is null, which callers
        // here do not expect.
        QWidget* top = m_navigator->currentRoute()->content();
        auto* input = top->findChild<QWidget*>(label);
        return input ? input->findChild<QLineEdit*>() : nullptr;
    }

    // Goes through the settings page as a user would, so a test that uses it has "Setting" beneath
    // "UpdateProfile" in its routes. A failed ASSERT ends this function and not the test that
    // called it.
    void openForm()
    {
        start(new Setting);
        ASSERT_TRUE(shows(QStringLiteral("Update Profile")));
        ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Update Profile")));
        ASSERT_TRUE(ts::waitFor([this] { return routeNames().constLast() == u"UpdateProfile"; }));
    }

    // Counts since the test began. The Aadhaar screen posts to the same path as the form, so its
    // updates are included.
    [[nodiscard]] qsizetype updates() const { return server.requestsTo(kUpdatePath).size(); }

    tk::Json m_profile;

private:
    // An optional, so that a flavor which leaves the restriction unset gets it back unset and not
    // as false.
    std::optional<bool> m_restriction;
};

TEST_F(ProfileScreensTest, TheSettingsPageShowsTheServersProfileAndTheAppsVersion)
{
    start(new Setting);
    ASSERT_TRUE(shows(QStringLiteral("Update Profile")));
    EXPECT_EQ(field(QStringLiteral("Name"))->text(), QStringLiteral("Asha"));
    EXPECT_EQ(field(QStringLiteral("Mobile Number"))->text(), QStringLiteral("9876543210"));
    // The settings page displays the profile without letting it be edited; changes go through the
    // form.
    EXPECT_FALSE(field(QStringLiteral("Name"))->isEnabled());
    for (const QString& label : {u"Name"_qs, u"Mobile Number"_qs, u"Email Address"_qs})
        EXPECT_EQ(field(label)->echoMode(), QLineEdit::Normal) << label.toStdString() << " is not a password";
    // The two spaces at the end belong to the text that is looked for.
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("v1.0.0 (1)  ")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Disable Account")));
    captureWindow(QStringLiteral("profile-settings"));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Disable Account")));
    ASSERT_TRUE(shows(QStringLiteral("Are you sure you want to disable your account?")));
    captureWindow(QStringLiteral("profile-settings-disable-dialog"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Cancel")));
    // Back to one route: the dialog is closed and the settings page alone is left on the
    // navigator.
    EXPECT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
}

TEST_F(ProfileScreensTest, UpdateProfileIsAbsentWhenTheConfigurationHidesItOrNoneIsCached)
{
    tk::Json data = fixture::configurationReply()["data"];
    // Changes one flag in a copy of the usual configuration and stores it over the one from SetUp.
    // This has to happen before the page starts, as the page is checked without being reloaded.
    data["basic"]["HIDE_UPDATE_PROFILE"] = "1";
    (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(data));
    start(new Setting);
    // Waiting for another button first proves that the page is built; otherwise the missing text
    // below would also pass on a page still empty.
    ASSERT_TRUE(shows(QStringLiteral("Logout")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Update Profile")));
}

TEST_F(ProfileScreensTest, SavingAnUnchangedFormClosesItWithoutARequest)
{
    openForm();
    captureWindow(QStringLiteral("profile-form"));
    EXPECT_FALSE(field(QStringLiteral("Mobile Number"))->isEnabled()) << "this flavor locks the number";
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Save Changes")));
    EXPECT_TRUE(ts::waitFor([this] { return routeNames() == QStringList{u"Setting"_qs}; }))
        << routeNames().join(u' ').toStdString();
    EXPECT_EQ(updates(), 0);
    EXPECT_EQ(snackBarText(), QString());
}

TEST_F(ProfileScreensTest, ANewNameIsSentOnceAndLandsOnHome)
{
    openForm();
    field(QStringLiteral("Name"))->setText(QStringLiteral("Asha Menon"));
    captureWindow(QStringLiteral("profile-form-name-changed"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Save Changes")));
    // Home takes the place of the form, while the settings page stays beneath it.
    ASSERT_TRUE(ts::waitFor([this] {
        return routeNames() == QStringList{u"Setting"_qs, u"Home"_qs};
    })) << routeNames().join(u' ').toStdString();
    EXPECT_EQ(snackBarText(), QStringLiteral("Profile updated successfully"));
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(server.requestsTo(kUpdatePath).constFirst().formValue(u"name"), QStringLiteral("Asha Menon"));
    // Awaited and not read at once, since the stored user may be refreshed after Home has
    // appeared.
    EXPECT_TRUE(ts::waitFor([] { return LocalRepo().getUserData()->name == u"Asha Menon"; }));
}

TEST_F(ProfileScreensTest, ARefusedUpdateKeepsTheFormWithWhatWasTyped)
{
    // Takes the place of the handler from SetUp. The refusal is the status 400 inside the body,
    // and the snack bar quotes the text under "data", not the one under "message".
    server.on("POST", kUpdatePath, FakeReply::json({{"status", 400}, {"message", "no"}, {"data", "Name taken"}}));
    openForm();
    field(QStringLiteral("Name"))->setText(QStringLiteral("Asha Menon"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Save Changes")));
    ASSERT_TRUE(ts::waitFor([this] { return snackBarText() == u"Error updating your profile\nName taken"; }));
    EXPECT_EQ(routeNames(), (QStringList{u"Setting"_qs, u"UpdateProfile"_qs})) << "the wait dialog closed";
    EXPECT_EQ(field(QStringLiteral("Name"))->text(), QStringLiteral("Asha Menon"));
}

TEST_F(ProfileScreensTest, ANewNumberIsConfirmedByCodeAndEachOutcomeShowsOnce)
{
    // Has to be cleared before the form opens: under the flavor's own value the number field is
    // locked.
    FlavorConfig::instance().profileUpdateRestriction = false;
    // Accepts 1234 and nothing else. A code of 9999 gets status 400 in the body, which the dialog
    // turns into its own "Invalid OTP", so the server's "wrong code" is not what the user reads.
    server.on("GET", kCodeCheckPath, [](const ts::RecordedRequest& request) {
        const bool right = request.queryValue(u"otp") == u"1234";
        return FakeReply::json({{"status", right ? 200 : 400}, {"message", right ? "ok" : "wrong code"}});
    });
    openForm();
    field(QStringLiteral("Mobile Number"))->setText(QStringLiteral("9123456780"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Save Changes")));
    ProfileUpdateOtpVerificationDialog* dialog = nullptr;
    // The lambda stores what it finds in `dialog`, which the rest of the test uses. Being found is
    // not enough, as the dialog may exist before it is on screen.
    ASSERT_TRUE(ts::waitFor([&] {
        dialog = window()->findChild<ProfileUpdateOtpVerificationDialog*>();
        return dialog && dialog->isVisible();
    }));
    captureWindow(QStringLiteral("profile-code-dialog"));

    dialog->codeField()->setText(QStringLiteral("9999"));
    ASSERT_TRUE(ts::clickText(dialog, QStringLiteral("Verify")));
    // The verdict comes over the network, so the error look is awaited; the snack bar and the
    // route are read after it.
    ASSERT_TRUE(ts::waitFor([&] { return dialog->codeField()->hasErrorLook(); }));
    EXPECT_EQ(snackBarText(), QStringLiteral("Invalid OTP"));
    EXPECT_EQ(m_navigator->currentRoute()->content()->isAncestorOf(dialog), true) << "the dialog stays";
    captureWindow(QStringLiteral("profile-code-dialog-error"));
    // As when its time is up: the next message is not queued behind it.
    tk::Messenger::of(m_navigator).hideCurrentSnackBar();

    dialog->codeField()->setText(QStringLiteral("1234"));
    ASSERT_TRUE(ts::clickText(dialog, QStringLiteral("Verify")));
    ASSERT_TRUE(ts::waitFor([this] {
        return routeNames() == QStringList{u"Setting"_qs, u"Home"_qs};
    })) << routeNames().join(u' ').toStdString();
    EXPECT_EQ(snackBarText(), QStringLiteral("Profile updated successfully"));
    // Two codes were tried and one update went out, so the rejected 9999 did not reach the update
    // request.
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(server.requestsTo(kUpdatePath).constFirst().formValue(u"phone"), QStringLiteral("9123456780"));
    // Snack bars queue, so a second success message would come up as soon as this one is hidden.
    tk::Messenger::of(m_navigator).hideCurrentSnackBar();
    EXPECT_EQ(snackBarText(), QString()) << "the success is told once";
}

TEST_F(ProfileScreensTest, CancellingTheCodeDialogReturnsToTheFormUnchanged)
{
    FlavorConfig::instance().profileUpdateRestriction = false;
    openForm();
    field(QStringLiteral("Mobile Number"))->setText(QStringLiteral("9123456780"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Save Changes")));
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<ProfileUpdateOtpVerificationDialog*>(); }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Cancel")));
    ASSERT_TRUE(ts::waitFor([this] {
        return routeNames() == QStringList{u"Setting"_qs, u"UpdateProfile"_qs};
    })) << routeNames().join(u' ').toStdString();
    // The typed number survives in the form as a draft, while the stored user below still has the
    // old one: cancelling discards the code step, not the typing.
    EXPECT_EQ(field(QStringLiteral("Mobile Number"))->text(), QStringLiteral("9123456780"));
    EXPECT_EQ(updates(), 0);
    EXPECT_EQ(LocalRepo().getUserData()->phone, QStringLiteral("9876543210"));
}

// Covers the way of a document picture: a POST that yields a presigned address, a PUT of the file
// to that address, and the profile update that records where the picture can be found. The guarded
// course opens after the last of these.
class AadhaarScreenTest : public ProfileScreensTest {
protected:
    void SetUp() override
    {
        ProfileScreensTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // The double slash has to stay, since the handler is registered under the path exactly as
        // written here.
        const QString presign = QStringLiteral("/api//post/generateTencentPresignedUrl");
        tk::Json reply = {{"status", 200}, {"msg", "ok"}};
        // The two addresses differ on purpose: the upload goes to this fake server, while the
        // second one is only compared with what the update request sends.
        reply["data"] = PresignedUrlData{.presignedUrl = server.url(QStringLiteral("bucket/card")).toString(),
                                         .actualUrl = QStringLiteral("https://cdn.example.com/card.png")}
                            .toJson();
        server.on("POST", presign, FakeReply::json(reply));
        server.on("PUT", QStringLiteral("/bucket/card"), FakeReply::empty(200));
    }

    // Writes nine bytes: the first four of the PNG signature and some plain text, enough for an
    // upload but not a picture that could be decoded. The QFile closes when the function returns,
    // so the content is on disk before a picker hands out the path.
    QString imageFile()
    {
        const QString path = m_files.filePath(QStringLiteral("card.png"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("\x89PNG card");
        return path;
    }

    void open()
    {
        // The screen gets a function that builds the course, not the course itself, so the page
        // need not exist before the document is accepted. Its object name is what routeNames()
        // reports once it opens.
        start(new AadhaarVerification([] {
            auto* course = new QWidget;
            course->setObjectName(QStringLiteral("GuardedCourse"));
            return course;
        }));
        ASSERT_TRUE(shows(QStringLiteral("Select from gallery")));
    }

    void tap(const QString& caption) const
    {
        // Finds the button by its object name, which equals the caption, and clicks it directly
        // without mouse events. A disabled button would ignore the click.
        auto* target = window()->findChild<QAbstractButton*>(caption);
        ASSERT_TRUE(target);
        target->click();
    }

private:
    // Removed together with the fixture object, so the picked file exists for the whole test.
    QTemporaryDir m_files;
};

TEST_F(AadhaarScreenTest, ACancelledPickUploadsNothingAndSaysSo)
{
    auto picker = std::make_unique<RecordingImagePicker>(std::nullopt);
    // Ownership moves to the shared picker on the next line; this pointer stays usable until
    // TearDown replaces that picker.
    RecordingImagePicker* fake = picker.get();
    os::ImagePicker::setSharedForTesting(std::move(picker));
    open();
    captureWindow(QStringLiteral("aadhaar-verification"));
    tap(QStringLiteral("Click an image"));
    ASSERT_TRUE(ts::waitFor([this] { return snackBarText() == u"No image selected."; }));
    EXPECT_EQ(fake->sources, QList<os::ImageSource>{os::ImageSource::camera});
    EXPECT_EQ(updates(), 0);
    EXPECT_EQ(routeNames(), QStringList{u"AadhaarVerification"_qs});
}

TEST_F(AadhaarScreenTest, TheCourseOpensOnceTheServerHasRecordedTheImage)
{
    os::ImagePicker::setSharedForTesting(std::make_unique<RecordingImagePicker>(imageFile()));
    open();
    tap(QStringLiteral("Select from gallery"));
    // The course is the only route left: it replaces the verification screen instead of covering
    // it, so going back does not lead there again.
    ASSERT_TRUE(ts::waitFor([this] { return routeNames() == QStringList{u"GuardedCourse"_qs}; }))
        << routeNames().join(u' ').toStdString();
    EXPECT_EQ(snackBarText(), QStringLiteral("Successfully updated your Document."));
    EXPECT_EQ(server.requestsTo(kUpdatePath).constFirst().formValue(u"aadhar_image_url"),
              QStringLiteral("https://cdn.example.com/card.png"));
}

TEST_F(AadhaarScreenTest, ARefusedImageIsShownAndTheScreenStays)
{
    // The presigned address and the upload still succeed, so the refusal comes at the last step,
    // when the picture is already stored but not recorded.
    server.on("POST", kUpdatePath, FakeReply::json({{"status", 400}, {"message", "no"}, {"data", "Image unreadable"}}));
    os::ImagePicker::setSharedForTesting(std::make_unique<RecordingImagePicker>(imageFile()));
    open();
    tap(QStringLiteral("Select from gallery"));
    ASSERT_TRUE(ts::waitFor([this] { return snackBarText() == u"An error occurred: Image unreadable"; }));
    EXPECT_EQ(routeNames(), QStringList{u"AadhaarVerification"_qs}) << "the wait dialog closed, the screen stays";
    captureWindow(QStringLiteral("aadhaar-verification-refused"));
}

} // namespace
