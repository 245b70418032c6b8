#pragma once

#include "app/ui/lazy_list.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QScrollBar>
#include <QSize>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <functional>

// What the list benchmarks hold a screen against: the same texts as plain
// QLabel rows in a LazyList.

// Sizes `window` to `size`, gives it a vertical layout and shows it: one
// side's window of a compared run.
inline void showBenchWindow(QWidget& window, QSize size)
{
    window.resize(size);
    (void)new QVBoxLayout(&window);
    window.show();
}

// Lays out and paints `window` once.
inline void paintFrame(QWidget& window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

// `texts` as label rows in a new LazyList; with `heights` (one per text)
// each row is fixed to its height. Both lists must outlive the list.
inline LazyList* labelRowList(const QStringList& texts, const QList<int>& heights = {})
{
    return new LazyList(
        texts.size(),
        [&texts, &heights](int index) {
            auto* row = new QLabel(texts.at(index));
            if (!heights.isEmpty())
                row->setFixedHeight(heights.at(index));
            return row;
        },
        Axis::Vertical, false);
}

// The time from making `texts` as label rows in `window` (which has a
// layout) to their first painted frame, in nanoseconds. With `heights` (one
// per text) each row is fixed to its height, standing for a card of that
// height.
inline qint64 labelRowsFrame(QWidget& window, const QStringList& texts, const QList<int>& heights = {})
{
    QElapsedTimer timer;
    timer.start();
    LazyList* list = labelRowList(texts, heights);
    window.layout()->addWidget(list);
    paintFrame(window);
    const qint64 elapsed = timer.nsecsElapsed();
    if (list->builtCount() == 0)
        qFatal("the list made no rows");
    delete list;
    QCoreApplication::processEvents();
    return elapsed;
}

// Label rows in a window that stay between frames, as a list of cards
// keeps its rows: each new set of texts keeps the rows before the first
// text that changed, and makes the rest as they come into view.
class KeptLabelRows {
public:
    // The rows go into `window`, which has a layout; hidden until shown.
    explicit KeptLabelRows(QWidget& window) : m_window(window), m_list(labelRowList(m_texts, m_heights))
    {
        m_list->hide();
        window.layout()->addWidget(m_list);
    }

    void setVisible(bool visible)
    {
        m_list->setVisible(visible);
        QCoreApplication::processEvents();
    }

    // The time from taking `texts`, each row fixed to its height in
    // `heights`, to their first painted frame at the scroll position
    // `scroll`, in nanoseconds.
    qint64 frame(const QStringList& texts, const QList<int>& heights, int scroll)
    {
        QElapsedTimer timer;
        timer.start();
        const qsizetype unchanged = std::ranges::mismatch(m_texts, texts).in1 - m_texts.begin();
        m_texts = texts;
        m_heights = heights;
        m_list->resetItems(m_texts.size(), unchanged);
        m_list->verticalScrollBar()->setValue(scroll);
        paintFrame(m_window);
        const qint64 elapsed = timer.nsecsElapsed();
        if (m_list->builtCount() == 0)
            qFatal("the list made no rows");
        return elapsed;
    }

private:
    QWidget& m_window;
    QStringList m_texts;
    QList<int> m_heights;
    LazyList* m_list;
};

// Moves `list` to its end and lets it make the rows that brings near.
inline void scrollListToEnd(LazyList& list)
{
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
}

// `count` rows showing `text` of their index as label rows in `window`
// (which has a layout), scrolled to their end until every row is made and
// painted once: the bare side of a paged list's scrolling benchmark.
inline void scrolledLabelRows(QWidget& window, int count, const std::function<QString(int)>& text)
{
    auto* list = new LazyList(
        count, [&text](int index) { return new QLabel(text(index)); }, Axis::Vertical, false);
    window.layout()->addWidget(list);
    QCoreApplication::processEvents();
    while (list->builtCount() < count)
        scrollListToEnd(*list);
    window.repaint();
    delete list;
}
