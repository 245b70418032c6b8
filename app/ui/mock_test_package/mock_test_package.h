#pragma once

#include <QWidget>

struct CommonPaymentModel;
struct TestPassData;
struct TestSeriesData;

// The purchase banner at the top of a series' "Test Title" tab while the
// series is not bought. Its ordinary look sells the series; opened from the
// test-pass catalogue, it shows the test-pass header, whose button sells the
// test pass instead. Built once from its inputs.
class MockTestPackage final : public QWidget {
    Q_OBJECT

public:
    MockTestPackage(const TestSeriesData& series, bool isTestPass, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MockTestPackage)

    // The series purchase of the ordinary look: the offer price when the
    // series has one, else its price.
    [[nodiscard]] static CommonPaymentModel seriesPurchase(const TestSeriesData& series);
    // The test pass itself, as the test-pass look buys it.
    [[nodiscard]] static CommonPaymentModel testPassPurchase(const TestPassData& testPass);

private:
    [[nodiscard]] QWidget* ordinaryLook(const TestSeriesData& series);
    [[nodiscard]] QWidget* testPassLook(const TestSeriesData& series);
    // Starts the test-pass purchase when the pass may be bought and its record
    // is cached; does nothing otherwise.
    void unlockAllTestSeries();
};
