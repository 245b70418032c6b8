#pragma once

#include "app/ui/lazy_list.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QStringList>
#include <QWidget>

// Lays out and paints `window` once.
inline void paintFrame(QWidget& window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

// The baseline of the list benchmarks: `titles` as plain QLabel rows in a
// LazyList added to `window`, from the list's creation to its first painted
// frame, in nanoseconds.
inline qint64 labelRowsFrame(QWidget& window, const QStringList& titles)
{
    QElapsedTimer timer;
    timer.start();
    auto* list = new LazyList(
        titles.size(), [&titles](int index) { return new QLabel(titles.at(index)); }, Axis::Vertical, false);
    window.layout()->addWidget(list);
    paintFrame(window);
    const qint64 elapsed = timer.nsecsElapsed();
    if (list->builtCount() == 0)
        qFatal("the list made no rows");
    delete list;
    return elapsed;
}
