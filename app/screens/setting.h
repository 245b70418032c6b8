#pragma once

#include "app/models/accounts/user_profile.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>
#include <optional>

// The signed-in student's profile as the server has it, the app's version,
// and the way to edit the profile, sign out and disable (in review mode
// delete) the account. Opened by the drawer's "Settings".
class Setting final : public tk::Screen {
    Q_OBJECT

public:
    explicit Setting(QWidget* parent = nullptr);
    ~Setting() override;
    Q_DISABLE_COPY_MOVE(Setting)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void fetchProfile();
    [[nodiscard]] QWidget* profileBody();

    // Until the profile arrives (it may never) the page shows its loading
    // indicator.
    std::optional<UserProfile> m_profile;
    std::optional<QString> m_version;
    bool m_fetching = false;
    std::unique_ptr<QObject> m_listener;
};
