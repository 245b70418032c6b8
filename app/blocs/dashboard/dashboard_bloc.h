#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/dashboard/dashboard_event.h"
#include "app/blocs/dashboard/dashboard_state.h"
#include "toolkit/bloc/bloc.h"

#include <functional>

// The app-wide controller of the dashboard: the banner slider, the course
// and folder-course categories and the daily-quiz exams (which the dashboard
// stores for later screens), the hand-over of the cached remote
// configuration (popular courses, testimonials, social links, the main-tile
// strip, saved questions), the push topics of the purchased courses and the
// app-category check. One instance, made with the shared API client; each
// dashboard sends its set-up events again.
//
// Handlers run side by side and each emits when its own work is done. A
// failed request emits nothing and leaves the sections as they were, except
// the slider's, which emits SliderError with the failure's text.
class DashboardBloc final : public tk::Bloc<DashboardEvent, DashboardState> {
public:
    // Hands the remote configuration to the tile controller found from
    // `context`; none (a null optional) when no configuration is cached, so
    // the tiles still load, with the test-pass tile hidden.
    using TileHandOff = std::function<void(QObject* context, const std::optional<ConfigurationModel>& configuration)>;

    explicit DashboardBloc(NetworkHelper networkHelper, TileHandOff tileHandOff = {});

private:
    using Emit = tk::Emitter<DashboardState>;

    template<typename E>
    void handle(QCoro::Task<> (DashboardBloc::*handler)(E, Emit));

    QCoro::Task<> loadSliderData(LoadSliderData event, Emit emit);
    QCoro::Task<> loadCourseCategories(LoadCourseCategories event, Emit emit);
    QCoro::Task<> loadFolderCourseCategories(LoadFolderCourseCategories event, Emit emit);
    QCoro::Task<> loadQuizUniqueExamNames(LoadQuizUniqueExamNames event, Emit emit);
    QCoro::Task<> loadConfiguration(LoadConfiguration event, Emit emit);
    QCoro::Task<> loadRecentCourses(LoadRecentCourses event, Emit emit);
    QCoro::Task<> loadTestimonials(LoadTestimonials event, Emit emit);
    QCoro::Task<> loadShareTestimonialsWidget(LoadShareTestimonialsWidget event, Emit emit);
    QCoro::Task<> loadSocialMediaData(LoadSocialMediaData event, Emit emit);
    QCoro::Task<> loadSocialMediaOnDashboard(LoadSocialMediaOnDashboard event, Emit emit);
    QCoro::Task<> subscribeMyCoursesNotifications(SubscribeMyCoursesNotifications event, Emit emit);
    QCoro::Task<> checkAppCategory(CheckAppCategory event, Emit emit);
    QCoro::Task<> loadMainTiles(LoadMainTiles event, Emit emit);

    NetworkHelper m_networkHelper;
    TileHandOff m_tileHandOff;
};
