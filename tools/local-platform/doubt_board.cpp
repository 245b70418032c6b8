#include "tools/local-platform/doubt_board.h"

#include "tools/local-platform/account_routes.h"
#include "tools/local-platform/fixtures.h"
#include "tools/local-platform/replies.h"

#include <QDateTime>

#include <algorithm>
#include <optional>

namespace platform_demo {
namespace {

using Json = nlohmann::ordered_json;

const char* const kDoubtForm[] = {"doubt",     "exam_id",    "user_id",   "user_name",
                                  "course_id", "teacher_id", "image_url", "teacher_name"};
const char* const kCommentForm[] = {"doubt_id", "comment", "user_id", "user_name", "image_url"};

std::vector<Json> recordsOf(const Json& board, const char* key)
{
    std::vector<Json> records;
    if (board.is_object() && board.contains(key) && board[key].is_array()) {
        for (const Json& record : board[key])
            records.push_back(record);
    }
    return records;
}

// The form's fields, each required as text; none when one is missing.
template<std::size_t N>
std::optional<Json> formOf(const ts::RecordedRequest& request, const char* const (&keys)[N], QString* missing)
{
    Json form = Json::object();
    for (const char* key : keys) {
        const std::optional<QString> value = request.formValue(QString::fromLatin1(key));
        if (!value) {
            *missing = QString::fromLatin1(key);
            return std::nullopt;
        }
        form[key] = value->toStdString();
    }
    return form;
}

// As the server dates its records: local time, a blank between date and time.
std::string nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

std::string textOf(const Json& record, const char* key)
{
    return textMember(record, key).value_or(std::string());
}

ts::FakeReply listReply(const std::vector<Json>& records, const char* what)
{
    Json data = Json::array();
    for (const Json& record : records)
        data.push_back(record);
    const std::string message = data.empty() ? std::string("No ") + what + " found" : std::string(what) + " found";
    return ts::FakeReply::json({{"status", 200}, {"msg", message}, {"data", data}, {"message", message}});
}

ts::FakeReply done(const char* message)
{
    return ts::FakeReply::json({{"status", 200}, {"msg", message}, {"message", message}});
}

} // namespace

DoubtBoard::DoubtBoard(const FixtureStore& fixtures, const AccountRoutes& accounts) : m_accounts(accounts)
{
    Json board;
    if (const std::optional<QByteArray> text = fixtures.text(QStringLiteral("doubts/board")))
        board = Json::parse(text->toStdString(), nullptr, false);
    m_doubts = recordsOf(board, "doubts");
    m_comments = recordsOf(board, "comments");
    // New records take ids after every one the fixture holds.
    for (const std::vector<Json>* records : {&m_doubts, &m_comments}) {
        for (const Json& record : *records)
            m_lastId = std::max(m_lastId, QString::fromStdString(textOf(record, "id")).toLongLong());
    }
}

bool DoubtBoard::sentBy(const ts::RecordedRequest& request, const std::string& userId) const
{
    return m_accounts.isTokenOf(QString::fromStdString(userId), QString::fromLatin1(request.header("Authorization")));
}

std::string DoubtBoard::nextId()
{
    return std::to_string(++m_lastId);
}

ts::FakeReply DoubtBoard::list(const ts::RecordedRequest& request) const
{
    const std::string course = request.queryValue(u"course_id").value_or(QStringLiteral("-1")).toStdString();
    const std::string user = request.queryValue(u"user_id").value_or(QStringLiteral("-1")).toStdString();
    std::vector<Json> shown;
    for (auto doubt = m_doubts.rbegin(); doubt != m_doubts.rend(); ++doubt) {
        if ((course == "-1" || textOf(*doubt, "course_id") == course) &&
            (user == "-1" || textOf(*doubt, "user_id") == user))
            shown.push_back(*doubt);
    }
    return listReply(shown, "Doubts");
}

ts::FakeReply DoubtBoard::add(const ts::RecordedRequest& request)
{
    QString missing;
    const std::optional<Json> form = formOf(request, kDoubtForm, &missing);
    if (!form)
        return jsonMessage(400, missing + QStringLiteral(" is required"));
    if (QString::fromStdString(textOf(*form, "doubt")).trimmed().isEmpty())
        return jsonMessage(400, QStringLiteral("The doubt is empty"));
    if (!sentBy(request, textOf(*form, "user_id")))
        return jsonMessage(403, QStringLiteral("You can post only as yourself"));
    const std::string now = nowText();
    m_doubts.push_back({{"id", nextId()},
                        {"doubt", (*form)["doubt"]},
                        {"exam_id", (*form)["exam_id"]},
                        {"user_id", (*form)["user_id"]},
                        {"user_name", (*form)["user_name"]},
                        {"course_id", (*form)["course_id"]},
                        {"teacher_id", (*form)["teacher_id"]},
                        {"teacher_name", (*form)["teacher_name"]},
                        {"image", (*form)["image_url"]},
                        {"status", "1"},
                        {"timestamp", std::to_string(QDateTime::currentSecsSinceEpoch())},
                        {"datetime", now}});
    return done("Doubt added");
}

ts::FakeReply DoubtBoard::remove(const ts::RecordedRequest& request)
{
    const std::string id = request.formValue(u"doubt_id").value_or(QString()).toStdString();
    const auto doubt =
        std::find_if(m_doubts.begin(), m_doubts.end(), [&](const Json& record) { return textOf(record, "id") == id; });
    if (doubt == m_doubts.end())
        return jsonMessage(404, QStringLiteral("No such doubt"));
    if (!sentBy(request, textOf(*doubt, "user_id")))
        return jsonMessage(403, QStringLiteral("Only its author can remove a doubt"));
    m_doubts.erase(doubt);
    std::erase_if(m_comments, [&](const Json& comment) { return textOf(comment, "doubt_id") == id; });
    return done("Doubt removed");
}

ts::FakeReply DoubtBoard::comments(const ts::RecordedRequest& request) const
{
    const std::string doubt = request.queryValue(u"doubt_id").value_or(QString()).toStdString();
    std::vector<Json> shown;
    std::copy_if(m_comments.begin(), m_comments.end(), std::back_inserter(shown),
                 [&](const Json& comment) { return textOf(comment, "doubt_id") == doubt; });
    return listReply(shown, "Comments");
}

ts::FakeReply DoubtBoard::addComment(const ts::RecordedRequest& request)
{
    QString missing;
    const std::optional<Json> form = formOf(request, kCommentForm, &missing);
    if (!form)
        return jsonMessage(400, missing + QStringLiteral(" is required"));
    if (QString::fromStdString(textOf(*form, "comment")).trimmed().isEmpty())
        return jsonMessage(400, QStringLiteral("The comment is empty"));
    const std::string doubtId = textOf(*form, "doubt_id");
    if (std::none_of(m_doubts.begin(), m_doubts.end(),
                     [&](const Json& doubt) { return textOf(doubt, "id") == doubtId; }))
        return jsonMessage(404, QStringLiteral("No such doubt"));
    if (!sentBy(request, textOf(*form, "user_id")))
        return jsonMessage(403, QStringLiteral("You can comment only as yourself"));
    m_comments.push_back({{"id", nextId()},
                          {"doubt_id", doubtId},
                          {"comment", (*form)["comment"]},
                          {"user_id", (*form)["user_id"]},
                          {"user_name", (*form)["user_name"]},
                          {"image", (*form)["image_url"]},
                          {"status", "1"},
                          {"timestamp", std::to_string(QDateTime::currentSecsSinceEpoch())},
                          {"datetime", nowText()}});
    return done("Comment added");
}

ts::FakeReply DoubtBoard::removeComment(const ts::RecordedRequest& request)
{
    const std::string id = request.formValue(u"comment_id").value_or(QString()).toStdString();
    const auto comment = std::find_if(m_comments.begin(), m_comments.end(),
                                      [&](const Json& record) { return textOf(record, "id") == id; });
    if (comment == m_comments.end())
        return jsonMessage(404, QStringLiteral("No such comment"));
    if (!sentBy(request, textOf(*comment, "user_id")))
        return jsonMessage(403, QStringLiteral("Only its author can remove a comment"));
    m_comments.erase(comment);
    return done("Comment removed");
}

} // namespace platform_demo
