/*
 * Shows the user's profile as form fields, with the app's version and the update, logout and
 * disable or delete actions. The first build() finds no profile, starts the load and shows the
 * loader; when the load succeeds, its callback stores profile and version and calls setState(),
 * and the next build() draws profileBody(). Logout and account removal both pass through one
 * confirmation dialog. Disabling takes a round trip: the dialog sends DisableAccount to the
 * AuthenticationBloc, and the listener set up in build() answers the AccountDisabled state with a
 * message and a logout event.
 */
#include "app/screens/setting.h"

#include "app/api/network_helper.h"
#include "app/blocs/authentication/authentication_bloc.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/profile_field.h"
#include "app/screens/update_profile.h"
#include "app/storage/local_repo.h"
#include "app/ui/label_with_input.h"
#include "app/ui/loading.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "platform/os/package_info.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kSettingPadding = 16;
constexpr int kSettingGap = 12;

// "Delete" in review mode, where the store's reviewers try it, else
// "Disable".
QString disableAndDeleteAccountText()
{
    return DefaultConfig::inReviewMode() ? QStringLiteral("Delete") : QStringLiteral("Disable");
}

// The photo area: empty while the flavor shows no profile photo here.
QWidget* buildImageUploadWidget()
{
    auto* area = new QWidget;
    // An unset flag counts as false, so the area stays hidden unless the flavor turns it on.
    area->setVisible(FlavorConfig::instance().showProfileImageInSettingsScreen.value_or(false));
    return area;
}

// A modal confirmation: title, question, "Cancel" (the filled button)
// closing it and `confirmTitle` (the outlined one) running `confirm` after
// closing it.
void showConfirmation(QWidget* context, const QString& title, const QString& question, const QString& confirmTitle,
                      std::function<void()> confirm)
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("settingDialog"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(kSettingGap);
    auto* heading = new QLabel(title);
    heading->setTextFormat(Qt::PlainText);
    heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    column->addWidget(heading);
    auto* text = new QLabel(question);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* buttons = new QHBoxLayout;
    // Both buttons find the navigator through the dialog's content. Once that is destroyed the
    // pointer is null and a late press does nothing, instead of closing whichever route is then on
    // top.
    const QPointer<QWidget> dialog = content;
    buttons->addWidget(new PrimaryButton({.onPressed =
                                              [dialog] {
                                                  if (dialog)
                                                      tk::Navigator::of(dialog).pop();
                                              },
                                          .title = QStringLiteral("Cancel")}));
    buttons->addWidget(new SecondaryButton({.onPressed =
                                                [dialog, confirm] {
                                                    if (!dialog)
                                                        return;
                                                    // Closes the dialog before the action runs, so that
                                                    // a page or dialog the action opens is not the one
                                                    // popped.
                                                    tk::Navigator::of(dialog).pop();
                                                    confirm();
                                                },
                                            .title = confirmTitle}));
    column->addLayout(buttons);
    (void)tk::showDialog(context, content, {.barrierDismissible = false});
}

void showLogoutDialog(QWidget* context)
{
    // The page may be gone by the time the user answers, so the action holds it through a QPointer
    // and does nothing once it is null. detach() starts the logout coroutine without this callback
    // waiting for it.
    showConfirmation(context, QStringLiteral("Confirm logout"), QStringLiteral("Are you sure you want to logout?"),
                     QStringLiteral("OK"), [context = QPointer<QWidget>(context)] {
                         if (context)
                             tk::detach(DefaultConfig::logOut(context));
                     });
}

void showDisableDialog(QWidget* context)
{
    // One word feeds both texts: "Delete" gives the title "Delete Account" and the question "Are
    // you sure you want to delete your account?".
    const QString word = disableAndDeleteAccountText();
    showConfirmation(context, word + QStringLiteral(" Account"),
                     QStringLiteral("Are you sure you want to ") + word.toLower() + QStringLiteral(" your account?"),
                     QStringLiteral("Confirm"), [context = QPointer<QWidget>(context)] {
                         // Only sends the request. What follows a success is handled by the
                         // listener in Setting::build(), when the bloc reports AccountDisabled.
                         if (context)
                             tk::read<AuthenticationBloc>(context).add(DisableAccount{});
                     });
}

// Shown when a configuration is cached and it does not hide the button.
bool showsUpdateProfile()
{
    try {
        const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
        // Only the exact text "1" hides the button: an unset value becomes an empty string and
        // shows it, and so would "0" or "true". Without a cached configuration the result is
        // false, as it is when reading it throws, which is logged below.
        return configuration && configuration->basicRemoteConfig.HIDE_UPDATE_PROFILE.value_or(QString()) != u"1";
    } catch (...) {
        qWarning().noquote() << QString::fromStdString(tk::describeError(std::current_exception()));
        return false;
    }
}

