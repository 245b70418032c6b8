#pragma once

#include "toolkit/json/json.h"

#include <QFile>
#include <QString>

#include <stdexcept>

namespace ts {

// The JSON document of tests/fixtures/<relativePath>. The build passes the
// folder as TEST_FIXTURES_DIR so the tests run from any working directory.
[[nodiscard]] inline tk::Json fixtureJson(const QString& relativePath)
{
    QFile file(QStringLiteral(TEST_FIXTURES_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read fixture " + file.fileName().toStdString());
    }
    return tk::parseJson(file.readAll());
}

} // namespace ts
