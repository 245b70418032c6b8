#pragma once

#include "toolkit/widgets/screen.h"

// The Wendlecrow build's age check after every sign-in: "Yes" goes on to
// Home; "No", or leaving the page any other way without "Yes", signs the
// user out. A "No" signs out once: the page closing as the sign-out clears
// the stack does not start another.
class WendlecrowLoginDisclaimerScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit WendlecrowLoginDisclaimerScreen(QWidget* parent = nullptr);
    ~WendlecrowLoginDisclaimerScreen() override;
    Q_DISABLE_COPY_MOVE(WendlecrowLoginDisclaimerScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void accept();
    void decline();

    bool m_accepted = false;
    bool m_loggedOut = false;
};
