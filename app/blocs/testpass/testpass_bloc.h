#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/testpass/testpass_event.h"
#include "app/blocs/testpass/testpass_state.h"
#include "toolkit/bloc/bloc.h"

#include <memory>

class Debouncer;

// The app-wide controller of the test-pass catalogue: its exam categories
// and its search. In review mode the categories are shown only when the
// test pass on offer is not marked unpaid; any failure ends in
// TestpassCategoriesError. A search text of 3 or more characters is searched
// for once it has rested 700 ms; a blank one brings the categories back, and
// one of 1 or 2 characters only cancels a pending search. Handlers are not
// queued: a category load and a search may overlap, and the last state wins.
class TestpassBloc final : public tk::Bloc<TestpassEvent, TestpassState> {
public:
    explicit TestpassBloc(NetworkHelper networkHelper);
    ~TestpassBloc() override;
    Q_DISABLE_COPY_MOVE(TestpassBloc)

private:
    using Emit = tk::Emitter<TestpassState>;

    QCoro::Task<> loadCategories(LoadTestpassCategories event, Emit emit);
    QCoro::Task<> search(SearchTestpass event, Emit emit);

    NetworkHelper m_networkHelper;
    std::unique_ptr<Debouncer> m_debouncer;
};
