#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <stdexcept>

// How long the web benchmarks wait for a page before giving up.
inline constexpr int kWebPageTimeoutMs = 60000;

// Runs the event loop until `done` holds; throws when the page takes longer
// than kWebPageTimeoutMs.
template<typename Done>
void waitUntil(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > kWebPageTimeoutMs)
            throw std::runtime_error("the page did not load in time");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
