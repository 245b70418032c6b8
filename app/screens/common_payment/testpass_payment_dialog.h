#pragma once

#include "app/models/configuration/test_pass_remote_config.h"

#include <QWidget>

#include <functional>

// The test-pass offer shown before the payment sheet: the offer's picture
// over "Skip" and "Add" ("Continue" alone when the test pass is always
// included). Each button closes the offer first (true for the add button,
// false for "Skip") and then calls its callback.
class TestpassPaymentDialog final : public QWidget {
    Q_OBJECT

public:
    TestpassPaymentDialog(const TestPassRemoteConfig& testPass, std::function<void()> onSkip,
                          std::function<void()> onAdd, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestpassPaymentDialog)

private:
    void closeThen(bool added, const std::function<void()>& next);
};
