#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <exception>
#include <stdexcept>

// The frame of a player benchmark's main(): an application on the offscreen
// platform (unless QT_QPA_PLATFORM names another) and a temporary folder for
// its media and store, handed to `run`. A failure is printed as "<name>
// benchmark failed: <reason>" and gives the exit status 1.
template<typename Run>
int runOffscreen(int argc, char** argv, const char* name, Run run)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
        const QTemporaryDir folder;
        if (!folder.isValid())
            throw std::runtime_error("no temporary folder for the media");
        run(folder);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s benchmark failed: %s\n", name, failure.what());
        return 1;
    }
    return 0;
}
