#pragma once

#include "app/web/web_library.h"

#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>

class QWebEngineView;

// The in-app page on the app's web profile (AppWebProfile), under the rules of
// web_page_policy.h: the app's headers go with the loads of the opened
// address that the app starts, a Referer among them in the form the engine
// lets through, and with no other request; web addresses load here, links
// opening a new window included, and every other scheme goes to the
// desktop, at most one address for each press of a key, a mouse button or
// a touch on the page's view, and the page stays put; microphone and camera
// capture are granted without asking to the origin the app opened only,
// everything else refused; HTTP authentication is cancelled without
// credentials. Media plays without waiting for a gesture.
class MyWebPage final : public QWebEnginePage {
    Q_OBJECT

public:
    MyWebPage(const WebPageOptions& options, QWebEngineView* view);
    ~MyWebPage() override;
    Q_DISABLE_COPY_MOVE(MyWebPage)

    // Where the lines the page's scripts write to the console go; nowhere
    // without one.
    void setConsoleMessageHandler(std::function<void(const QString& message)> handler);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QUrl m_address;
    std::function<bool(const QUrl&)> m_openOutside;
    std::function<void(const QString&)> m_consoleMessage;
    // As a widget: the event filter still sees the view's own events while it
    // is being destroyed, when it is no longer a QWebEngineView.
    QPointer<QWidget> m_view;
    bool m_showsOwnContent = false;
    // Set by the user's press on the view, cleared by the address it lets
    // out: a page's script cannot hand the desktop one address after
    // another on one click.
    bool m_userActionPending = false;
};

// The web view of an in-app page: a QWebEngineView showing a MyWebPage.
[[nodiscard]] QWidget* makeMyWebPageView(WebPageOptions options);
