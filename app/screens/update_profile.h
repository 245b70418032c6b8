#pragma once

#include "app/blocs/update_profile/update_profile_state.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <memory>

class LabelWithInput;
class ProfileUpdateOtpVerificationDialog;
class UpdateProfileBloc;

// The profile form "Update Profile" opens: the name (and, where the flavor
// allows it, the mobile number) to change. "Save Changes" lets the profile
// update controller decide: nothing to send closes the form, a new name is
// sent at once, a new number is confirmed by a code first. Success lands on
// the home screen; an error leaves the form with what was typed.
class UpdateProfile final : public tk::Screen {
    Q_OBJECT

public:
    struct Values {
        QString name;
        QString phone;
        QString district;
        QString email;
    };

    explicit UpdateProfile(Values values, QWidget* parent = nullptr);
    ~UpdateProfile() override;
    Q_DISABLE_COPY_MOVE(UpdateProfile)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void save();
    void react(const UpdateProfileState& state);
    void closeLoader();
    [[nodiscard]] QString nameText() const;
    [[nodiscard]] QString phoneText() const;

    // What the form was opened with; the district is held, not shown.
    Values m_opened;
    UpdateProfileBloc* m_bloc = nullptr;
    std::unique_ptr<QObject> m_listener;
    QPointer<LabelWithInput> m_name;
    QPointer<LabelWithInput> m_phone;
    // While the code dialog is open it answers the controller's outcomes.
    QPointer<ProfileUpdateOtpVerificationDialog> m_codeDialog;
    bool m_loaderShown = false;
};
