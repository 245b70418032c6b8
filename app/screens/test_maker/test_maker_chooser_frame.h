#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// The page both test-maker choosers share, top to bottom: the heading "Test
// Series", a strip with "You can select upto 5 options" and the badge
// "Selected n/5", the search row, the list and a full-width "Confirm".
class TestMakerChooserFrame final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        // Taken over.
        QWidget* search = nullptr;
        // Taken over; takes the height left.
        QWidget* list = nullptr;
        int maximum = 5;
        // A tap on the badge.
        std::function<void()> onBadge;
        std::function<void()> onConfirm;
    };

    explicit TestMakerChooserFrame(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestMakerChooserFrame)

    void showChosenCount(qsizetype count);
    [[nodiscard]] QWidget* badge() const { return m_badge; }
    [[nodiscard]] QWidget* confirmButton() const { return m_confirm; }

private:
    int m_maximum;
    QWidget* m_badge;
    QLabel* m_badgeText;
    QWidget* m_confirm;
};
