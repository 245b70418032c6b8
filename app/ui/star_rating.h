#pragma once

#include <QWidget>

#include <functional>

// A row of five amber stars of `starSize`, painted. As an indicator it shows
// `rating` (0 to 5, fractions as part of a star) filled over grey stars. As
// a chooser each star is an amber outline, filled up to the rating, and a
// click on a star, or Left and Right, sets the rating to a whole star (1 to
// 5) and tells `onRated`.
class StarRating final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStars = 5;

    struct Properties {
        double starSize = 20;
        double rating = 0;
        // With one it is a chooser.
        std::function<void(double rating)> onRated;
    };

    explicit StarRating(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(StarRating)

    [[nodiscard]] double rating() const { return m_rating; }
    // Clamped to 0..5; not told to onRated.
    void setRating(double rating);
    // The text of a rating as the server sends it ("4.0"): its number, 0
    // when it does not read.
    [[nodiscard]] static double ratingOf(const QString& text);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int stars);

    double m_starSize;
    double m_rating = 0;
    std::function<void(double)> m_onRated;
};
