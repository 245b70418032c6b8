#pragma once

#include "config/build_tree.h"
#include "toolkit/json/json.h"

#include <QFile>
#include <QString>

#include <stdexcept>

namespace ts {

// The JSON document of tests/fixtures/<relativePath>, found from any
// working directory.
[[nodiscard]] inline tk::Json fixtureJson(const QString& relativePath)
{
    QFile file(build_tree::sourcePath(QStringLiteral("tests/fixtures/")) + relativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read fixture " + file.fileName().toStdString());
    }
    return tk::parseJson(file.readAll());
}

} // namespace ts
