#include "app/web/fragment_page.h"

#include "toolkit/text/replace_matches.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString kFragmentPageScript = QStringLiteral(R"(
var resizeChannel = null;
var unsentHeight = null;
new QWebChannel(qt.webChannelTransport, function (channel) {
    resizeChannel = channel.objects.ResizeChannel;
    if (unsentHeight !== null)
        resizeChannel.postMessage(unsentHeight);
});
function postHeight(height) {
    if (resizeChannel)
        resizeChannel.postMessage(height);
    else
        unsentHeight = height;
}
function sendHeight() {
    // The root's box, not its scroll height: that never falls below the
    // view's own height, so the page could not shrink when the view widens.
    var height = Math.ceil(document.documentElement.getBoundingClientRect().height);
    if (height === 0)
        height = document.body.scrollHeight;
    postHeight(String(height));
}
function sendHeightOnNextFrame() {
    requestAnimationFrame(function () {
        sendHeight();
        new ResizeObserver(function () { requestAnimationFrame(sendHeight); })
            .observe(document.documentElement);
    });
}
function waitForKaTeXAndSendHeight() {
    // KaTeX renders while the page starts, so its output is looked for at
    // once as well, not only from the first poll on.
    if (document.querySelector('.katex')) {
        sendHeightOnNextFrame();
        return;
    }
    var counter = 0;
    var limit = 20;
    var poll = setInterval(function () {
        if (document.querySelector('.katex') || counter >= limit) {
            clearInterval(poll);
            sendHeightOnNextFrame();
        }
        counter += 1;
    }, 100);
}
document.addEventListener('DOMContentLoaded', function () {
    renderMathInElement(document.body, {
        delimiters: [
            {left: '$$', right: '$$', display: true},
            {left: '\\(', right: '\\)', display: false}
        ]
    });
    waitForKaTeXAndSendHeight();
});
)");

QString resourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// KaTeX's stylesheet with its fonts inlined: the WOFF2 files as data
// addresses, the WOFF and TrueType alternatives dropped (the engine reads
// WOFF2).
QString inlinedStylesheet(const QString& path)
{
    static const QRegularExpression alternative(QStringLiteral(R"(,url\([^)]*\.(?:woff|ttf)\) format\('[a-z]+'\))"));
    static const QRegularExpression woff2(QStringLiteral(R"(url\(([^)]*\.woff2)\))"));
    const QString folder = QFileInfo(path).path() + QLatin1Char('/');
    QString css = resourceText(path);
    css.remove(alternative);
    return tk::replaceMatches(css, woff2, [&folder](const QRegularExpressionMatch& font) -> QString {
        QFile file(folder + font.captured(1));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QStringLiteral("url(data:font/woff2;base64,") + QString::fromLatin1(file.readAll().toBase64()) +
               QLatin1Char(')');
    });
}

QString adoptedStylesheetScript(const QString& css)
{
    if (css.isEmpty())
        return {};
    // A constructed sheet needs no element, so it applies from the
    // document's creation on.
    QString quoted = css;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('`'), QStringLiteral("\\`"));
    quoted.replace(QStringLiteral("${"), QStringLiteral("\\${"));
    return QStringLiteral("(function () { var sheet = new CSSStyleSheet(); sheet.replaceSync(`") + quoted +
           QStringLiteral("`); document.adoptedStyleSheets = [sheet]; })();\n");
}

QString safeBackground(const QString& background)
{
    static const QRegularExpression colour(QStringLiteral(R"(^[A-Za-z0-9#(),.% ]{1,64}$)"));
    return colour.match(background).hasMatch() ? background : QStringLiteral("transparent");
}

} // namespace

QString fragmentPage(const QString& fragment, const QString& background)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"UTF-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
                          "<style>html, body { margin: 0 !important; padding: 0 !important; background: ") +
           safeBackground(background) +
           QStringLiteral(" !important; }\n.math-block { margin: 16px 0; }</style>\n</head><body>") + fragment +
           QStringLiteral("\n<script>") + kFragmentPageScript + QStringLiteral("</script></body></html>");
}

const QString& fragmentPageLibraries(const KatexFiles& katex)
{
    static std::vector<std::pair<KatexFiles, QString>> made;
    for (const auto& [files, source] : made)
        if (files == katex)
            return source;
    const QString source = adoptedStylesheetScript(inlinedStylesheet(katex.stylesheet)) + resourceText(katex.script) +
                           QStringLiteral(";\n") + resourceText(katex.autoRender) + QStringLiteral(";\n") +
                           resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return made.emplace_back(katex, source).second;
}

std::optional<double> heightFromMessage(const QString& message)
{
    bool ok = false;
    const double height = message.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(height) || height <= 0)
        return std::nullopt;
    return height;
}

bool isOpenableFragmentLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto");
}
