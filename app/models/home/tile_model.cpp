/*
 * Turns a tile record into a TileModel and back, accepting several forms of colours, sizes and
 * gradients on the way in and writing a single form on the way out. fromJson wraps the record in a
 * StrictReader and leaves the looser values to colorOf, sizeOf and gradientOf; fromRemote builds
 * on its result, marks the origin and fills in missing ids. A single colour member that does not
 * read is dropped, while a malformed "gradients" list fails the whole record with tk::FormatError.
 */
#include "app/models/home/tile_model.h"

#include "app/models/configuration/filter_key_remote_config.h"
#include "app/models/json_or_null.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/number_parse.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace {

// Stands in for an end of a start and end pair that does not read, so such a pair still yields two
// colours.
constexpr tk::Color kTileWhite(0xFFFFFFFF);

std::string got(const tk::Json& value)
{
    return ", got " + std::string(tk::describeKind(value));
}

// "#" anywhere is ignored; six hex digits are opaque, eight carry the alpha
// first. Anything else is no colour.
std::optional<tk::Color> colorOfText(QString text)
{
    text.remove(u'#');
    // "#FF8000" becomes "FFFF8000" here, so the length and digit check below serves both forms.
    if (text.size() == 6) {
        text.prepend(u"FF");
    }
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // The digits are checked one by one because toUInt in base 16 also takes a "0x" prefix:
    // "0x123456" has eight characters and would otherwise pass as a colour.
    if (text.size() != 8 || !std::all_of(text.cbegin(), text.cend(), isHexDigit)) {
        return std::nullopt;
    }
    return tk::Color(text.toUInt(nullptr, 16));
}

// An integer is ARGB as it is (cut to 32 bits); a text goes through
// colorOfText; any other value is no colour. Never raises.
std::optional<tk::Color> colorOf(const tk::Json& value)
{
    if (tk::isKind(value, tk::JsonKind::Integer)) {
        // The integer brings its own alpha: 0xFF8000 stays 0x00FF8000, unlike the text "FF8000",
        // which is made opaque. A negative value wraps, so -1 gives 0xFFFFFFFF.
        return tk::Color(static_cast<quint32>(value.get<qint64>()));
    }
    return value.is_string() ? colorOfText(value.get<QString>()) : std::nullopt;
}

// A number as a real, or a non-empty text holding a decimal number; the empty
// text and other kinds are none.
std::optional<double> sizeOf(const tk::StrictReader& read, const char* key)
{
    const tk::Json& value = read.raw(key);
    if (value.is_number()) {
        return value.get<double>();
    }
    // A boolean, list or object ends up here as none, without an error; only a non-empty text can
    // fail, in the parse below.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    const QString text = value.get<QString>();
    const std::optional<double> parsed = tk::parseDouble(text);
    if (!parsed) {
        throw tk::FormatError("expected a decimal number, got \"" + text.toStdString() + '"', key);
    }
    return parsed;
}

struct Gradient {
    // None when no gradient was sent, an empty list when "gradients" was sent as [].
    std::optional<QList<tk::Color>> colors;
    // What isGradient is when the record does not say.
    bool isGradient = false;
};

// A start and end colour pair, when both are sent, wins over "gradients".
Gradient gradientOf(const tk::StrictReader& read)
{
    if (read.has("gradient_start_color") && read.has("gradient_end_color")) {
        const QString start = read.text("gradient_start_color");
        const QString end = read.text("gradient_end_color");
        // One empty end cancels the gradient altogether; "gradients" is not consulted as a
        // fallback, since the pair was sent.
        if (start.isEmpty() || end.isEmpty()) {
            return {};
        }
        return {QList{colorOfText(start).value_or(kTileWhite), colorOfText(end).value_or(kTileWhite)}, true};
    }
    const tk::Json& list = read.raw("gradients");
    if (list.is_null()) {
        return {};
    }
    if (!list.is_array()) {
        throw tk::FormatError("expected a list" + got(list), "gradients");
    }
    QList<tk::Color> colors;
    for (const tk::Json& color : list) {
        if (!tk::isKind(color, tk::JsonKind::Integer)) {
            // Each earlier element added one colour, so the list's size is the index of the
            // failing one: [255, "x"] is reported as gradients[1].
            throw tk::FormatError("expected an integer" + got(color),
                                  "gradients[" + std::to_string(colors.size()) + ']');
        }
        colors.push_back(tk::Color(static_cast<quint32>(color.get<qint64>())));
    }
    // An empty list is passed on as a list but does not count as a gradient.
    return {colors, !colors.isEmpty()};
}

// Takes the integer out of the colour first, so that jsonOrNull writes a plain number, which
// colorOf reads back as the same colour.
tk::Json argbOrNull(std::optional<tk::Color> color)
{
    return jsonOrNull(color ? std::optional(color->argb()) : std::nullopt);
}

} // namespace

