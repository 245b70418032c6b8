#pragma once

#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QStaticText>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;
class QWidget;
struct AllCourseData;
struct CourseRecordData;
struct FolderCourseContentConfig;

// The lines under a content card's title, by kind, which the card lays out
// and paints: a folder's counts; a document's date, or when it is not out
// yet its red "Accessible on : " line; a video's time limit, duration, date,
// study-material and PDF shortcuts and finished mark, then its premiere box
// or its "Watch   ", "Attempt test" and "Attempt quiz" buttons. Actions on a
// locked item show the purchase message instead. The card hit-tests the
// actions by their rectangles.
class FolderTileSubTitle final {
public:
    struct Properties {
        QString kind;
        bool locked = false;
        bool available = true;
        std::optional<QStringList> completedIds;
        // The card's "Watch   " action (the router).
        std::function<void()> onWatch;
    };

    // What a tap on a shortcut or button runs, and where it is drawn.
    struct Action {
        // What a screen reader calls it: the button's label, or the
        // shortcut's name.
        QString name;
        // Shown over a shortcut that has no label.
        QString toolTip;
        std::function<void()> run;
        QRect rect;
        // A button showing its name; a shortcut shows a picture.
        bool labelled = false;
    };

    // A line of text as placed.
    struct ShownText {
        QString text;
        QRect rect;
    };

    // `owner`: the card that paints the lines; the actions open their pages
    // and messages from it. The lines are measured by updateFonts(), which
    // the owner calls once it has its own font.
    FolderTileSubTitle(QWidget* owner, const CourseRecordData& item, const AllCourseData& course,
                       const FolderCourseContentConfig& labels, Properties properties);
    Q_DISABLE_COPY_MOVE(FolderTileSubTitle)

    // Takes the owner's font scale again.
    void updateFonts();
    // The narrowest the lines fit in, as their widest line.
    [[nodiscard]] int minimumWidth() const { return m_minimumWidth; }
    [[nodiscard]] int height() const { return m_height; }
    // Lays the lines out from the top of `area`, at its width.
    void place(const QRect& area);
    void paint(QPainter& painter) const;

    // The lines of text shown, top to bottom; the buttons are actions.
    [[nodiscard]] QList<ShownText> lines() const;
    [[nodiscard]] QList<Action>& actions() { return m_actions; }
    [[nodiscard]] const QList<Action>& actions() const { return m_actions; }
    [[nodiscard]] bool showsWatched() const { return m_watched; }

private:
    struct Text {
        QString text;
        double size = 13;
        QFont::Weight weight = QFont::Normal;
        QColor color;
        // In the theme's font at the window's text scale, or in the
        // application's font at `size` pixels whatever the scale.
        bool scaled = true;
        QFont font;
        // The text's room in the font, measured once per font.
        QSize room;
        // Shaped once per font: a paint only draws the glyphs.
        QStaticText shaped;
        QRect rect;
        [[nodiscard]] int height() const { return room.height(); }
        [[nodiscard]] int width() const { return room.width(); }
    };
    // Whether the video row (duration, date, shortcuts, mark) shows.
    [[nodiscard]] bool hasVideoRow() const;
    [[nodiscard]] int videoRowHeight() const;
    [[nodiscard]] int videoRowRightWidth() const;
    [[nodiscard]] int buttonsWidth() const;
    [[nodiscard]] int buttonsHeight() const;
    [[nodiscard]] QSize premiereBoxSize() const;
    [[nodiscard]] int measureMinimumWidth() const;
    [[nodiscard]] int measureHeight() const;
    void placeVideoRow(int left, int top, int width);
    [[nodiscard]] QList<const Text*> shownTexts() const;

    QWidget* m_owner;
    // A folder's counts, a document's date or its "Accessible on : " line.
    std::optional<Text> m_line;
    std::optional<Text> m_timeAllowed;
    QRect m_timerIcon;
    std::optional<Text> m_duration;
    QRect m_durationPicture;
    std::optional<Text> m_date;
    bool m_watched = false;
    QRect m_watchedMark;
    std::optional<Text> m_premiere;
    QRect m_premiereBox;
    // The shortcuts first (`m_shortcuts` of them), then the buttons.
    QList<Action> m_actions;
    int m_shortcuts = 0;
    QList<QPixmap> m_shortcutPictures;
    folder_card_parts::ButtonLook m_buttonLook;
    QFont m_buttonFont;
    // Each button's size in its font, by its index among the actions.
    QList<QSize> m_buttonSizes;
    int m_minimumWidth = 0;
    int m_height = 0;
};