// The stored user's full profile and this app's version text; a failure
// leaves the page on its loading indicator.
QCoro::Task<> loadSettingProfile(std::function<void(UserProfile, QString)> loaded)
{
    try {
        // With no stored user the coroutine ends without calling `loaded`, so the caller gets no
        // sign of it and the page keeps its loader.
        const std::optional<SignInData> user = LocalRepo().getUserData();
        if (!user)
            co_return;
        tk::Json queries = tk::Json::object();
        queries["userid"] = user->userid;
        const os::PackageInfo package = co_await os::PackageInfo::fromPlatform();
        UserProfile profile = co_await NetworkHelper().getUserProfile(std::move(queries));
        // Version 2.3.1 with build number 45 gives "v2.3.1 (45)" and two trailing spaces. The call
        // stands inside the try, so an exception from the callback is logged like a failed
        // request. `loaded` is taken by value, which keeps it alive in the coroutine across both
        // awaits.
        loaded(std::move(profile), QStringLiteral("v") + package.version + QStringLiteral(" (") + package.buildNumber +
                                       QStringLiteral(")  "));
    } catch (...) {
        qWarning().noquote() << QStringLiteral("The profile could not be loaded: ") +
                                    QString::fromStdString(tk::describeError(std::current_exception()));
    }
}

} // namespace

Setting::Setting(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("Setting"));
}

Setting::~Setting() = default;

void Setting::fetchProfile()
{
    // build() can run again while the profile is still loading. exchange() sets the flag and
    // returns its old value, so the first call goes on and later ones return here without a second
    // request.
    if (std::exchange(m_fetching, true))
        return;
    tk::detach(loadSettingProfile([self = QPointer<Setting>(this)](UserProfile profile, QString version) {
        // The page may be closed before the server answers; the result is then dropped.
        if (!self)
            return;
        // Both values are stored before setState(), because the rebuild it asks for reads them.
        self->m_profile = std::move(profile);
        self->m_version = std::move(version);
        self->setState();
    }));
}

QWidget* Setting::build()
{
    // build() runs again after the profile arrives, so the listener is made once and kept; the
    // page then reacts to AccountDisabled from its first build on, even while the profile is
    // loading.
    if (!m_listener)
        m_listener = std::make_unique<tk::BlocListener<AuthenticationState>>(
            tk::read<AuthenticationBloc>(this), [this](const AuthenticationState& state) {
                if (!std::holds_alternative<AccountDisabled>(state))
                    return;
                UIHelper::showMessage(this, QStringLiteral("Your account has been deleted !"));
                // Disabling the account does not end the session on this page by itself; the
                // logout is asked for here, after the message.
                tk::read<AuthenticationBloc>(this).add(LogoutUser{.context = this});
            });
    QWidget* body = nullptr;
    if (m_profile) {
        body = profileBody();
    } else {
        fetchProfile();
        body = new Loading;
    }
    return new CustomScaffold({.body = body, .title = QStringLiteral("Settings")});
}

// Needs m_profile to be set, since it is dereferenced without a check; build() calls this only in
// that case.
QWidget* Setting::profileBody()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kSettingPadding, kSettingPadding, kSettingPadding, kSettingPadding);
    column->setSpacing(kSettingGap);
    column->addWidget(buildImageUploadWidget());
    column->addWidget(profileField(QStringLiteral("Name"), m_profile->name, KeyboardType::name));
    column->addWidget(profileField(QStringLiteral("Mobile Number"), m_profile->phone, KeyboardType::phone));
    column->addWidget(profileField(QStringLiteral("Email Address"), m_profile->email, KeyboardType::emailAddress));
    auto* version = new QLabel(m_version.value_or(QString()));
    version->setObjectName(QStringLiteral("settingVersion"));
    version->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
    column->addWidget(version);
    if (showsUpdateProfile())
        column->addWidget(new PrimaryButton({.onPressed =
                                                 [this] {
                                                     // The profile is read when the button is pressed,
                                                     // not when it is built, so the form starts from the
                                                     // values the page holds at that moment.
                                                     moveTo(this, new UpdateProfile({.name = m_profile->name,
                                                                                     .phone = m_profile->phone,
                                                                                     .district = m_profile->district,
                                                                                     .email = m_profile->email}));
                                                 },
                                             .title = QStringLiteral("Update Profile")}));
    column->addWidget(
        new SecondaryButton({.onPressed = [this] { showLogoutDialog(this); }, .title = QStringLiteral("Logout")}));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addWidget(divider);
    // Uses the same word as the dialog it opens, so button and title agree: "Disable Account", or
    // "Delete Account" in review mode.
    auto* account = new QPushButton(disableAndDeleteAccountText() + QStringLiteral(" Account"));
    account->setFlat(true);
    account->setCursor(Qt::PointingHandCursor);
    account->setStyleSheet(QStringLiteral("QPushButton { color: #F44336; border: none; font-size: 15px; }"));
    connect(account, &QPushButton::clicked, this, [this] { tk::guarded([this] { showDisableDialog(this); }); });
    column->addWidget(account, 0, Qt::AlignHCenter);
    column->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width and fill its height when shorter; the stretch
    // added last takes that spare height, so the rows stay at the top.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}
