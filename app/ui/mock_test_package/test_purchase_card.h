#pragma once

#include <QWidget>

struct CommonPaymentModel;
struct TestSeriesData;

// The purchase card at the top of a series' "Test Subjective" tab: the
// series' title, its price row, features and logo, and "Buy". Built once
// from the series.
class TestPurchaseCard final : public QWidget {
    Q_OBJECT

public:
    explicit TestPurchaseCard(const TestSeriesData& series, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestPurchaseCard)

    // The series purchase: the price when the offer price is blank or "-1",
    // else the offer price.
    [[nodiscard]] static CommonPaymentModel seriesPurchase(const TestSeriesData& series);
    // Whether the tab shows the card: the series is not bought ("is_paid" is
    // not "1") and its offer price is a whole number of 1 or more.
    [[nodiscard]] static bool isShownFor(const TestSeriesData& series);
};
