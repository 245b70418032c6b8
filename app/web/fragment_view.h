#pragma once

#include "app/web/web_library.h"

#include <QPointer>
#include <QWebEnginePage>

#include <memory>
#include <optional>

class QWebEngineView;

// The page of a test fragment's view (fragment_page.h): on the app's web
// profile, it loads only the pages it is given, keeps every navigation of its
// main frame away (an http, https or mailto link goes to the view's owner
// instead, at most one for each press of a key, a mouse button or a touch on
// the view, so the page's scripts cannot send the desktop anywhere), lets frames load web addresses only, opens no
// window and reaches no file or remote resource from local content. Pages are reused for one fragment after another
// (fragment_view_pool.h): a loaded page takes the next fragment of the same background and KaTeX files in place of its
// own by script, so KaTeX is compiled once per page, not once per fragment.
class FragmentPage final : public QWebEnginePage {
    Q_OBJECT

public:
    explicit FragmentPage(QWebEngineView* view);
    ~FragmentPage() override;
    Q_DISABLE_COPY_MOVE(FragmentPage)

    // Shows `options.fragment`, reporting to `options`' callbacks from now.
    void show(const FragmentViewOptions& options);
    // Shows nothing and reports to nobody.
    void clear();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the page last loaded was made with.
    struct LoadedPage {
        QString background;
        std::optional<KatexFiles> katex;
        // Whether its own script is as it was made (canShowInPlace), so it
        // may take the next fragment.
        bool takesFragmentsInPlace = false;
    };

    void useLibraries(const KatexFiles& katex);
    void load(const QString& fragment, const QString& background);
    // Puts `fragment` into the page last loaded, or loads a new page with it
    // if that page is not shown (yet).
    void showInPlace(const QString& fragment);
    void receiveHeightMessage(const QString& message);

    friend class ResizeChannel;

    FragmentViewOptions m_options;
    // The KaTeX files the page's scripts were made from.
    std::optional<KatexFiles> m_libraries;
    // Between show() and clear(). A height the page before sent in the
    // moment before the new page replaced it still counts; the new page's
    // own measurement follows and replaces it.
    bool m_showing = false;
    // From putting a fragment in place until the page's answer: heights of
    // the fragment before are dropped meanwhile.
    bool m_swapPending = false;
    // Loads of pages this object was given that are on their way in (a
    // clear() and the next show() can both be); any other navigation of the
    // main frame is refused.
    int m_ownLoadsPending = 0;
    // Loads this object started, the last one numbered so, and what it was
    // made with.
    quint64 m_loads = 0;
    std::optional<LoadedPage> m_lastLoad;
    // Counts show() and clear(): a fragment that could not be put in place
    // is loaded only if nothing has been asked since.
    quint64 m_requests = 0;
    // Gone with the page, for the replies of its scripts.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
    // As a widget: the event filter still sees the view's own events while it
    // is being destroyed, when it is no longer a QWebEngineView.
    QPointer<QWidget> m_view;
    // Set by the user's press on the view, cleared by the link it lets out.
    bool m_userActionPending = false;
};

// A fragment's view (see WebLibrary::makeFragmentView).
[[nodiscard]] QWidget* makeFragmentView(FragmentViewOptions options);
