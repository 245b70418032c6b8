#pragma once

#include "config/build_tree.h"
#include "toolkit/json/json.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A reply of the demo platform as its fixture file holds it, at `path` below
// its fixtures folder, with the media origin the platform would fill in;
// needs build_tree. A file that does not read stops the benchmark.
inline tk::Json platformFixture(const QString& path)
{
    QFile file(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/") + path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the demo platform's %s does not read", qPrintable(path));
    QByteArray text = file.readAll();
    text.replace("{{ORIGIN}}", "https://media.example.com");
    return tk::parseJson(text);
}
