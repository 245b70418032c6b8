#pragma once

#include "app/api/network_helper.h"
#include "toolkit/bloc/bloc.h"

#include <QString>

#include <variant>

struct LoadMockTest {
    bool operator==(const LoadMockTest&) const = default;
};
using MockTestEvent = std::variant<LoadMockTest>;

struct MockTestInitial {
    bool operator==(const MockTestInitial&) const = default;
};
struct MockTestLoading {
    bool operator==(const MockTestLoading&) const = default;
};
struct MockTestError {
    QString message;
    bool operator==(const MockTestError&) const = default;
};
using MockTestState = std::variant<MockTestInitial, MockTestLoading, MockTestError>;

// Registered with the root's controllers but driven by no screen: mock tests
// come as test series, so a load ends in the error state without a request.
class MockTestBloc final : public tk::Bloc<MockTestEvent, MockTestState> {
public:
    static inline const QString kUnavailable = QStringLiteral("Mock tests are not available here");

    explicit MockTestBloc(NetworkHelper networkHelper);

private:
    NetworkHelper m_networkHelper;
};
