#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/test_maker_sections/test_maker_sections_event.h"
#include "app/blocs/test_maker_sections/test_maker_sections_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the test maker's section list, loaded page by
// page for one choice of series. A failed later page keeps the list with
// the more-pages flag set, so the next scroll near the end asks again.
class TestMakerSectionsBloc final : public tk::Bloc<TestMakerSectionsEvent, TestMakerSectionsState> {
public:
    explicit TestMakerSectionsBloc(NetworkHelper networkHelper);

    // The sections loaded so far for the current choice of series.
    [[nodiscard]] const QList<TestMakerSectionEntry>& data() const { return m_data; }

private:
    using Emit = tk::Emitter<TestMakerSectionsState>;

    QCoro::Task<> loadSections(LoadTestMakerSections event, Emit emit);

    NetworkHelper m_networkHelper;
    QList<TestMakerSectionEntry> m_data;
    // Raised by every first page: a page of an earlier visit that comes late
    // is dropped rather than added to the new list.
    quint64 m_visit = 0;
};
