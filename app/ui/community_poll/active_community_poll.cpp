/*
 * Loads a poll, then the student's earlier answer, then the vote counts, and draws one tile per
 * option from the merged result. Counts come from a listener for a live poll and from a single
 * read otherwise, and both end in buildActivePollBody(). A tap goes through vote() to sendVote(),
 * which records the choice only after the database call succeeds and then redraws the tiles. The
 * coroutines hold a guarded pointer to the widget, because it can be destroyed while they wait.
 */
#include "app/ui/community_poll/active_community_poll.h"

#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/poll/community_poll_options_tile.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QDebug>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

constexpr int kCommunityPollTileGap = 8;
// A poll names its number of options; more tiles than this are never made
// for it, whatever the number says.
constexpr qint64 kMostCommunityPollOptions = 100;

} // namespace

ActiveCommunityPoll::ActiveCommunityPoll(QString pollId, bool isLive, QWidget* parent)
    : QWidget(parent), m_pollId(std::move(pollId)), m_isLive(isLive), m_spinner(new Loading), m_optionsBox(new QWidget)
{
    setObjectName(QStringLiteral("ActiveCommunityPoll"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_spinner);
    column->addWidget(m_optionsBox);
    m_optionsColumn = new QVBoxLayout(m_optionsBox);
    m_optionsColumn->setContentsMargins(0, 0, 0, 0);
    m_optionsColumn->setSpacing(kCommunityPollTileGap);
    display(Showing::nothing);
    // Started last because a QCoro task runs at once up to its first suspension, so the widgets
    // and layouts it uses must already exist.
    tk::detach(load());
}

// Defined here, where ValueListener is a complete type; the header only forward-declares it, and
// the unique_ptr needs the full type to delete it.
ActiveCommunityPoll::~ActiveCommunityPoll() = default;

void ActiveCommunityPoll::display(Showing showing)
{
    m_showing = showing;
    m_spinner->setVisible(showing == Showing::loading);
    m_optionsBox->setVisible(showing == Showing::options);
}

QCoro::Task<> ActiveCommunityPoll::load()
{
    const QPointer<ActiveCommunityPoll> self(this);
    const QString pollId = m_pollId;
    firebase::DataSnapshot poll;
    try {
        const FirebaseHelper helper;
        poll = co_await helper.getCommunityPollData(pollId);
    } catch (const std::exception& failure) {
        // Nothing to show: the space stays empty.
        qWarning() << "The community poll could not be read:" << failure.what();
        co_return;
    }
    if (!self)
        co_return;
    // The spinner appears only after the poll read has returned, so a failed read leaves the space
    // empty. A poll that does not exist keeps the spinner.
    display(Showing::loading);
    if (!poll.exists())
        co_return;
    m_pollMap = poll.value();

    std::optional<qint64> chosen;
    try {
        const FirebaseHelper helper;
        const firebase::DataSnapshot answer = co_await helper.getCommunityPollUserAnswer(pollId);
        const tk::Json value = answer.value();
        // Only an array starting with an integer counts as a vote: [2] gives option 2, while [],
        // "2" and ["2"] all mean no vote yet.
        if (value.is_array() && !value.empty() && value[0].is_number_integer())
            chosen = value[0].get<qint64>();
    } catch (const std::exception& failure) {
        qWarning() << "The student's community poll answer could not be read; taken as none:" << failure.what();
    }
    if (!self)
        co_return;
    m_chosen = chosen;

    // A live poll ends its loading here; the tiles are drawn when the listener delivers counts,
    // and redrawn with each later delivery.
    if (m_isLive) {
        m_counts = FirebaseHelper().getCommunityPollAnswersStream(pollId);
        connect(m_counts.get(), &firebase::ValueListener::valueChanged, this,
                [this](const firebase::DataSnapshot& counts) { tk::guarded([&] { buildActivePollBody(counts); }); });
        connect(m_counts.get(), &firebase::ValueListener::failed, this, [](const firebase::DatabaseException& error) {
            qWarning() << "The community poll's counts stopped:" << error.what();
        });
        co_return;
    }
    firebase::DataSnapshot counts;
    try {
        const FirebaseHelper helper;
        counts = co_await helper.getCommunityPollAnswers(pollId);
    } catch (const std::exception& failure) {
        qWarning() << "The community poll's counts could not be read:" << failure.what();
        co_return;
    }
    if (self)
        buildActivePollBody(counts);
}

void ActiveCommunityPoll::buildActivePollBody(const firebase::DataSnapshot& counts)
{
    if (!counts.exists() || !m_pollMap.is_object()) {
        display(Showing::loading);
        return;
    }
    const tk::Json values = counts.value();
    if (values.is_object()) {
        // The counts are laid over the stored poll so that one map holds everything PollData
        // parses. For example, a snapshot {"option2": 5} sets that key to 5 and leaves the poll's
        // other keys as they were.
        for (const auto& [key, count] : values.items())
            m_pollMap[key] = count;
    }
    try {
        m_poll = PollData::fromFirebaseData(m_pollMap);
    } catch (const std::exception& failure) {
        qWarning() << "The community poll cannot be shown:" << failure.what();
        display(Showing::loading);
        return;
    }
    showTiles();
}

void ActiveCommunityPoll::showTiles()
{
    // Tiles are replaced, not updated. They are hidden at once so they leave the layout, but
    // deleted later because a replaced tile may still be delivering its signal.
    for (CommunityPollOptionsTile* tile : std::exchange(m_tiles, {})) {
        tile->hide();
        tile->deleteLater();
    }
    // A total of 250 gives 100 tiles, and a negative total gives none.
    const qint64 count = std::clamp(m_poll->totalOptions, qint64(0), kMostCommunityPollOptions);
    for (qint64 index = 0; index < count; ++index) {
        // An empty m_chosen equals no index, so before a vote no tile is marked as chosen.
        auto* tile = new CommunityPollOptionsTile(m_chosen.has_value(), m_chosen == index, index, *m_poll);
        connect(tile, &PollTileBase::tapped, this, [this](qint64 tapped) { tk::guarded([&] { vote(tapped); }); });
        m_optionsColumn->addWidget(tile);
        m_tiles.append(tile);
    }
    display(Showing::options);
}

void ActiveCommunityPoll::vote(qint64 index)
{
    // Refuses a second vote, a tap while one is being sent, and a call made before the poll has
    // been parsed.
    if (m_chosen || m_voting || !m_poll)
        return;
    // Set before the coroutine starts, so another tap during the request is turned away above.
    m_voting = true;
    tk::detach(sendVote(index));
}

QCoro::Task<> ActiveCommunityPoll::sendVote(qint64 index)
{
    const QPointer<ActiveCommunityPoll> self(this);
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user) {
        qWarning("Nobody is signed in: the community poll's vote is not sent");
        m_voting = false;
        co_return;
    }
    tk::Json entry = tk::Json::object();
    entry["is_correct"] = m_poll->answers.contains(index);
    entry["name"] = user->name;
    entry["selectedOptionAnswers"] = tk::Json::array({index});
    entry["source"] = "iOS";
    tk::Json answer = tk::Json::object();
    answer[QString(QStringLiteral("user_") + user->userid).toStdString()] = std::move(entry);
    // Indexes start at 0, so the third tile, index 2, is counted under "option2".
    const QString optionKey = QStringLiteral("option") + QString::number(index);
    const QString pollId = m_pollId;
    try {
        const FirebaseHelper helper;
        co_await helper.countCommunityPollVote(std::move(answer), optionKey, pollId);
    } catch (const std::exception& failure) {
        // Not kept: the student may vote again.
        qWarning() << "The community poll's vote was not counted:" << failure.what();
        if (self)
            m_voting = false;
        co_return;
    }
    if (!self)
        co_return;
    m_voting = false;
    // The choice is stored only once the vote is counted; the redrawn tiles then show it, and
    // vote() refuses further taps.
    m_chosen = index;
    showTiles();
}
