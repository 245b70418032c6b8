/*
 * Builds, as text, the page that shows an HTML fragment and the scripts that drive it, and judges
 * what comes back from it. FragmentPage injects the fragmentPageLibraries() script first, then
 * loads fragmentPage(), whose own script renders the maths and posts heights that
 * heightFromMessage() reads. Later fragments that pass canShowInPlace() go into the same page
 * through fragmentInPlaceScript(), which names the load it is meant for, so a page with another
 * number refuses it. The one state kept here is the library script made for each set of KaTeX
 * files.
 */
#include "app/web/fragment_page.h"

#include "toolkit/text/replace_matches.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The channel opens asynchronously, so a height measured earlier waits in unsentHeight, where a
// newer one overwrites it. A fragment without maths never yields a .katex element: the poll then
// gives up on the tick that finds the counter at 20, about 2.1 seconds in, and measures anyway.
// Putting in a new fragment stops the old poll first, or two would run at once.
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
// One observer for the page's life: a pooled page takes fragment after
// fragment (showFragmentInPlace) and measures each again.
var observingSize = false;
function sendHeightOnNextFrame() {
    requestAnimationFrame(function () {
        sendHeight();
        if (observingSize)
            return;
        observingSize = true;
        new ResizeObserver(function () { requestAnimationFrame(sendHeight); })
            .observe(document.documentElement);
    });
}
var katexPoll = null;
function waitForKaTeXAndSendHeight() {
    clearInterval(katexPoll);
    // KaTeX renders while the page starts, so its output is looked for at
    // once as well, not only from the first poll on.
    if (document.querySelector('.katex')) {
        sendHeightOnNextFrame();
        return;
    }
    var counter = 0;
    var limit = 20;
    katexPoll = setInterval(function () {
        if (document.querySelector('.katex') || counter >= limit) {
            clearInterval(katexPoll);
            sendHeightOnNextFrame();
        }
        counter += 1;
    }, 100);
}
function renderFragment() {
    renderMathInElement(document.body, {
        delimiters: [
            {left: '$$', right: '$$', display: true},
            {left: '\\(', right: '\\)', display: false}
        ]
    });
    waitForKaTeXAndSendHeight();
}
// The next fragment in place of this one, with KaTeX as it is compiled
// already, if this page is the app's load numbered `load` and has been
// read to its end; whether it was put in. An empty one leaves the page
// blank and idle.
function showFragmentInPlace(load, fragment) {
    if (document.documentElement.dataset.load !== load || document.readyState === 'loading')
        return false;
    clearInterval(katexPoll);
    document.body.innerHTML = fragment;
    window.scrollTo(0, 0);
    if (fragment !== '')
        renderFragment();
    return true;
}
document.addEventListener('DOMContentLoaded', renderFragment);
)");

// Gives empty text for a file that cannot be opened, so the callers can join the results without a
// check.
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
    // The closing bracket right after the extension keeps .woff2 sources out of the match: of
    // url(a.woff2), url(a.woff) and url(a.ttf) in one list, the first stays.
    static const QRegularExpression alternative(QStringLiteral(R"(,url\([^)]*\.(?:woff|ttf)\) format\('[a-z]+'\))"));
    static const QRegularExpression woff2(QStringLiteral(R"(url\(([^)]*\.woff2)\))"));
    // The stylesheet names its fonts relative to its own folder.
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
    // Backslashes go first, or those added before backticks would be doubled in turn. A CSS escape
    // such as \201C becomes \\201C, which the template literal reads back as \201C.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('`'), QStringLiteral("\\`"));
    // Unescaped, this pair would start a substitution inside the template literal.
    quoted.replace(QStringLiteral("${"), QStringLiteral("\\${"));
    return QStringLiteral("(function () { var sheet = new CSSStyleSheet(); sheet.replaceSync(`") + quoted +
           QStringLiteral("`); document.adoptedStyleSheets = [sheet]; })();\n");
}

// Checks characters, not colour names: rgba(0,0,0,0.5) passes, while a semicolon, brace or angle
// bracket, which could end the declaration or the style element, gives transparent. So does empty
// text, which FragmentPage::clear() passes before any load.
QString safeBackground(const QString& background)
{
    static const QRegularExpression colour(QStringLiteral(R"(^[A-Za-z0-9#(),.% ]{1,64}$)"));
    return colour.match(background).hasMatch() ? background : QStringLiteral("transparent");
}

} // namespace

QString fragmentPage(const QString& fragment, const QString& background, quint64 load)
{
    return QStringLiteral("<!DOCTYPE html>\n<html data-load=\"%1\"><head><meta charset=\"UTF-8\">\n").arg(load) +
           QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
                          "<style>html, body { margin: 0 !important; padding: 0 !important; background: ") +
           safeBackground(background) +
           QStringLiteral(" !important; }\n.math-block { margin: 16px 0; }</style>\n</head><body>") + fragment +
           QStringLiteral("\n<script>") + kFragmentPageScript + QStringLiteral("</script></body></html>");
}

bool canShowInPlace(const QString& fragment)
{
    // Script elements set through innerHTML do not run, so such a fragment needs a load of its
    // own. The match may be too broad: plain text like "where one = 2" looks like an event
    // handler, which costs a new load and nothing else.
    static const QRegularExpression scripting(
        QStringLiteral(R"(<\s*(script|iframe|frame|object|embed)\b|javascript:|[\s/"']on[a-z]+\s*=)"),
        QRegularExpression::CaseInsensitiveOption);
    return !fragment.contains(scripting);
}

QString fragmentInPlaceScript(const QString& fragment, quint64 load)
{
    // A JSON string is a JavaScript string literal.
    const QByteArray quoted = QJsonDocument(QJsonArray{fragment}).toJson(QJsonDocument::Compact);
    // The number is quoted because the page compares it strictly with a data attribute, which is
    // text. The typeof test makes a page without the function answer false instead of throwing.
    // The slice strips the array's brackets, turning ["a"] into "a", and arg() runs before the
    // fragment is joined on, so a %1 in it stays as it is.
    return QStringLiteral("typeof showFragmentInPlace === 'function' && showFragmentInPlace('%1', ").arg(load) +
           QString::fromUtf8(quoted.sliced(1, quoted.size() - 2)) + QStringLiteral(");");
}

const QString& fragmentPageLibraries(const KatexFiles& katex)
{
    static std::vector<std::pair<KatexFiles, QString>> made;
    for (const auto& [files, source] : made)
        if (files == katex)
            return source;
    // KaTeX comes before auto-render, which uses it. The semicolons keep one script's last
    // statement from running into the next.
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
