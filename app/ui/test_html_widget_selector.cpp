/*
 * Chooses one of two HTML views when constructed and makes it the widget's whole content. The
 * choice reads the raw fragment, before processHtml has changed it.
 */
#include "app/ui/test_html_widget_selector.h"

#include "app/ui/plain_html_view.h"
#include "app/ui/test_html_loader.h"

#include <QVBoxLayout>

namespace {

constexpr int kPlainHtmlSpacing = 10;

} // namespace

TestHtmlWidgetSelector::TestHtmlWidgetSelector(Properties properties, QWidget* parent)
    : QWidget(parent), m_renderer(chooseHtmlRenderer(properties.fragment, properties.forceWebView))
{
    const QString text = processHtml(properties.fragment);
    auto* column = new QVBoxLayout(this);
    if (m_renderer == HtmlRenderer::webView) {
        column->setContentsMargins(0, 0, 0, 0);
        m_content = new TestHtmlLoader(text, QStringLiteral("transparent"), {.interactive = properties.interactive});
    } else {
        // PlainHtmlView is given both the raw fragment and the processed text, while the web view
        // gets only the latter.
        column->setContentsMargins(0, kPlainHtmlSpacing, 0, kPlainHtmlSpacing);
        m_content = new PlainHtmlView(properties.fragment, text, properties.textStyle);
    }
    column->addWidget(m_content);
}
