#include "tools/local-platform/picture_library.h"

#include "tools/local-platform/media_library.h"
#include "tools/loopback-http/file_reply.h"

#include "toolkit/json/json.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <cstdio>

namespace platform_demo {
namespace {

// Neighbouring cards of a list take neighbouring colours, so no two courses
// shown side by side look alike.
constexpr std::array kPictureColours = {
    QColor(0xC6, 0x28, 0x28), QColor(0x33, 0x6D, 0x93), QColor(0x2E, 0x7D, 0x32), QColor(0xEF, 0x6C, 0x00),
    QColor(0x6A, 0x1B, 0x9A), QColor(0x00, 0x83, 0x8F), QColor(0xAD, 0x14, 0x57), QColor(0x45, 0x5A, 0x64),
    QColor(0x28, 0x35, 0x93), QColor(0x8D, 0x6E, 0x63),
};

// The largest pixel size, at most `largest`, at which `text` fits `box`
// wrapped at word boundaries.
QFont fittedPictureFont(QFont font, const QString& text, const QRect& box, int largest)
{
    for (int size = largest; size > 8; size -= 2) {
        font.setPixelSize(size);
        const QRect needed = QFontMetrics(font).boundingRect(box, Qt::TextWordWrap, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            break;
    }
    return font;
}

} // namespace

PictureLibrary::PictureLibrary(const FixtureStore& fixtures)
{
    const std::optional<QByteArray> text = fixtures.text(QStringLiteral("media/pictures"));
    if (!text) {
        std::fprintf(stderr, "lindmar-platform: media/pictures.json is missing; no pictures are served\n");
        return;
    }
    const tk::Json manifest = tk::parseJson(*text);
    std::size_t index = 0;
    for (const tk::Json& group : manifest.at("groups")) {
        const QSize size(group.at("size").at(0).get<int>(), group.at("size").at(1).get<int>());
        for (const auto& [name, lines] : group.at("pictures").items()) {
            Card card{
                .size = size, .colour = kPictureColours[index++ % kPictureColours.size()], .lines = {}, .encoded = {}};
            for (const tk::Json& line : lines)
                card.lines.append(QString::fromStdString(line.get<std::string>()));
            m_cards.emplace(QString::fromStdString(name), std::move(card));
        }
    }
}

std::optional<ts::FakeReply> PictureLibrary::serve(const ts::RecordedRequest& request)
{
    const auto card = m_cards.find(request.path.mid(QStringLiteral("/media/").size()));
    if (card == m_cards.end())
        return std::nullopt;
    const bool jpeg = card->first.endsWith(u".jpg");
    if (card->second.encoded.isEmpty())
        card->second.encoded = drawn(card->second, jpeg ? "JPG" : "PNG");
    return ts::fileReply(request, card->second.encoded, jpeg ? "image/jpeg" : "image/png");
}

// A diagonal gradient of the card's colour with its first line large and
// bold and the others below it.
QByteArray PictureLibrary::drawn(const Card& card, const char* format)
{
    QImage image(card.size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient fill(0, 0, image.width(), image.height());
    fill.setColorAt(0, card.colour.lighter(125));
    fill.setColorAt(1, card.colour.darker(140));
    painter.fillRect(image.rect(), fill);
    // A large faint circle in a corner, so that the card is not flat.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 36));
    const int radius = image.height() * 2 / 3;
    painter.drawEllipse(QPoint(image.width(), 0), radius, radius);

    const int margin = image.height() / 10;
    const QRect inner = image.rect().adjusted(margin, margin, -margin, -margin);
    const bool twoParts = card.lines.size() > 1;
    const QRect headingBox = twoParts ? inner.adjusted(0, 0, 0, -inner.height() / 2) : inner;
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    const QString heading = card.lines.value(0);
    painter.setFont(fittedPictureFont(font, heading, headingBox, image.height() / 4));
    painter.drawText(headingBox, Qt::TextWordWrap | (twoParts ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignCenter),
                     heading);
    if (twoParts) {
        const QRect restBox = inner.adjusted(0, inner.height() / 2 + margin / 3, 0, 0);
        const QString rest = card.lines.mid(1).join(QLatin1Char('\n'));
        font.setBold(false);
        painter.setFont(fittedPictureFont(font, rest, restBox, image.height() / 7));
        painter.drawText(restBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, rest);
    }
    painter.end();

    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return encoded;
}

} // namespace platform_demo
