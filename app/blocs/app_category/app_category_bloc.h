#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/app_category/app_category_event.h"
#include "app/blocs/app_category/app_category_state.h"
#include "toolkit/bloc/bloc.h"

#include <QList>
#include <QString>

// The app-wide controller of the app categories: loads the institute's list
// beside the stored selection, and saves the user's choice to the server and
// then to the store (APP_CATEGORY_DATA). Any failure, a record that breaks
// the format included, becomes AppCategoriesError; a failed save stores
// nothing.
class AppCategoryBloc final : public tk::Bloc<AppCategoryEvent, AppCategoryState> {
public:
    explicit AppCategoryBloc(NetworkHelper networkHelper);

    // The ids in the list form the server takes: "[", the ids joined by
    // ", ", "]".
    [[nodiscard]] static QString idListText(const QList<AppCategoryData>& categories);

private:
    using Emit = tk::Emitter<AppCategoryState>;

    QCoro::Task<> loadAppCategories(LoadAppCategories event, Emit emit);
    QCoro::Task<> updateUserAppCategory(UpdateUserAppCategory event, Emit emit);

    NetworkHelper m_networkHelper;
};
