#pragma once

#include "app/web/web_library.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class Loading;
namespace tk {
class Animation;
class Timer;
} // namespace tk

// A test's HTML fragment in a web view with KaTeX (AppWeb's fragment view)
// that takes exactly the height of its content: the page measures itself and
// reports its height, which is kept in HtmlHeightCache by fragment and
// width, so a fragment shown again at a width seen before takes its height
// at once, without the spinner. Until a height is known the spinner shows;
// without one after kFallbackDelay (the page failed), the view takes
// kFallbackHeight, which a later measurement still replaces. The page is
// made once, when the loader is.
class TestHtmlLoader final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kFallbackDelay{3000};
    static constexpr double kFallbackHeight = 100;
    static constexpr std::chrono::milliseconds kGrowDuration{300};

    struct Options {
        // Without, clicks and wheel turns reach what lies under the view.
        bool interactive = true;
        KatexFiles katex = KatexFiles::bundled();
    };

    TestHtmlLoader(QString fragment, QString background, Options options, QWidget* parent = nullptr);
    TestHtmlLoader(QString fragment, QString background, QWidget* parent = nullptr);
    ~TestHtmlLoader() override;
    Q_DISABLE_COPY_MOVE(TestHtmlLoader)

    // The height the view takes (or grows to), once known.
    [[nodiscard]] std::optional<double> knownHeight() const;
    [[nodiscard]] bool isSpinnerShown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void heightMeasured(double height);
    // Takes `height`, growing to it over kGrowDuration unless `at once`.
    void takeHeight(double height, bool atOnce);
    void setShownHeight(double height);
    void layOutView();

    QString m_fragment;
    QWidget* m_view = nullptr;
    Loading* m_loading = nullptr;
    std::optional<double> m_height;
    // The height last drawn, on its way to m_height.
    double m_shownHeight = 0;
    // The width the cache was last asked about.
    int m_cacheWidth = -1;
    std::unique_ptr<tk::Timer> m_fallback;
    std::unique_ptr<tk::Animation> m_grow;
};
