#pragma once

#include "toolkit/widgets/screen.h"

class LabelWithInput;

// A developer page that subscribes this device to any typed push topic. It
// is built into debug builds only; the dashboard leads the developer account
// to it.
class NotificationTestingScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit NotificationTestingScreen(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NotificationTestingScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void subscribe();

    LabelWithInput* m_topicRow = nullptr;
};
