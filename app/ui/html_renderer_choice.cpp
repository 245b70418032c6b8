/*
 * Chooses how a fragment is drawn and prepares its text, without trimming again once the full stop
 * is gone: "4 . " becomes "4 ".
 */
#include "app/ui/html_renderer_choice.h"

#include "app/helpers/ui_helper_markup.h"

QString processHtml(const QString& fragment)
{
    QString text = fragment.trimmed();
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

HtmlRenderer chooseHtmlRenderer(const QString& fragment, bool forceWebView)
{
    if (fragment.contains(QLatin1String(".dat")) || forceWebView || UIHelper::containsMathTag(fragment))
        return HtmlRenderer::webView;
    return HtmlRenderer::plain;
}
