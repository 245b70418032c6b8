#include "app/screens/players/live_players/live_web_player_frame.h"

#include "app/screens/players/live_players/live_web_player_parts.h"
#include "app/ui/watermark.h"

#include <QDebug>
#include <QGridLayout>

namespace {

// Stops every video and sound of the page and empties it, as loading a
// blank page would: the page's rules keep it from leaving for one.
const QString kLiveBlankPageScript =
    QStringLiteral("(function () { document.querySelectorAll('video, audio').forEach(function (media) {"
                   " media.pause(); media.removeAttribute('src'); media.load(); });"
                   " document.documentElement.innerHTML = ''; })()");

} // namespace

LiveWebPlayerFrame::LiveWebPlayerFrame(const QString& name, QWidget* parent)
    : QWidget(parent), m_layers(new QGridLayout(this)), m_name(name)
{
    setObjectName(name + QStringLiteral("Frame"));
    m_layers->setContentsMargins(0, 0, 0, 0);
    m_cover = live_web_player::loadingCover(name + QStringLiteral("LoadingCover"));
    m_layers->addWidget(m_cover, 0, 0);
    auto* watermark = new Watermark(false);
    watermark->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layers->addWidget(watermark, 0, 0);
}

LiveWebPlayerFrame::~LiveWebPlayerFrame()
{
    release();
}

void LiveWebPlayerFrame::load(PlayerPageOptions options)
{
    if (m_requested)
        return;
    m_requested = true;
    if (!live_web_player::isLoadable(options.address, qPrintable(m_name)))
        return;
    options.loadFinished = [self = QPointer(this)](bool ok) {
        if (!ok)
            qWarning().noquote() << "The live player's page did not load";
        if (!self)
            return;
        self->m_loading = false;
        if (self->m_cover)
            self->m_cover->hide();
    };
    m_view = webLibrary().makePlayerView(std::move(options));
    m_view->setObjectName(m_name + QStringLiteral("View"));
    // Under the cover and every layer.
    m_layers->addWidget(m_view, 0, 0);
    m_view->lower();
}

void LiveWebPlayerFrame::release()
{
    if (!m_view)
        return;
    QWidget* view = m_view;
    m_view = nullptr;
    webLibrary().releaseAfterScript(view, kLiveBlankPageScript);
}

void LiveWebPlayerFrame::addLayer(QWidget* layer, Qt::Alignment alignment)
{
    m_layers->addWidget(layer, 0, 0, alignment);
    layer->raise();
}

void LiveWebPlayerFrame::addUnderCover(QWidget* control, Qt::Alignment alignment)
{
    m_layers->addWidget(control, 0, 0, alignment);
    control->stackUnder(m_cover);
}
