#pragma once

#include <QWidget>

// One test series in a list: its logo and its title. The default look is a
// bordered white card with the logo in a square of 8% of the window's height
// on a side; the test-pass look is a tinted card with
// the logo, the title on at most two lines and a forward arrow. The card
// itself takes no taps: the list around it does.
class TestSeriesCard final : public QWidget {
    Q_OBJECT

public:
    TestSeriesCard(const QString& title, const QString& logo, const QString& id, bool isTestPass = false,
                   QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestSeriesCard)

    [[nodiscard]] const QString& seriesId() const { return m_id; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void defaultLook(const QString& title, const QString& logo);
    void testPassLook(const QString& title, const QString& logo);

    QString m_id;
    bool m_isTestPass;
};
