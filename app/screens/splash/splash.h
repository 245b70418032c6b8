#pragma once

#include "toolkit/widgets/screen.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QWidget;
namespace tk {
class Subscription;
}

// The first page: the flavor's logo while the app puts its settings in order
// (API root, version, package name, modes), waits for the stored-user check,
// loads the remote configuration and the app settings, starts the my-courses
// and social-links preloads, waits the flavor's splash time and then replaces
// the whole stack by Home or the flavor's welcome screen. A start that cannot
// go on stays here with a short "Error : <number>" message.
class Splash final : public tk::Screen {
    Q_OBJECT

public:
    explicit Splash(QWidget* parent = nullptr);
    ~Splash() override;
    Q_DISABLE_COPY_MOVE(Splash)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // Makes the screen to open once the start is done.
    using Target = std::function<QWidget*()>;

    QCoro::Task<> navigateFromSplash(Target target);

    std::unique_ptr<QObject> m_loginListener;
};
