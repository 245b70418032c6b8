#pragma once

#include "app/api/header_list.h"

#include <QUrl>
#include <QWebEnginePage>

// The in-app page on the app's web profile (AppWebProfile), under the rules of
// web_page_policy.h: `headers` go with the loads of `address` that the app
// starts, a Referer among them in the form the engine lets through, and with
// no other request; web addresses load here, links opening a new window
// included, and every other scheme goes to the desktop's URL opener while the
// page stays put; microphone and camera capture are granted to the shown
// page's own origin without asking, everything else refused; HTTP
// authentication is cancelled without credentials. Media plays without
// waiting for a gesture.
class MyWebPage final : public QWebEnginePage {
    Q_OBJECT

public:
    MyWebPage(const QUrl& address, HeaderList headers, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MyWebPage)

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
};
