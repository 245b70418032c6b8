/*
 * Follows the active poll of a live class and shows it as a panel that can be folded, with one
 * tile per option. Two database listeners feed it, one for the poll and one for its counts; both
 * store what they get and call showPoll, which decides between hiding, updating and rebuilding. A
 * tapped tile starts vote(), which asks for permission, sends the vote, keeps it locally and goes
 * back through showPoll. The kept vote is what marks the student's choice again after a restart or
 * a new snapshot.
 */
#include "app/ui/poll/poll.h"

#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/poll/poll_options_tile.h"
#include "app/ui/poll/poll_tile_base.h"
#include "app/ui/poll/poll_timer.h"
#include "app/ui/tappable_card.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/format_error.h"
#include "toolkit/media/media_query.h"
#include "toolkit/time/clock.h"

#include <QBoxLayout>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr MaterialIcon kQuickPollIcon{0xE801}; // poll
constexpr auto kQuickPollCollapseAfter = 2s;
constexpr double kQuickPollOverlayWidth = 0.62;

QLabel* quickPollQuestion(const QString& question, const QColor& color)
{
    auto* label = new QLabel(question);
    // The teacher's words, shown as written: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("pollQuestion"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: 600; font-size: 14px;").arg(color.name()));
    return label;
}

} // namespace

Poll::Poll(QString liveId, bool isOverlay, QWidget* parent)
    : QWidget(parent), m_liveId(std::move(liveId)), m_isOverlay(isOverlay), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("Poll"));
    m_column->setContentsMargins(0, 0, 0, 0);
    // An explicit hide keeps the widget out of sight when its parent is shown; showPoll brings it
    // up once there is something to show.
    hide();
    // An empty live id names no poll: nothing is asked for, nothing shows.
    if (m_liveId.isEmpty())
        return;
    try {
        // Has to be read before watch(), since showPoll compares the first poll that arrives with
        // this vote. An unreadable one is also removed from storage, so it does not fail again
        // next time.
        m_localVote = LocalRepo().getPollVote(m_liveId);
    } catch (const tk::FormatError& error) {
        qWarning() << "The kept poll vote does not read and is dropped:" << error.what();
        (void)LocalRepo().clearPollVote(m_liveId);
    }
    watch();
}

Poll::~Poll() = default;

// Keeps both listeners or neither: if the second cannot be made, the first is dropped too, because
// showPoll needs data from both. A later failure is only logged, and the panel keeps its last
// state.
void Poll::watch()
{
    try {
        const FirebaseHelper helper;
        m_activePoll = helper.getPollForLiveClass(m_liveId);
        m_answers = helper.getPollResponses(m_liveId);
    } catch (const std::exception& failure) {
        qWarning() << "The live class's poll is not watched:" << failure.what();
        m_activePoll.reset();
        m_answers.reset();
        return;
    }
    connect(m_activePoll.get(), &firebase::ValueListener::valueChanged, this, &Poll::onActivePoll);
    connect(m_answers.get(), &firebase::ValueListener::valueChanged, this, &Poll::onAnswers);
    const auto stopped = [](const firebase::DatabaseException& error) {
        qWarning() << "The live class's poll stopped:" << error.what();
    };
    connect(m_activePoll.get(), &firebase::ValueListener::failed, this, stopped);
    connect(m_answers.get(), &firebase::ValueListener::failed, this, stopped);
}

void Poll::onActivePoll(const firebase::DataSnapshot& snapshot)
{
    // The choice belongs to the poll shown before; showPoll sets it again if the kept vote matches
    // the new snapshot.
    m_choice.reset();
    if (!snapshot.exists()) {
        // The institute ended the poll: its vote goes with it.
        m_pollMap.reset();
        forgetLocalVote();
        showPoll();
        return;
    }
    tk::Json poll = snapshot.value();
    if (!poll.is_object()) {
        qWarning() << "The live class's active poll is not a poll and is not shown";
        // Unlike an ended poll, a malformed one leaves the kept vote alone, so the choice comes
        // back if a readable snapshot of the same poll follows.
        m_pollMap.reset();
        showPoll();
        return;
    }
    // A new question (or a change of it) starts the student's answering
    // time; rebuilds of the panel do not.
    m_startTimeMs = tk::now().toMSecsSinceEpoch();
    // The counts may have come before the poll or may outlive a change of it, so they are laid
    // over the new map here. Where both have a key, the count wins.
    if (m_counts)
        poll.update(*m_counts);
    m_pollMap = std::move(poll);
    showPoll();
}

void Poll::onAnswers(const firebase::DataSnapshot& snapshot)
{
    const tk::Json counts = snapshot.value();
    if (!snapshot.exists()) {
        // Without counts showPoll hides the panel, even while a poll is active.
        m_counts.reset();
    } else if (!counts.is_object()) {
        qWarning() << "The live poll's counts are not a map and are not shown";
        m_counts.reset();
    } else {
        m_counts = counts;
        // Counts overwrite the earlier ones; a count that goes keeps its last
        // value.
        if (m_pollMap)
            m_pollMap->update(counts);
    }
    showPoll();
}

