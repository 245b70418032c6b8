#include "app/screens/update_profile.h"

#include "app/blocs/update_profile/update_profile_bloc.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/profile_field.h"
#include "app/storage/local_repo.h"
#include "app/ui/input_field.h"
#include "app/ui/label_with_input.h"
#include "app/ui/loading.h"
#include "app/ui/primary_button.h"
#include "app/ui/profile_update_otp_verification_dialog.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFormPadding = 16;

} // namespace

UpdateProfile::UpdateProfile(Values values, QWidget* parent) : tk::Screen(parent), m_opened(std::move(values))
{
    setObjectName(QStringLiteral("UpdateProfile"));
}

UpdateProfile::~UpdateProfile() = default;

QString UpdateProfile::nameText() const
{
    return m_name ? m_name->inputField()->lineEdit()->text() : m_opened.name;
}

QString UpdateProfile::phoneText() const
{
    return m_phone ? m_phone->inputField()->lineEdit()->text() : m_opened.phone;
}

QWidget* UpdateProfile::build()
{
    m_bloc = &tk::read<UpdateProfileBloc>(this);
    m_listener = std::make_unique<tk::BlocListener<UpdateProfileState>>(
        *m_bloc, [this](const UpdateProfileState& state) { react(state); });
    if (!LocalRepo().getUserData())
        return new CustomScaffold({.body = new Loading});

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kFormPadding, kFormPadding, kFormPadding, kFormPadding);
    // The photo area stays empty while the flavor shows no profile photo.
    auto* photo = new QWidget;
    photo->setVisible(false);
    column->addWidget(photo);
    m_name = profileField(QStringLiteral("Name"), nameText(), KeyboardType::name, true);
    column->addWidget(m_name);
    const bool phoneLocked = FlavorConfig::instance().profileUpdateRestriction.value_or(false);
    m_phone = profileField(QStringLiteral("Mobile Number"), phoneText(), KeyboardType::phone, !phoneLocked);
    column->addWidget(m_phone);
    column->addWidget(profileField(QStringLiteral("Email Address"), m_opened.email, KeyboardType::emailAddress));
    column->addStretch();
    column->addWidget(new PrimaryButton({.onPressed = [this] { save(); }, .title = QStringLiteral("Save Changes")}));
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return new CustomScaffold({.body = scroll});
}

void UpdateProfile::save()
{
    std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user)
        return;
    // Shown first: a decision that needs no request arrives within add().
    UIHelper::showLoaderDialog(this);
    m_loaderShown = true;
    m_bloc->add(InitiateProfileUpdate{.user = std::move(*user),
                                      .oldName = m_opened.name,
                                      .oldPhone = m_opened.phone,
                                      .newName = nameText(),
                                      .newPhone = phoneText()});
}

void UpdateProfile::closeLoader()
{
    if (std::exchange(m_loaderShown, false))
        closeDialogAbove(this);
}

void UpdateProfile::react(const UpdateProfileState& state)
{
    // While the code dialog is open it reports the outcome and closes the
    // form's loader through closeFormLoader, so each outcome shows once.
    if (m_codeDialog)
        return;
    if (!m_loaderShown)
        return;
    if (std::holds_alternative<NoChanges>(state)) {
        closeLoader();
        tk::Navigator::of(this).pop();
    } else if (const auto* onlyName = std::get_if<UpdateOnlyName>(&state)) {
        // Sent on the next turn, not while the controller is telling its
        // listeners about this state.
        QTimer::singleShot(0, this, [this, photoUrl = onlyName->photoUrl] {
            m_bloc->add(UpdateProfileData{
                .name = nameText(), .phone = phoneText(), .district = m_opened.district, .photoUrl = photoUrl});
        });
    } else if (std::holds_alternative<VerifyPhoneForProfileUpdate>(state)) {
        m_codeDialog =
            new ProfileUpdateOtpVerificationDialog({.phone = phoneText(),
                                                    .name = nameText(),
                                                    .district = m_opened.district,
                                                    .closeFormLoader = [form = QPointer<UpdateProfile>(this)] {
                                                        if (form)
                                                            form->closeLoader();
                                                    }});
        (void)tk::showDialog(this, m_codeDialog, {.barrierDismissible = false});
    } else if (std::holds_alternative<InvalidPhoneNumber>(state)) {
        closeLoader();
        UIHelper::showMessage(this, QStringLiteral("Please enter a valid mobile number"));
    } else if (std::holds_alternative<UpdateProfileSuccess>(state)) {
        closeLoader();
        UIHelper::showMessage(this, QStringLiteral("Profile updated successfully"));
        // On the next turn: the replacement ends this form and its listener,
        // which is running now.
        QTimer::singleShot(0, this, [this] {
            tk::guarded([this] {
                moveTo(this, ScreenFactories::shared().make({.id = ScreenId::Home}), {.pushReplacement = true});
            });
        });
    } else if (const auto* error = std::get_if<UpdateProfileError>(&state)) {
        closeLoader();
        UIHelper::showMessage(this, QStringLiteral("Error updating your profile\n") + error->message);
    }
}
