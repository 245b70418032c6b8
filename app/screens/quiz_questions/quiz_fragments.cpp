#include "app/screens/quiz_questions/quiz_fragments.h"

#include "app/helpers/test_web_view_switch.h"
#include "app/ui/image_builder.h"
#include "app/ui/test_html_widget_selector.h"

namespace quiz_fragments {

QWidget* html(const QString& fragment, const std::optional<TextStyle>& style)
{
    return new TestHtmlWidgetSelector({.fragment = fragment,
                                       .forceWebView = testWebViewSwitch(),
                                       .textStyle = style,
                                       .background = QStringLiteral("transparent")});
}

QWidget* picture(const QString& url)
{
    return new ImageBuilder({.imageUrl = url, .fit = BoxFit::Contain, .radius = 0, .aspectRatio = 16.0 / 9.0});
}

} // namespace quiz_fragments
