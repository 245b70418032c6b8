#pragma once

#include "app/blocs/test_terms/test_terms_state.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

namespace tk {
class Subscription;
}

// The instructions of a test, between the start gate and the exam: the
// title, the duration and the maximum marks over the instructions page,
// with "Agree and Continue" below. A test without an instructions page goes
// straight on to the exam. The page is loaded only from a secure address.
class TestTerms final : public tk::Screen {
    Q_OBJECT

public:
    static inline const QString kNoConfigurationMessage = QStringLiteral("Uh oh! Please try again.");

    TestTerms(TestTitleData test, QString subjectId, QWidget* parent = nullptr);
    ~TestTerms() override;
    Q_DISABLE_COPY_MOVE(TestTerms)

    // Leaves for the exam on question 1, in this screen's place.
    void startTest();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* body(const TestTermsState& state);
    [[nodiscard]] QWidget* instructions(const TestTermData& data);

    TestTitleData m_test;
    QString m_subjectId;
    std::unique_ptr<tk::Subscription> m_listener;
};
