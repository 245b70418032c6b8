#pragma once

#include "app/models/courses/instructor_data_model.h"

#include <QList>
#include <QString>

#include <variant>

struct InstructorsInitialState {
    bool operator==(const InstructorsInitialState&) const = default;
};
struct InstructorsLoadingState {
    bool operator==(const InstructorsLoadingState&) const = default;
};
struct InstructorsLoadedState {
    QList<InstructorDataModel> instructors;
    bool operator==(const InstructorsLoadedState&) const = default;
};
struct InstructorsNoDataState {
    bool operator==(const InstructorsNoDataState&) const = default;
};
struct InstructorsErrorState {
    // The failure's text.
    QString message;
    bool operator==(const InstructorsErrorState&) const = default;
};

using InstructorsState = std::variant<InstructorsInitialState, InstructorsLoadingState, InstructorsLoadedState,
                                      InstructorsNoDataState, InstructorsErrorState>;
