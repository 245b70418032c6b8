#pragma once

#include "app/web/web_library.h"

#include <QPointer>
#include <QWidget>

class QGridLayout;

// The player of a live class that a web page plays: the page's web view,
// the white loading cover over it until its first load has finished, the
// watermark, and the layers a screen adds on top. The view is made once,
// by load(); it stays in this frame for the frame's life, however the
// screen around it is laid out, and release() blanks it (its media stopped,
// its document emptied) and hands it to the web library to delete.
class LiveWebPlayerFrame final : public QWidget {
    Q_OBJECT

public:
    // `name` prefixes the object names of the frame's parts.
    explicit LiveWebPlayerFrame(const QString& name, QWidget* parent = nullptr);
    ~LiveWebPlayerFrame() override;
    Q_DISABLE_COPY_MOVE(LiveWebPlayerFrame)

    // Makes the page's view for `options` (live_web_player::pageOptions);
    // an address that is no web address makes none and leaves the cover.
    // Only the first call does anything.
    void load(PlayerPageOptions options);
    // Blanks the page and hands the view to the web library to delete.
    void release();

    // The web view; null before load() and for an address not loaded.
    [[nodiscard]] QWidget* view() const { return m_view; }
    [[nodiscard]] bool isLoading() const { return m_loading; }
    // The page was asked for (at most once per frame).
    [[nodiscard]] bool pageRequested() const { return m_requested; }

    // `layer` over the page and every layer added before it.
    void addLayer(QWidget* layer, Qt::Alignment alignment = {});
    // `control` over the page but under the cover and the watermark.
    void addUnderCover(QWidget* control, Qt::Alignment alignment = {});

private:
    QGridLayout* m_layers;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_cover;
    QString m_name;
    bool m_loading = true;
    bool m_requested = false;
};
