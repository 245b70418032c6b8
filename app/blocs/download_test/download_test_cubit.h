#pragma once

#include "toolkit/bloc/cubit.h"

#include <variant>

struct DownloadTestInitial {
    bool operator==(const DownloadTestInitial&) const = default;
};
using DownloadTestState = std::variant<DownloadTestInitial>;

// Registered with the root's controllers; it has no operations and keeps its
// one state.
class DownloadTestCubit final : public tk::Cubit<DownloadTestState> {
public:
    DownloadTestCubit() : tk::Cubit<DownloadTestState>(DownloadTestInitial{}) {}
};
