/*
 * Runs one coroutine for loading the category list and one for saving a choice, each reporting
 * through emit. A load emits the loading state and then one of loaded, none or error. A save emits
 * no loading state: it waits for the server, then writes the local store, and only then reports
 * the update.
 */
#include "app/blocs/app_category/app_category_bloc.h"

#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "toolkit/json/json.h"

#include <QStringList>

#include <utility>

AppCategoryBloc::AppCategoryBloc(NetworkHelper networkHelper)
    : tk::Bloc<AppCategoryEvent, AppCategoryState>(AppCategoryInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadAppCategories>(
        [this](LoadAppCategories event, Emit emit) { return loadAppCategories(std::move(event), std::move(emit)); });
    on<UpdateUserAppCategory>([this](UpdateUserAppCategory event, Emit emit) {
        return updateUserAppCategory(std::move(event), std::move(emit));
    });
}

QString AppCategoryBloc::idListText(const QList<AppCategoryData>& categories)
{
    // Ids "3" and "7" give "[3, 7]"; an empty list gives "[]".
    QStringList ids;
    ids.reserve(categories.size());
    for (const AppCategoryData& category : categories)
        ids.push_back(category.id);
    return u'[' + ids.join(QStringLiteral(", ")) + u']';
}

QCoro::Task<> AppCategoryBloc::loadAppCategories(LoadAppCategories, Emit emit)
{
    emit(LoadingAppCategories{});
    // The copy lives in the coroutine frame, so the call does not rely on the member while it is
    // suspended.
    const NetworkHelper api = m_networkHelper;
    std::optional<AppCategoryState> next;
    try {
        QList<AppCategoryData> categories = co_await api.getAppCategories();
        // Read after the server has answered, so a selection stored during the wait is included.
        QList<AppCategoryData> selected = LocalRepo().getAppCategories();
        if (categories.isEmpty())
            next = NoAppCategories{};
        else
            next = AppCategoriesLoaded{std::move(categories), std::move(selected)};
    } catch (...) {
        next = AppCategoriesError{};
    }
    emit(std::move(*next));
}

QCoro::Task<> AppCategoryBloc::updateUserAppCategory(UpdateUserAppCategory event, Emit emit)
{
    const NetworkHelper api = m_networkHelper;
    try {
        const LocalRepo repo;
        const QString userId = repo.getUserId();
        tk::Json body = tk::Json::object();
        body["app_category"] = idListText(event.categories);
        body["userid"] = userId;
        tk::Json headers = tk::Json::object();
        headers["user-id"] = userId;
        // The store has not been written yet, so this header carries the previous selection while
        // the body carries the new one.
        headers["user_app_category"] = idListText(repo.getAppCategories());
        // Taken before the wait, so that it stands for the session that sends the request.
        const SessionFence session;
        co_await api.updateUserAppCategory(std::move(body), std::move(headers));
        // If the session ended during the wait, the choice is not written to the store and no
        // state is emitted.
        if (!session.holds())
            co_return;
        (void)co_await LocalRepo().setAppCategories(event.categories);
    } catch (...) {
        emit(AppCategoriesError{});
        co_return;
    }
    // The list is moved only here, after the body and the store have both used it.
    emit(UserAppCategoryUpdated{std::move(event.categories)});
}
