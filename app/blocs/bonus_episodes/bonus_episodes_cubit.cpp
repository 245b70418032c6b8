/*
 * Feeds the bonus episodes to the screen from two sources in turn, the copy in LocalRepo and then
 * the server's answer. Each has its own try block, so a stored copy that does not parse is logged
 * and the fetch still runs. One account, known by its phone number, leaves before either.
 */
#include "app/blocs/bonus_episodes/bonus_episodes_cubit.h"

#include "app/blocs/bonus_episodes/review_bonus_episodes.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "config/build_settings.h"
#include "toolkit/json/json.h"

#include <QDebug>

#include <exception>
#include <optional>
#include <utility>

namespace {

// No stored user gives false, so the ordinary load runs.
bool isReviewAccount(const std::optional<SignInData>& user)
{
    return user && user->phone == QString::fromUtf8(settings::kReviewPhoneNumber);
}

} // namespace

BonusEpisodesCubit::BonusEpisodesCubit(NetworkHelper networkHelper)
    : tk::Cubit<BonusEpisodesState>(BonusEpisodesInitial{}), m_networkHelper(std::move(networkHelper))
{}

QCoro::Task<> BonusEpisodesCubit::loadBonusEpisodes()
{
    // The emitter and the client are local copies, so the code after the wait does not touch a
    // cubit that may be gone by then.
    const tk::Emitter<BonusEpisodesState> emit = emitter();
    const NetworkHelper api = m_networkHelper;
    emit(LoadingBonusEpisodes{});
    const LocalRepo repo;
    if (isReviewAccount(repo.getUserData())) {
        emit(BonusEpisodesLoaded{reviewBonusEpisodes()});
        co_return;
    }
    bool shownCached = false;
    try {
        const std::optional<tk::Json> cached = repo.getBonusEpisodes();
        // An empty record counts as no copy, so a failed fetch after it still ends in
        // BonusEpisodesError.
        if (cached && !cached->empty()) {
            emit(BonusEpisodesLoaded{BonusEpisodes::fromJson(*cached)});
            // Reached only once the copy has parsed; a copy that throws does not count as shown.
            shownCached = true;
        }
    } catch (const std::exception& failure) {
        qWarning().noquote() << "Error loading cached data: " << failure.what();
    }
    std::optional<BonusEpisodes> fetched;
    try {
        fetched = co_await api.getBonusEpisodes();
    } catch (const std::exception& failure) {
        qWarning().noquote() << "Bonus episodes not fetched:" << failure.what();
    }
    // Checked before the store is written, so an answer that comes too late is neither cached nor
    // shown.
    if (emit.isDone())
        co_return;
    if (!fetched) {
        // The cached copy, when one was shown, stays.
        if (!shownCached)
            emit(BonusEpisodesError{});
        co_return;
    }
    (void)repo.setBonusEpisodes(fetched->toJson());
    // Must follow the write to the store, since it moves the episodes out.
    emit(BonusEpisodesLoaded{std::move(*fetched)});
}
