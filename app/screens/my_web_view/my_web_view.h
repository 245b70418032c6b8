#pragma once

#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

class Loading;
class ScreenFactories;

// The app's in-app browser page: one web address inside the app, loaded with
// the app's Referer header, media that plays in the page, and links that are
// not web links handed to the desktop (see app/web/my_web_page.h). The web
// view comes from the web library, loaded when the first page is built; a
// library that cannot be loaded fails the build, which shows the app's error
// widget instead. The whole page closes with the app bar's back arrow or the
// toolkit's back action; there is no going back inside the page's history.
class MyWebView final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        // Loaded as given; an empty text loads nothing.
        QString url;
        // The common app bar without a title; without it the page keeps
        // clear of the window's top and bottom insets.
        bool showAppBar = true;
        // Logical pixels of empty margin left and right of the web view.
        double sideInset = 0;
    };

    explicit MyWebView(Properties properties, QWidget* parent = nullptr);
    ~MyWebView() override;
    Q_DISABLE_COPY_MOVE(MyWebView)

    // On from the moment a page starts loading until it has finished; off
    // before the web view exists.
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    // The QWebEngineView; null until the page has been built.
    [[nodiscard]] QWidget* webView() const { return m_webView; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void setLoading(bool loading);

    Properties m_properties;
    bool m_isLoading = false;
    QPointer<QWidget> m_webView;
    QPointer<Loading> m_loading;
};

// Registers the page under its screen id: the address, the app-bar flag and
// the side margin, each taking the page's default when left out.
void addMyWebView(ScreenFactories& factories);
