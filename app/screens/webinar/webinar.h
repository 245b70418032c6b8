#pragma once

#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

namespace tk {
class Timer;
}

// A webinar on the outside webinar service: its player page in an embedded
// web view, under a white cover with a spinner until 3 seconds after the
// page first finished loading. The page's first webinar message (left,
// removed, open in another tab, ended) leaves full screen, tells the student
// and closes the screen; later ones change nothing. The page's own full
// screen is the window's, without the app bar. A page that fails to load,
// or has not loaded in 10 seconds, leaves its failure text on the cover.
class Webinar final : public tk::Screen {
    Q_OBJECT

public:
    explicit Webinar(QString link, QWidget* parent = nullptr);
    ~Webinar() override;
    Q_DISABLE_COPY_MOVE(Webinar)

    // What the student is told for a message of `type`.
    [[nodiscard]] static QString messageFor(const QString& type);
    static const QString kPageFailure;

    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    // The QWebEngineView; null until the page has been built.
    [[nodiscard]] QWidget* webView() const { return m_webView; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void pageLoaded(bool ok);
    void showPageFailure();
    void webinarMessage(const QString& type);
    void setFullScreen(bool fullScreen);

    QUrl m_link;
    bool m_isLoading = true;
    bool m_handled = false;
    bool m_fullScreen = false;
    std::unique_ptr<tk::Timer> m_coverTimer;
    std::unique_ptr<tk::Timer> m_silenceTimer;
    QPointer<QWidget> m_webView;
    QPointer<QWidget> m_cover;
    QPointer<QWidget> m_appBar;
};