// Clears memory and storage together. The early return spares the storage a write when no vote is
// held.
void Poll::forgetLocalVote()
{
    if (!m_localVote)
        return;
    m_localVote.reset();
    (void)LocalRepo().clearPollVote(m_liveId);
}

// Brings the widget in line with the stored poll, counts and vote, and may be called at any time.
// Until both poll and counts are there it shows nothing, so the order in which the listeners
// report does not matter.
void Poll::showPoll()
{
    if (!m_pollMap || !m_counts) {
        clearPanel();
        return;
    }
    PollData poll;
    try {
        poll = PollData::fromFirebaseData(*m_pollMap);
    } catch (const tk::FormatError& error) {
        qWarning() << "The live class's active poll does not read and is not shown:" << error.what();
        clearPanel();
        return;
    }
    // Equality of PollData decides whether the kept vote is about this poll. If it is not, the
    // vote is dropped for good, which opens the new question for answering.
    if (m_localVote && *m_localVote == poll) {
        m_choice = m_localVote->selectedOptionIndex;
    } else {
        // A vote on another question.
        forgetLocalVote();
        m_choice.reset();
    }
    // An equal poll keeps its panel, and the tiles only get their new state; this way the timer
    // and the folding survive each change that leaves the poll equal.
    if (m_panel && m_shown && *m_shown == poll) {
        updateTiles(poll);
    } else {
        buildPanel(poll);
    }
    // Set only now, because buildPanel goes through clearPanel, which empties it.
    m_shown = std::move(poll);
    show();
}

// Deleting the panel takes its body and tiles along as child widgets, so the pointers to them are
// dropped as well. Without a panel the delete does nothing.
void Poll::clearPanel()
{
    m_shown.reset();
    m_tiles.clear();
    m_body = nullptr;
    delete m_panel;
    m_panel = nullptr;
    hide();
}

void Poll::buildPanel(const PollData& poll)
{
    // Removes the old panel first; this also hides the widget, and showPoll shows it again
    // afterwards.
    clearPanel();
    const QColor titleColor = m_isOverlay ? QColor(Qt::white) : poll_colors::primaryText();
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("pollPanel"));
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(10, 6, 10, 8);
    column->setSpacing(6);

    auto* header = new TappableCard([this] { setExpanded(!m_expanded); }, m_panel);
    header->setObjectName(QStringLiteral("pollHeader"));
    header->setCursor(Qt::PointingHandCursor);
    auto* title = new QHBoxLayout(header);
    title->setContentsMargins(0, 0, 0, 0);
    title->setSpacing(8);
    if (m_isOverlay)
        title->addWidget(new MaterialIconView(kQuickPollIcon, 20, Qt::white), 0, Qt::AlignTop);
    title->addWidget(quickPollQuestion(poll.question, titleColor), 1);
    title->addWidget(new PollTimer(m_liveId, m_isOverlay), 0, Qt::AlignTop);
    column->addWidget(header);

    m_body = new QWidget(m_panel);
    QBoxLayout* options = m_isOverlay ? static_cast<QBoxLayout*>(new QHBoxLayout(m_body)) : new QVBoxLayout(m_body);
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(8);
    // One tile per option the poll counts, and no more than it has texts
    // for, whatever "totalOptions" claims.
    const qint64 shownOptions = std::min(poll.totalOptions, qint64(poll.options.size()));
    for (qint64 index = 0; index < shownOptions; ++index) {
        // An empty m_choice equals no index, so before a vote no tile is marked as chosen.
        auto* tile = new PollOptionsTile(m_choice.has_value(), m_choice == index, m_isOverlay, index, poll, m_body);
        connect(tile, &PollOptionsTile::tapped, this, [this](qint64 option) { tk::detach(vote(option)); });
        options->addWidget(tile);
        m_tiles.append(tile);
    }
    if (m_isOverlay)
        options->addStretch();
    column->addWidget(m_body);
    m_column->addWidget(m_panel);
    // An overlay opens with every newly built panel, even if the one before was folded. The other
    // form keeps the state it had.
    if (m_isOverlay)
        m_expanded = true;
    showExpansion();
    fitToWindow();
}

void Poll::updateTiles(const PollData& poll)
{
    for (PollOptionsTile* tile : std::as_const(m_tiles))
        tile->setState(m_choice.has_value(), m_choice == tile->optionIndex(), poll);
}

void Poll::setExpanded(bool expanded)
{
    m_expanded = expanded;
    showExpansion();
}

// Folding only hides the body, so the tiles keep their state. Outside the overlay the primary
// colour is denser when folded, with an alpha of 204 against 128 when open.
void Poll::showExpansion()
{
    if (!m_panel)
        return;
    // The body exists whenever the panel does, since both are made in buildPanel and dropped in
    // clearPanel; the check above covers both.
    m_body->setVisible(m_expanded);
    QString background = QStringLiteral("rgba(0, 0, 0, 128)");
    if (!m_isOverlay) {
        const QColor primary = poll_colors::primary();
        background = QStringLiteral("rgba(%1, %2, %3, %4)")
                         .arg(primary.red())
                         .arg(primary.green())
                         .arg(primary.blue())
                         .arg(m_expanded ? 128 : 204);
    }
    m_panel->setStyleSheet(QStringLiteral("#pollPanel { background: %1; border-radius: 10px; }").arg(background));
}

