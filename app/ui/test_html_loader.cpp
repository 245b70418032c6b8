#include "app/ui/test_html_loader.h"

#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_links.h"
#include "app/ui/html_height_cache.h"
#include "app/ui/loading.h"
#include "toolkit/time/animation.h"
#include "toolkit/time/clock.h"

#include <QResizeEvent>

#include <cmath>
#include <stdexcept>

namespace {

int pixelsOf(double height)
{
    return int(std::min<double>(std::ceil(height), QWIDGETSIZE_MAX));
}

} // namespace

TestHtmlLoader::TestHtmlLoader(QString fragment, QString background, QWidget* parent)
    : TestHtmlLoader(std::move(fragment), std::move(background), Options(), parent)
{}

TestHtmlLoader::TestHtmlLoader(QString fragment, QString background, Options options, QWidget* parent)
    : QWidget(parent), m_fragment(std::move(fragment)), m_loading(new Loading(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents, !options.interactive);
    m_fallback = tk::singleShot(kFallbackDelay, [this] {
        if (!m_height)
            takeHeight(kFallbackHeight, false);
    });
    try {
        m_view = webLibrary().makeFragmentView({
            .fragment = m_fragment,
            .background = std::move(background),
            .katex = std::move(options.katex),
            .interactive = options.interactive,
            .heightMeasured =
                [self = QPointer(this)](double height) {
                    if (self)
                        self->heightMeasured(height);
                },
            .linkClicked =
                [self = QPointer(this)](const QUrl& url) {
                    if (self)
                        UIHelper::openLinks(self, url.toString());
                },
        });
        m_view->setParent(this);
        m_view->lower();
        m_view->show();
    } catch (const std::runtime_error& failure) {
        // No web views in this run: the fallback leaves the space blank.
        dLog(QString::fromUtf8(failure.what()));
    }
    setShownHeight(0);
}

TestHtmlLoader::~TestHtmlLoader() = default;

std::optional<double> TestHtmlLoader::knownHeight() const
{
    return m_height;
}

bool TestHtmlLoader::isSpinnerShown() const
{
    return !m_loading->isHidden();
}

void TestHtmlLoader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    if (width > 0 && width != m_cacheWidth) {
        m_cacheWidth = width;
        if (const std::optional<double> cached = HtmlHeightCache::instance().getHeight(m_fragment, width)) {
            m_fallback.reset();
            takeHeight(*cached, true);
        }
    }
    layOutView();
}

void TestHtmlLoader::heightMeasured(double height)
{
    m_fallback.reset();
    if (width() > 0)
        HtmlHeightCache::instance().setHeight(m_fragment, width(), height);
    if (m_height != height)
        takeHeight(height, false);
}

void TestHtmlLoader::takeHeight(double height, bool atOnce)
{
    m_height = height;
    m_loading->hide();
    layOutView();
    m_grow.reset();
    if (atOnce) {
        setShownHeight(height);
        return;
    }
    const double from = m_shownHeight;
    m_grow = std::make_unique<tk::Animation>(
        kGrowDuration, [this, from, height](double progress) { setShownHeight(from + (height - from) * progress); },
        [] {});
    m_grow->start();
}

void TestHtmlLoader::setShownHeight(double height)
{
    m_shownHeight = height;
    // The spinner needs its room while no height is known.
    setFixedHeight(m_height ? pixelsOf(height) : m_loading->sizeHint().height());
}

void TestHtmlLoader::layOutView()
{
    m_loading->setGeometry(rect());
    if (!m_view)
        return;
    // The page is laid out at its final height while the box grows to it; it
    // measures itself the same at any height of the view. Until a height is
    // known the view lies just above the box, which clips it away: its page
    // is shown and measures itself, but its frames cost the window no redraw.
    const int viewHeight = std::max(1, pixelsOf(m_height.value_or(0)));
    m_view->setGeometry(0, m_height ? 0 : -viewHeight, width(), viewHeight);
}
