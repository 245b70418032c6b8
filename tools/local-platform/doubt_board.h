#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <vector>

namespace platform_demo {

class AccountRoutes;
class FixtureStore;

// The students' doubts and their comments, from doubts/board.json and then
// as the students post and remove them while the platform runs:
// "doubt/get_doubt_list" (by "course_id" and "user_id", "-1" for every
// course or every student; newest first), "doubt/add_doubt",
// "doubt/remove_doubt", "doubt/get_doubt_comments" (oldest first),
// "doubt/add_doubt_comment" and "doubt/remove_doubt_comment". A post must
// carry a token of the user it names and a removal one of the author's
// (AccountRoutes::isTokenOf), else it is refused with 403, never 401, which
// would sign the app out.
class DoubtBoard {
public:
    DoubtBoard(const FixtureStore& fixtures, const AccountRoutes& accounts);

    [[nodiscard]] ts::FakeReply list(const ts::RecordedRequest& request) const;
    [[nodiscard]] ts::FakeReply add(const ts::RecordedRequest& request);
    [[nodiscard]] ts::FakeReply remove(const ts::RecordedRequest& request);
    [[nodiscard]] ts::FakeReply comments(const ts::RecordedRequest& request) const;
    [[nodiscard]] ts::FakeReply addComment(const ts::RecordedRequest& request);
    [[nodiscard]] ts::FakeReply removeComment(const ts::RecordedRequest& request);

private:
    using Json = nlohmann::ordered_json;

    // Whether the request's token is one of `userId`'s.
    [[nodiscard]] bool sentBy(const ts::RecordedRequest& request, const std::string& userId) const;
    [[nodiscard]] std::string nextId();

    const AccountRoutes& m_accounts;
    // In the order posted; the fixture's first.
    std::vector<Json> m_doubts;
    std::vector<Json> m_comments;
    // The highest id given so far, doubts and comments alike.
    qint64 m_lastId = 0;
};

} // namespace platform_demo