TileModel TileModel::fromJson(const tk::Json& map)
{
    const tk::StrictReader read(map);
    const std::optional<QString> wire = read.optText("type");
    const Gradient gradient = gradientOf(read);
    // "image" is read only when "icon_path" gives no text. An empty "icon_path" still counts as
    // given, and "image" is then not even checked for its kind.
    const std::optional<QString> iconPath = read.optText("icon_path");
    // An explicit "is_gradient" wins over what gradientOf derived: false beside two colours keeps
    // the colours and clears the flag. "remote" is not read, so a record written by toJson for a
    // remote tile comes back with the flag off unless it goes through fromRemote.
    return {.title = read.optText("title").value_or(QString()),
            .type = wire ? tileTypeForWireText(*wire).value_or(TileType::mainPrimary) : TileType::mainPrimary,
            .isGradient = read.optBoolean("is_gradient").value_or(gradient.isGradient),
            .backgroundColor = colorOf(read.raw("background_color")),
            .position = read.optInteger("position"),
            .gradients = gradient.colors,
            .iconPath = iconPath ? iconPath : read.optText("image"),
            .backgroundRadius = sizeOf(read, "background_radius"),
            .gradientAngle = sizeOf(read, "gradient_angle"),
            .imageColor = colorOf(read.raw("image_color")),
            .strokeColor = colorOf(read.raw("stroke_color")),
            .strokeRadius = sizeOf(read, "stroke_radius"),
            .fontSize = sizeOf(read, "font_size"),
            .textColor = colorOf(read.raw("text_color")),
            .link = read.optText("link"),
            .examId = read.optText("exam_id"),
            .folderId = read.optText("folder_id")};
}

TileModel TileModel::fromRemote(const tk::Json& map, const FilterKeyRemoteConfig* filterKeys)
{
    TileModel tile = fromJson(map);
    tile.remote = true;
    // The two ids are filled independently, so a record with only "exam_id" still gets its folder
    // id here. The lookup uses the type after fromJson's fallback, hence an unknown "type" is
    // looked up as mainPrimary.
    if (filterKeys != nullptr) {
        if (!tile.examId) {
            tile.examId = filterKeys->examIdFor(tile.type);
        }
        if (!tile.folderId) {
            tile.folderId = filterKeys->folderIdFor(tile.type);
        }
    }
    return tile;
}

tk::Json TileModel::toJson() const
{
    // Starts as null, which is what gets written when there is no gradient list.
    tk::Json gradientList;
    if (gradients) {
        // Made an array before the loop so that an empty list is written as [] and not as null;
        // gradientOf keeps the two apart when reading. Colours that came as a start and end pair
        // are also written here, under "gradients".
        gradientList = tk::Json::array();
        for (const tk::Color color : *gradients) {
            gradientList.push_back(color.argb());
        }
    }
    return {{"title", title},
            {"type", wireText(type)},
            {"is_gradient", isGradient},
            {"background_color", argbOrNull(backgroundColor)},
            {"position", jsonOrNull(position)},
            {"gradients", gradientList},
            {"icon_path", jsonOrNull(iconPath)},
            {"background_radius", jsonOrNull(backgroundRadius)},
            {"gradient_angle", jsonOrNull(gradientAngle)},
            {"image_color", argbOrNull(imageColor)},
            {"stroke_color", argbOrNull(strokeColor)},
            {"stroke_radius", jsonOrNull(strokeRadius)},
            {"font_size", jsonOrNull(fontSize)},
            {"text_color", argbOrNull(textColor)},
            {"link", jsonOrNull(link)},
            {"exam_id", jsonOrNull(examId)},
            {"folder_id", jsonOrNull(folderId)},
            {"remote", remote}};
}

QString TileModel::toString() const
{
    // One lambda serves texts, colours and numbers. The choice has to be made with if constexpr,
    // because a branch such as argb() would not compile for the other types.
    const auto orNull = [](const auto& value) -> QString {
        if (!value)
            return QStringLiteral("null");
        if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QString>)
            return *value;
        else if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, tk::Color>)
            return QStringLiteral("Color(0x%1)").arg(value->argb(), 8, 16, QLatin1Char('0'));
        else
            return QString::number(*value);
    };
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("TileModel(title: ") + title + QStringLiteral(", type: ") + wireText(type) +
           QStringLiteral(", remote: ") + flag(remote) + QStringLiteral(", position: ") + orNull(position) +
           QStringLiteral(", isGradient: ") + flag(isGradient) + QStringLiteral(", backgroundColor: ") +
           orNull(backgroundColor) + QStringLiteral(", iconPath: ") + orNull(iconPath) + QStringLiteral(", link: ") +
           orNull(link) + QStringLiteral(", examId: ") + orNull(examId) + QStringLiteral(", folderId: ") +
           orNull(folderId) + u')';
}
