#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <tuple>

class QPainter;

namespace tk {

// What `draw` paints, antialiased, on a new transparent pixmap of `size` (in
// device-independent pixels, at `ratio`): the drawing the caches of list
// parts keep.
[[nodiscard]] QPixmap drawnPixmap(QSize size, qreal ratio, const std::function<void(QPainter&)>& draw);

// What `draw` paints on a transparent pixmap of `size` (in device-independent
// pixels, at `ratio`), kept in the pixmap cache under `key`: the rows of a list
// share their boxes and pictures, and drawing them smoothly each time is most
// of what painting the rows costs.
[[nodiscard]] QPixmap cachedDrawing(const QString& key, QSize size, qreal ratio,
                                    const std::function<void(QPainter&)>& draw);

// Pictures of what callers draw, kept by what they are drawn from (the
// `Look` parts, the size and the pixel ratio): for the parts every card of
// a list draws alike, found without naming them for the pixmap cache. It
// keeps a bounded number, as a window resized by hand makes a new size at
// every step.
template<typename... Look>
class DrawnPictures {
public:
    // The picture kept for `look` at `size` and `ratio`, else what `draw`
    // paints on a new one, kept from now on.
    const QPixmap& picture(const std::tuple<Look...>& look, QSize size, qreal ratio,
                           const std::function<void(QPainter&)>& draw)
    {
        const Key key{look, size.width(), size.height(), ratio};
        if (const auto found = m_drawn.constFind(key); found != m_drawn.constEnd())
            return *found;
        QPixmap drawn = drawnPixmap(size, ratio, draw);
        if (m_drawn.size() >= kKept)
            m_drawn.clear();
        return *m_drawn.insert(key, std::move(drawn));
    }

private:
    struct Key {
        std::tuple<Look...> look;
        int width;
        int height;
        qreal ratio;
        bool operator==(const Key&) const = default;

        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return std::apply(
                [&key, seed](const Look&... part) {
                    return qHashMulti(seed, part..., key.width, key.height, key.ratio);
                },
                key.look);
        }
    };

    static constexpr qsizetype kKept = 64;
    QHash<Key, QPixmap> m_drawn;
};

} // namespace tk
