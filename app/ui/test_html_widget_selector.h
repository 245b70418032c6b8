#pragma once

#include "app/config/style/text_style.h"
#include "app/ui/html_renderer_choice.h"

#include <QString>
#include <QWidget>

#include <optional>

// The one view through which test screens show a question's, option's or
// solution's HTML: the web view with KaTeX (TestHtmlLoader) for fragments
// with maths or ".dat" files, or for all when forced, and Qt's rich text
// with the fragment's web fonts (PlainHtmlView), 10 above and below,
// otherwise (chooseHtmlRenderer). Either shows the fragment without one
// trailing "." (processHtml). Made once from its properties.
class TestHtmlWidgetSelector final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString fragment;
        // Callers set it from the remote configuration's "WEBVIEW_IN_TEST_IOS".
        bool forceWebView = false;
        // Whether the web view takes pointer input; without, it reaches the
        // control around it (an option card).
        bool interactive = false;
        // The plain renderer's default text style.
        std::optional<TextStyle> textStyle;
        // Callers pass "transparent"; the web view is always given that.
        QString background = QStringLiteral("transparent");
    };

    explicit TestHtmlWidgetSelector(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestHtmlWidgetSelector)

    [[nodiscard]] HtmlRenderer renderer() const { return m_renderer; }
    // The TestHtmlLoader or the PlainHtmlView.
    [[nodiscard]] QWidget* content() const { return m_content; }

private:
    HtmlRenderer m_renderer;
    QWidget* m_content;
};
