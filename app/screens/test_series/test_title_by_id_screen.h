#pragma once

#include "toolkit/bloc/subscription.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tk {
class ChildSlot;
}

// One timed test that course content points to by id, shown as its test
// card, from which it is started or its result viewed. The record is
// fetched when the screen is made and again whenever a page pushed over it
// closes (the attempt, the result), so the card shows the latest attempt.
// Any failure shows the offline panel, a reply without a test record
// included (it does not parse).
class TestTitleByIdScreen final : public tk::Screen {
    Q_OBJECT

public:
    TestTitleByIdScreen(QString testId, QString userId, QString thumbnail, bool bought, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestTitleByIdScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // Starts a new fetch; the page shows the progress view until it ends,
    // and the answer of an older fetch is dropped.
    void fetchTestTitle();
    [[nodiscard]] QCoro::Task<> showFetched(quint64 fetch);

    QString m_testId;
    QString m_userId;
    QString m_thumbnail;
    bool m_bought;
    // Holds the progress view or what the last fetch gave.
    tk::ChildSlot* m_content;
    quint64 m_fetches = 0;
    tk::Subscription m_uncovered;
};
