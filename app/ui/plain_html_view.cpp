/*
 * Shows rich text at its full height without scroll bars of its own, leaving the scrolling to
 * whatever holds it. The text is set at once and set again when the fonts are loaded and when a
 * picture arrives. Each time the remembered heights are dropped and the layout is told to ask
 * anew, so the view grows or shrinks with its content.
 */
#include "app/ui/plain_html_view.h"

#include "app/helpers/font_helper.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/ui/document_height.h"
#include "app/ui/network_image_cache.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QPalette>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

PlainHtmlView::PlainHtmlView(const QString& fragment, QString text, const std::optional<TextStyle>& style,
                             QWidget* parent)
    : QTextBrowser(parent), m_text(std::move(text))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    viewport()->setAutoFillBackground(false);
    // A palette, not a style sheet: a list of many views stays cheap to make.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    document()->setDocumentMargin(0);
    if (style)
        applyTextStyle(this, *style);
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        tk::guarded([&] {
            const QString address = link.toString();
            if (!UIHelper::isStringNOE(address))
                UIHelper::openLinks(this, address);
        });
    });
    showText();
    // The view and the fragment are passed as parameters because a coroutine keeps those in its
    // frame, whereas captures would die with the temporary lambda. The QPointer covers a view
    // destroyed while the fonts load.
    tk::detach([](QPointer<PlainHtmlView> self, QString fragment) -> QCoro::Task<> {
        co_await FontHelper::loadFontsFromHtml(std::move(fragment));
        if (self) {
            self->m_fontsLoaded = true;
            self->showText();
        }
    }(this, fragment));
}

// The remembered heights belong to the text as it was laid out before, so they must go before the
// layout asks again.
void PlainHtmlView::showText()
{
    setHtml(m_text);
    m_measured.clear();
    updateGeometry();
}

int PlainHtmlView::heightForWidth(int width) const
{
    // Layouts ask again and again for the same few widths; each new answer
    // lays the text out twice.
    const auto known = std::ranges::find(m_measured, width, &std::pair<int, int>::first);
    if (known != m_measured.end())
        return known->second;
    const int height = documentHeightAt(*document(), width);
    // The newest answer goes in front, so at four widths the one measured longest ago makes room
    // for the fifth.
    if (m_measured.size() == kMeasuredWidths)
        m_measured.removeLast();
    m_measured.prepend({width, height});
    return height;
}

// Before the view has been given a width, the document's ideal width stands in, rounded up so that
// the longest line does not wrap for a fraction of a pixel.
QSize PlainHtmlView::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : int(std::ceil(document()->idealWidth()));
    return {width, heightForWidth(width)};
}

// Lets a layout make the view narrower than its content would ask for; the text then wraps and
// heightForWidth grows.
QSize PlainHtmlView::minimumSizeHint() const
{
    return {0, 0};
}

QVariant PlainHtmlView::loadResource(int type, const QUrl& name)
{
    const QString scheme = name.scheme();
    if (type != QTextDocument::ImageResource || (scheme != u"https" && scheme != u"http"))
        return QTextBrowser::loadResource(type, name);
    // A null image found here also ends the lookup, which keeps repeated layouts from asking for
    // the same address again.
    if (const auto found = m_images.find(name); found != m_images.end())
        return found->second;
    // Asked once; a picture that does not come stays an empty space.
    m_images.emplace(name, QImage());
    NetworkImageCache::shared().loadFor(this, name, [this, name](const QImage& image) {
        if (image.isNull())
            return;
        // Setting the text again makes the document ask for its pictures once more, and this time
        // the lookup finds the image.
        m_images[name] = image;
        // Not from inside the layout that asked for the picture.
        QMetaObject::invokeMethod(
            this, [this] { showText(); }, Qt::QueuedConnection);
    });
    return QVariant();
}

// sizeHint depends on the current width, so a new width makes the height the layout holds out of
// date.
void PlainHtmlView::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    updateGeometry();
}
