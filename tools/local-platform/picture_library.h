#pragma once

#include "tools/local-platform/fixtures.h"
#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace platform_demo {

// The pictures the fixtures name (course, exam, subject, topic and concept
// pictures, video thumbnails, test series and tile pictures), listed in
// media/pictures.json by their name under /media/ with the lines they show and
// drawn as coloured cards on their first request (PNG, or JPEG for a .jpg
// name), then served from memory.
class PictureLibrary {
public:
    explicit PictureLibrary(const FixtureStore& fixtures);

    // GET /media/<name> for a listed picture; nullopt for any other name.
    [[nodiscard]] std::optional<ts::FakeReply> serve(const ts::RecordedRequest& request);

private:
    struct Card {
        QSize size;
        QColor colour;
        QStringList lines;
        // The encoded picture, once drawn.
        QByteArray encoded;
    };
    [[nodiscard]] static QByteArray drawn(const Card& card, const char* format);

    std::map<QString, Card> m_cards;
};

} // namespace platform_demo
