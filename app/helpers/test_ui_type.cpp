#include "app/helpers/test_ui_type.h"

TestUIType test_ui_type::fromValue(const std::optional<QString>& value)
{
    if (!value || value->trimmed().isEmpty())
        return TestUIType::Default;
    const QString upper = value->toUpper();
    if (upper == QLatin1String("CTET"))
        return TestUIType::ctet;
    if (upper == QLatin1String("KVS"))
        return TestUIType::kvs;
    if (upper == QLatin1String("GATE"))
        return TestUIType::gate;
    if (upper == QLatin1String("DEFAULT"))
        return TestUIType::Default;
    return TestUIType::webview;
}

QString test_ui_type::toString(TestUIType type)
{
    switch (type) {
    case TestUIType::Default:
        return QStringLiteral("TestUIType.Default");
    case TestUIType::ctet:
        return QStringLiteral("TestUIType.ctet");
    case TestUIType::kvs:
        return QStringLiteral("TestUIType.kvs");
    case TestUIType::gate:
        return QStringLiteral("TestUIType.gate");
    case TestUIType::webview:
        break;
    }
    return QStringLiteral("TestUIType.webview");
}
