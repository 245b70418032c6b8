/*
 * Builds polls from two different layouts and writes one of them. The database layout scatters the
 * vote counts over numbered keys, which are gathered into a list and summed; the device's own
 * layout keeps the list and the total as they are, along with the user's choice. The layouts are
 * not interchangeable: the correct options are under "answer" in the first and "answers" in the
 * second. Shared helpers check lists and name the offending key or element when they throw.
 */
#include "app/models/live/poll_data.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/strict_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

std::string elementPath(std::string_view key, std::size_t index)
{
    // For key "votes" and index 2 this gives "votes[2]", so an error points at the element and not
    // just the list.
    return std::string(key) + '[' + std::to_string(index) + ']';
}

// The member `key`, which must be a list.
const tk::Json& requiredList(const tk::StrictReader& read, std::string_view key)
{
    if (!read.has(key)) {
        throw tk::FormatError("missing (expected a list)", std::string(key));
    }
    const tk::Json& list = read.raw(key);
    if (!list.is_array()) {
        throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(list)), std::string(key));
    }
    // The list is returned by reference and not copied, so callers copy what they keep while the
    // document still exists.
    return list;
}

// The member `key`, which must be a list of integers.
QList<qint64> integers(const tk::StrictReader& read, std::string_view key)
{
    const tk::Json& list = requiredList(read, key);
    QList<qint64> values;
    for (std::size_t index = 0; index < list.size(); ++index) {
        // The kind is checked before the conversion, so a fraction or a text throws instead of
        // being converted.
        if (!tk::isKind(list[index], tk::JsonKind::Integer)) {
            throw tk::FormatError("expected an integer, got " + std::string(tk::describeKind(list[index])),
                                  elementPath(key, index));
        }
        values.append(list[index].get<qint64>());
    }
    return values;
}

tk::Json integerList(const QList<qint64>& values)
{
    tk::Json list = tk::Json::array();
    for (const qint64 value : values) {
        list.push_back(value);
    }
    return list;
}

} // namespace

PollData PollData::fromFirebaseData(const tk::Json& map)
{
    const tk::StrictReader read(map);
    PollData poll;
    poll.totalOptions = read.integer("totalOptions");
    if (read.has("answer")) {
        poll.answers = integers(read, "answer");
    }
    // No more counts can be present than the map has members, which bounds the
    // walk whatever totalOptions claims.
    const qint64 positions = std::min(poll.totalOptions, qint64(map.size()));
    // A zero or negative totalOptions gives no rounds, so the votes stay empty and their total 0.
    for (qint64 position = 0; position < positions; ++position) {
        for (const std::string& key : {"option_" + std::to_string(position), "option" + std::to_string(position)}) {
            // An absent count is skipped, not stored as 0. With three options, "option_0" = 4,
            // "option1" = 2 and "option_2" = 5 give votes 4, 2, 5 and a total of 11.
            if (const std::optional<qint64> count = read.optInteger(key)) {
                poll.votes.append(*count);
                poll.totalVotes += *count;
            }
        }
    }
    poll.question = read.text("question");
    poll.options = requiredList(read, "options");
    poll.pollStatus = read.optText("pollStatus");
    poll.pollId = read.optText("pollId");
    return poll;
}

PollData PollData::fromJson(const QString& text)
{
    const tk::Json json = tk::parseJson(text);
    const tk::StrictReader read(json);
    // The id and status are not in this layout, so they stay unset. The total is taken as stored
    // and not summed again from the votes.
    return {.totalOptions = read.integer("totalOptions"),
            .answers = integers(read, "answers"),
            .question = read.text("question"),
            .options = requiredList(read, "options"),
            .votes = integers(read, "votes"),
            .totalVotes = read.integer("totalVotes"),
            .selectedOptionIndex = read.optInteger("selectedOptionIndex")};
}

QString PollData::toJson() const
{
    const tk::Json json = {{"totalOptions", totalOptions},
                           {"question", question},
                           {"options", options},
                           {"votes", integerList(votes)},
                           {"totalVotes", totalVotes},
                           {"answers", integerList(answers)},
                           {"selectedOptionIndex", jsonOrNull(selectedOptionIndex)}};
    return QString::fromUtf8(tk::dumpJson(json));
}

PollData PollData::copyWith(qint64 choice) const
{
    PollData copy = *this;
    // The choice takes no part in equality, so the copy still compares equal to this poll.
    copy.selectedOptionIndex = choice;
    return copy;
}