// In a window 1000 pixels wide the overlay panel becomes 620 wide. The tiles are told that their
// geometry may have changed, so the layout asks for their sizes again.
void Poll::fitToWindow()
{
    if (!m_panel)
        return;
    if (m_isOverlay)
        m_panel->setFixedWidth(int(tk::MediaQuery::of(this).size.width() * kQuickPollOverlayWidth));
    for (PollOptionsTile* tile : std::as_const(m_tiles))
        tile->updateGeometry();
}

// Only watches the window's resize to fit the panel; the event itself is passed on.
bool Poll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::Resize)
        fitToWindow();
    return QWidget::eventFilter(watched, event);
}

void Poll::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing can happen many times, so the filter is taken off before it is put on again. It is
    // set here rather than in the constructor because the widget may not be in its final window by
    // then.
    window()->removeEventFilter(this);
    if (window() != this)
        window()->installEventFilter(this);
    fitToWindow();
}

// Builds the record of a scored vote, or nothing when nobody is signed in. For user id "7" and
// option 2 the result is an object with the single key "user_7", whose entry holds [2] as the
// chosen answers and that option's text.
std::optional<tk::Json> Poll::leaderboardEntry(const PollData& poll, qint64 index) const
{
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user)
        return std::nullopt;
    const std::size_t position = std::size_t(index);
    // An index beyond the texts puts an empty JSON value in the text's place instead of reading
    // past the list.
    const tk::Json text = position < poll.options.size() ? poll.options[position] : tk::Json();
    tk::Json entry = tk::Json::object();
    entry["is_correct"] = poll.answers.contains(index);
    entry["name"] = user->name;
    entry["selected_option_answers"] = tk::Json::array({index});
    entry["selected_option_text"] = tk::Json::array({text});
    entry["userId"] = user->userid;
    const QString key = QStringLiteral("user_") + user->userid;
    tk::Json answer = tk::Json::object();
    answer[key.toStdString()] = std::move(entry);
    return answer;
}

// Sends one vote. A tap is ignored once a choice is shown, while another vote is under way or when
// no poll is shown. The widget can be destroyed at either co_await, so `self` is checked after
// each before a member is touched.
QCoro::Task<> Poll::vote(qint64 index)
{
    if (m_choice || m_voting || !m_shown || m_liveId.isEmpty())
        co_return;
    m_voting = true;
    // The options fold away after a moment, whatever the vote's outcome.
    m_collapse = tk::singleShot(kQuickPollCollapseAfter, [this] { setExpanded(false); });
    // The poll, live id and start time are copied before the first wait: a new snapshot may
    // replace the members meanwhile, and the vote must go to the question that was tapped.
    const QPointer<Poll> self(this);
    const PollData poll = *m_shown;
    const QString liveId = m_liveId;
    const qint64 startTimeMs = m_startTimeMs;
    // Declared outside the try block so that the helper made there is still alive for the second
    // call.
    std::optional<FirebaseHelper> helper;
    bool allowed = false;
    try {
        helper.emplace();
        allowed = co_await helper->isPollingAllowed(liveId);
    } catch (const std::exception& failure) {
        qWarning() << "Whether the poll takes votes is not known; the vote is not sent:" << failure.what();
    }
    if (!self)
        co_return;
    // A failed check leaves `allowed` false and so ends like a refusal. Clearing m_voting lets a
    // later tap try again.
    if (!allowed) {
        m_voting = false;
        co_return;
    }
    // Stays empty for a poll without answers, whose vote is counted without a record of the
    // student.
    std::optional<tk::Json> entry;
    if (!poll.answers.isEmpty()) {
        entry = leaderboardEntry(poll, index);
        if (!entry) {
            // A scored vote needs the student it scores.
            qWarning("Nobody is signed in: the scored poll's vote is not sent");
            m_voting = false;
            co_return;
        }
    }
    const QString optionKey = QStringLiteral("option_") + QString::number(index);
    try {
        co_await helper->countPollVote(std::move(entry), startTimeMs, optionKey, liveId);
    } catch (const std::exception& failure) {
        // Not kept: the student may vote again.
        qWarning() << "The poll's vote was not counted:" << failure.what();
        if (self)
            m_voting = false;
        co_return;
    }
    // Counted: kept even when the panel has gone meanwhile, so that the
    // student cannot vote twice on reopening.
    const PollData kept = poll.copyWith(index);
    (void)LocalRepo().recordPollVote(kept, liveId);
    // Comes after the vote has been stored, as storing needs only local copies and no member.
    if (!self)
        co_return;
    m_voting = false;
    m_localVote = kept;
    // Turns the kept vote into the marked choice. If another question has come up meanwhile,
    // showPoll finds that the vote does not match and forgets it instead, so the new question
    // stays open.
    showPoll();
}
