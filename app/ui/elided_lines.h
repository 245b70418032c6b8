#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QPainter;
class QRect;

// A plain text broken into at most `maxLines` lines at the width it is
// given, the last line cut with an ellipsis when the text goes on: what a
// wrapped, cut title draws, for a widget of its own or a card that paints
// its title itself.
class ElidedLines final {
public:
    ElidedLines(QString text, int maxLines, const QFont& font);

    [[nodiscard]] const QString& text() const { return m_text; }
    // Drops the lines worked out so far when the font changes.
    void setFont(const QFont& font);
    // The lines at `width`, kept for the last few widths asked: a list lays
    // its rows out many times, asking for the size at the width the text has
    // and the height at the width it is about to get, and breaking the text
    // anew each time is what such a pass would spend most of its time on.
    [[nodiscard]] const QStringList& at(int width) const;
    // The height of the lines at `width`, one line at least.
    [[nodiscard]] int heightAt(int width) const;
    // The width of the text on one line.
    [[nodiscard]] int naturalWidth() const;
    [[nodiscard]] int lineSpacing() const;
    // Draws the lines at the width of `area` from its top, with the
    // painter's pen, in the font.
    void draw(QPainter& painter, const QRect& area) const;

private:
    [[nodiscard]] QStringList breakLines(int width) const;

    QString m_text;
    int m_maxLines;
    QFont m_font;
    mutable QList<std::pair<int, QStringList>> m_linesByWidth;
    mutable int m_naturalWidth = -1;
    int m_lineSpacing;
};
