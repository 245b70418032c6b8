#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace os {
class WakeLock;
}

// A live class's meeting joined inside the app: the hosted meeting page
// (ZoomHelper::meetingPageLink, with the stored user's name) in the in-app
// web page, with its app bar and no side margin. While the page is open the
// screen stays awake and the system bars are hidden; leaving it by back, and
// again when the screen goes (a replacement included), lets the wake lock go
// and brings the bars back.
class ZoomWebViewScreen final : public tk::Screen {
    Q_OBJECT

public:
    // Both deciphered already.
    ZoomWebViewScreen(QString meetingNumber, QString password, QWidget* parent = nullptr);
    ~ZoomWebViewScreen() override;
    Q_DISABLE_COPY_MOVE(ZoomWebViewScreen)

    // The page's address.
    [[nodiscard]] const QUrl& link() const { return m_link; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void leave();

    QUrl m_link;
    std::unique_ptr<os::WakeLock> m_wakeLock;
};
