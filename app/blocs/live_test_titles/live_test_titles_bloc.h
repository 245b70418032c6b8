#pragma once

#include "app/api/network_helper.h"
#include "toolkit/bloc/bloc.h"

#include <variant>

struct LoadLiveTestTitles {
    bool operator==(const LoadLiveTestTitles&) const = default;
};
struct LoadSubjectiveLiveTestTitle {
    bool operator==(const LoadSubjectiveLiveTestTitle&) const = default;
};
using LiveTestTitlesEvent = std::variant<LoadLiveTestTitles, LoadSubjectiveLiveTestTitle>;

struct LiveTestTitlesInitial {
    bool operator==(const LiveTestTitlesInitial&) const = default;
};
struct LiveTestTitlesLoading {
    bool operator==(const LiveTestTitlesLoading&) const = default;
};
struct LiveTestTitlesError {
    bool operator==(const LiveTestTitlesError&) const = default;
};
using LiveTestTitlesState = std::variant<LiveTestTitlesInitial, LiveTestTitlesLoading, LiveTestTitlesError>;

// Registered with the root's controllers but driven by no screen: live test
// lists are not offered, so either load ends in the error state at once
// without asking the server.
class LiveTestTitlesBloc final : public tk::Bloc<LiveTestTitlesEvent, LiveTestTitlesState> {
public:
    explicit LiveTestTitlesBloc(NetworkHelper networkHelper);

private:
    NetworkHelper m_networkHelper;
};
