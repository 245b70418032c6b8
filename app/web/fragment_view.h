#pragma once

#include "app/web/web_library.h"

#include <QWebEnginePage>


// The page of a test fragment's view (fragment_page.h): on the app's web
// profile, it loads only the pages it is given, keeps every navigation of its
// main frame away (a clicked http, https or mailto link goes to the view's
// owner instead), lets frames load web addresses only, opens no window and
// reaches no file or remote resource from local content. Pages are reused
// for one fragment after another (fragment_view_pool.h).
class FragmentPage final : public QWebEnginePage {
    Q_OBJECT

public:
    explicit FragmentPage(QObject* parent);
    Q_DISABLE_COPY_MOVE(FragmentPage)

    // Shows `options.fragment`, reporting to `options`' callbacks from now.
    void show(const FragmentViewOptions& options);
    // Shows nothing and reports to nobody.
    void clear();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    void load(const QString& page);
    void receiveHeightMessage(const QString& message);

    friend class ResizeChannel;

    FragmentViewOptions m_options;
    // Between show() and clear().
    bool m_showing = false;
    // Set while a page this object was given is on its way in; any other
    // navigation of the main frame is refused.
    bool m_ownLoadPending = false;
    // Heights count once the page given last has started loading: a message
    // the page before it sent late is dropped.
    bool m_acceptHeights = false;
};

// A fragment's view (see WebLibrary::makeFragmentView).
[[nodiscard]] QWidget* makeFragmentView(FragmentViewOptions options);
