#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/instructors/instructors_event.h"
#include "app/blocs/instructors/instructors_state.h"
#include "toolkit/bloc/bloc.h"

// Loads a course's instructors. One app-wide instance serves every course
// overview, so the strip shows whatever course was loaded last.
class InstructorsBloc final : public tk::Bloc<InstructorsEvent, InstructorsState> {
public:
    explicit InstructorsBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<InstructorsState>;

    QCoro::Task<> loadInstructors(LoadInstructorsEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
