#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/ui/elided_lines.h"
#include "app/ui/painted_parts_accessible.h"
#include "app/ui/tiles/folder_level_courses/folder_tile_sub_title.h"
#include "app/ui/tiles/folder_level_courses/folder_tile_thumb_nail.h"

#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <optional>

// The card of one content item, shared by the top-level and sub-folder
// cards: the thumbnail (3 parts), a 10-pixel gap and the title with its
// lines (7 parts) in a white rounded box. A tap on an item that is out opens
// it through the content router, or shows the purchase message when it is
// locked; a tap on an item not out yet does nothing.
//
// The card is one widget that paints its parts and hit-tests its buttons and
// shortcuts: a folder lists thousands of items, and a widget per line and
// button is most of what such a list would cost. The keyboard reaches the
// card and then each of its actions in turn (Tab, Shift+Tab); Enter or Space
// presses what has the focus. A screen reader sees the texts and actions as
// the card's children.
class ContentItemCard : public QWidget, public PaintedParts {
    Q_OBJECT
    // What the card paints, as the tests find it by: the title, the lines,
    // the buttons' labels and "Attempted".
    Q_PROPERTY(QStringList texts READ texts)
    // Where the title is drawn, and where each action (by its name) takes
    // taps, as the end-to-end tests tap them.
    Q_PROPERTY(QRect titleRect READ titleRect)
    Q_PROPERTY(QVariantMap actionRects READ actionRects)
    // The marks drawn: "contentLock" or "contentPlay" on the picture,
    // "contentWatched" for a finished video.
    Q_PROPERTY(QStringList marks READ marks)

public:
    struct Properties {
        CourseRecordData item;
        AllCourseData course;
        std::optional<QStringList> completedIds;
        // A sub-folder card: the router's screen choice, and "Attempted" on
        // a subjective test among the completion ids.
        bool inSubFolder = false;
    };

    explicit ContentItemCard(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ContentItemCard)

    [[nodiscard]] bool isAvailable() const { return m_available; }
    [[nodiscard]] bool isLocked() const { return m_locked; }

    [[nodiscard]] QStringList texts() const;
    [[nodiscard]] QRect titleRect() const;
    [[nodiscard]] QVariantMap actionRects() const;
    [[nodiscard]] QStringList marks() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    [[nodiscard]] int partCount() const override;
    [[nodiscard]] Part part(int index) const override;
    void pressPart(int index) override;
    [[nodiscard]] int focusedPart() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Where the parts go in a card `width` wide.
    struct Parts {
        QRect thumbnail;
        QRect title;
        QRect subTitle;
        QRect attempted;
        int height = 0;
    };
    // What the keyboard focus or a press is on: the card itself, or an
    // action by its index.
    static constexpr int kCard = -1;
    static constexpr int kNothing = -2;

    [[nodiscard]] Parts partsAt(int width) const;
    void updateFonts();
    // Lays the lines and actions out at the card's width, once per width.
    void place() const;
    [[nodiscard]] int actionAt(const QPoint& point) const;
    // Presses the card or the action `target`.
    void activate(int target);
    void setFocused(int target);
    void open();
    // The router with the card's flags, or the purchase message.
    void openThroughRouter(bool chooseScreen, bool initialNavigation);

    Properties m_properties;
    bool m_available;
    bool m_locked;
    ElidedLines m_title;
    FolderTileThumbNail m_thumbnail;
    // Laid out at the width last asked for: where its actions are is part
    // of what a const query answers.
    mutable FolderTileSubTitle m_subTitle;
    // "Attempted" on a subjective test already sent.
    bool m_attempted = false;
    QFont m_attemptedFont;
    int m_attemptedHeight = 0;
    // The widest line of the text column, and its height under the title.
    int m_textMinimum = 0;
    int m_textBelowTitle = 0;
    mutable int m_placedWidth = -1;
    int m_pressed = kNothing;
    int m_focused = kCard;
    // The focus came by the keyboard, so it is drawn.
    bool m_focusShown = false;
};
